// The resident memory of the running process, as the kernel counts it in /proc/self/status.
// The helper programs of the first-open benchmark measure themselves: the peak that a parent
// reads for a child started with posix_spawn begins at the parent's own.
#pragma once
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// A field of the status in KiB ("VmHWM": the peak, "VmRSS": now); 0 when unknown.
inline long pamiec_procesu_kb(const char* pole) {
    std::FILE* f = std::fopen("/proc/self/status", "r");
    if (!f) return 0;
    char linia[256];
    long kb = 0;
    const std::size_t n = std::strlen(pole);
    while (std::fgets(linia, sizeof linia, f))
        if (std::strncmp(linia, pole, n) == 0 && linia[n] == ':') kb = std::atol(linia + n + 1);
    std::fclose(f);
    return kb;
}

// Prints the milliseconds since `od` (when the measured part began), the peak and the present
// resident memory in KiB.
inline void wypisz_pomiar(std::chrono::steady_clock::time_point od) {
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - od).count();
    std::printf("%.3f %ld %ld\n", ms, pamiec_procesu_kb("VmHWM"), pamiec_procesu_kb("VmRSS"));
}
