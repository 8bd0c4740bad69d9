/*
 * Splits a job into indexed tasks handed out through a shared atomic counter to helper threads and
 * to the caller, with the thread count sized from the hardware.
 */
#include "platform/rtl/watki.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <new>
#include <system_error>
#include <thread>
#include <vector>

namespace rtl {

std::size_t threadsFor(std::size_t units, std::size_t perThread) {
    // hardware_concurrency may report 0, so the core count is clamped to 1..8; 1000 units at 300
    // per thread give 3 threads, capped by the cores.
    const std::size_t rdzenie = std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, 8);
    return std::clamp<std::size_t>(perThread == 0 ? rdzenie : units / perThread, 1, rdzenie);
}

void runTasks(std::size_t count, std::size_t threads, const std::function<void(std::size_t)>& task) {
    std::atomic<std::size_t> nastepne{0};
    std::atomic<bool> przerwane{false};
    std::exception_ptr pierwszy;
    std::mutex m;
    auto pracuj = [&] {
        // Relaxed ordering is enough here, because the counter only has to hand out distinct
        // indices and join makes each task's results visible to the caller.
        while (!przerwane.load(std::memory_order_relaxed)) {
            const std::size_t i = nastepne.fetch_add(1, std::memory_order_relaxed);
            if (i >= count) return;
            try {
                task(i);
            } catch (...) {
                const std::lock_guard<std::mutex> lock(m);
                if (!pierwszy) pierwszy = std::current_exception();
                przerwane = true;
            }
        }
    };
    std::vector<std::thread> pomocnicy;
    try {
        // One helper fewer than threads is started, since the caller works too; a count of 0
        // starts none.
        for (std::size_t t = 1; t < std::min(threads, count); ++t)
            pomocnicy.emplace_back(pracuj);
    } catch (const std::system_error&) {
        // No more threads: the ones started and this one share the tasks.
    } catch (const std::bad_alloc&) {
    }
    pracuj();
    for (std::thread& t : pomocnicy)
        t.join();
    if (pierwszy) std::rethrow_exception(pierwszy);
}

} // namespace rtl
