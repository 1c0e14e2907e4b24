#include <gtest/gtest.h>

#include <chrono>

#include "engine/app/MemoryReleaser.hpp"

namespace eng {
namespace {

TEST(MemoryReleaser, AReleaseAskedForRunsAndOnesAskedForNowAndThenAreSpacedOut) {
    MemoryReleaser releaser;
    releaser.wait();  // nothing asked: returns at once, no thread started
    EXPECT_EQ(releaser.released(), 0u);
    releaser.request();
    releaser.wait();
    EXPECT_EQ(releaser.released(), 1u);

    // Asked every frame of a run far faster than a window's: at most one per kMinGap.
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 20000; ++i) releaser.requestNowAndThen();
    releaser.wait();
    const auto gaps = (std::chrono::steady_clock::now() - start) / MemoryReleaser::kMinGap;
    EXPECT_LE(releaser.released(), 2u + static_cast<unsigned>(gaps));
}

}  // namespace
}  // namespace eng
