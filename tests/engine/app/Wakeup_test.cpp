/*
 * Checks that Wakeup keeps a notify until one wait uses it up, and that a notify from another
 * thread ends a wait early.
 */
#include "engine/app/Wakeup.hpp"

#include <gtest/gtest.h>

#include <thread>

namespace eng {
namespace {

using namespace std::chrono_literals;

TEST(Wakeup, ANotifyCutsTheSleepShortEvenWhenItCameFirstAndIsUsedOnce) {
    Wakeup wake;
    wake.notify();
    EXPECT_TRUE(wake.waitFor(10s)) << "a notify before the wait is not lost";
    EXPECT_FALSE(wake.waitFor(1ms)) << "and counts once";

    std::jthread worker([&] {
        std::this_thread::sleep_for(5ms);
        wake.notify();
    });
    const auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(wake.waitFor(10s));
    // The notify comes after about 5 ms; 5 s allows for a slow machine yet stays below the full 10
    // s.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
}

}  // namespace
}  // namespace eng
