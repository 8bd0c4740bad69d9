// Work spread over threads: every task runs once, and a task that throws (a damaged record,
// memory running out) hands its exception to the caller instead of ending the program.
#include "platform/rtl/watki.h"

#include <atomic>
#include <gtest/gtest.h>
#include <new>
#include <stdexcept>
#include <vector>

using namespace rtl;

TEST(Watki, ThreadCountFollowsTheJobsSizeUpToEight) {
    EXPECT_EQ(threadsFor(10, 100), 1u);
    EXPECT_EQ(threadsFor(0, 100), 1u);
    EXPECT_GE(threadsFor(1000, 1), 1u);
    EXPECT_LE(threadsFor(1000, 1), 8u);
    EXPECT_EQ(threadsFor(1000, 0), threadsFor(1000, 1));
}

TEST(Watki, EveryTaskRunsOnceAndAThrowReachesTheCaller) {
    for (std::size_t watki : {1u, 3u, 8u}) {
        SCOPED_TRACE(watki);
        std::vector<std::atomic<int>> razy(1000);
        runTasks(razy.size(), watki, [&](std::size_t i) { ++razy[i]; });
        for (const auto& r : razy)
            ASSERT_EQ(r.load(), 1);
        runTasks(0, watki, [](std::size_t) { FAIL(); });

        std::atomic<int> wykonane{0};
        EXPECT_THROW(runTasks(1000, watki,
                              [&](std::size_t i) {
                                  ++wykonane;
                                  if (i == 10) throw std::length_error("zadanie");
                              }),
                     std::length_error);
        // On one thread no task is started after the throw (other threads may have run on
        // meanwhile).
        if (watki == 1) {
            EXPECT_EQ(wykonane.load(), 11);
        }
        EXPECT_THROW(runTasks(50, watki,
                              [](std::size_t i) {
                                  if (i % 7 == 3) throw std::bad_alloc();
                              }),
                     std::bad_alloc);
    }
}
