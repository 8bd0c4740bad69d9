// The plain anchor of opening a data file, started as a process of its own the same way as
// the program's open: a buffer of the file's size allocated, the file read into it. Prints
// the milliseconds the read took, the peak and the present resident memory in KiB; the exit code is 0 when
// the whole file arrived.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

#include "bench/pamiec_procesu.h"

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    const auto t = std::chrono::steady_clock::now();
    const int fd = open(argv[1], O_RDONLY | O_CLOEXEC);
    struct stat st {};
    if (fd < 0 || fstat(fd, &st) != 0) return 1;
    const std::size_t rozmiar = static_cast<std::size_t>(st.st_size);
    std::unique_ptr<char[]> bufor(new char[rozmiar]);
    std::size_t przeczytane = 0;
    while (przeczytane < rozmiar) {
        const ssize_t n = read(fd, bufor.get() + przeczytane, rozmiar - przeczytane);
        if (n <= 0) break;
        przeczytane += static_cast<std::size_t>(n);
    }
    close(fd);
    volatile char ostatni = rozmiar ? bufor[rozmiar - 1] : 0;
    (void)ostatni;
    wypisz_pomiar(t);
    return przeczytane == rozmiar ? 0 : 1;
}
