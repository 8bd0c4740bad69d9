// Work spread over a few cores for the large jobs a user waits for (reading a whole data
// file). Every job has ended when the call returns, so the rest of the program stays on its
// one thread and sees nothing run concurrently.
#pragma once
#include <cstddef>
#include <functional>

namespace rtl {

// How many threads a job of `units` units spreads over when each thread should have at least
// `perThread` of them: 1 for a small job, at most the cores there are and at most 8.
std::size_t threadsFor(std::size_t units, std::size_t perThread);

// Runs task(0), ..., task(count - 1) on up to `threads` threads, the calling thread among
// them; each thread takes the next task not yet taken. Returns when every task started has
// ended. Once a task throws, no further task is started and the first exception is passed on.
// Where a thread cannot be started, the threads there are do the tasks.
void runTasks(std::size_t count, std::size_t threads, const std::function<void(std::size_t)>& task);

} // namespace rtl
