/*
 * Checks that RasterGate holds back threads whose pictures would together pass its budget, first
 * with sizes chosen by hand and then with real rasterising.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "engine/render/RasterGate.hpp"
#include "engine/render/SvgRasterizer.hpp"

namespace eng {
namespace {

using namespace std::chrono_literals;

TEST(RasterGate, PicturesWaitUntilThoseInFlightLeaveRoomAndOneTooLargeGoesAlone) {
    RasterGate gate(10);
    std::atomic<int> phase{0};
    std::thread first;
    {
        RasterGate::Pass six(&gate, 6);
        std::thread second([&] {
            RasterGate::Pass five(&gate, 5);  // 6 + 5 > 10: waits for the six to go
            phase = 1;
        });
        // A slow start of the second thread can't fail the check below, as phase is 0 then too.
        std::this_thread::sleep_for(50ms);
        EXPECT_EQ(phase.load(), 0) << "let in past the budget";
        {
            RasterGate::Pass four(&gate, 4);  // 6 + 4 fits: not held up
        }
        // The thread can't be joined inside this block, since it waits for the six to go, and
        // destroying it unjoined would end the program.
        first = std::move(second);
    }
    first.join();
    EXPECT_EQ(phase.load(), 1);
    EXPECT_LE(gate.peak(), 10u);

    // Larger than the whole budget: let in as soon as nothing else is in flight.
    std::thread huge([&] { RasterGate::Pass p(&gate, 50); });
    huge.join();
    EXPECT_EQ(gate.peak(), 50u);
}

TEST(RasterGate, ArtThreadsRasterisingThroughItNeverHoldMoreThanItsBudget) {
    const std::filesystem::path star = BOUTIQUE_TEST_DIR "/fixtures/assets/art/star.svg";
    const std::size_t oneStar = 120u * 120u * 4u * 4u;  // at scale 2
    // One star takes 230,400 bytes and the budget is 345,600, so two, at 460,800, never fit
    // together.
    RasterGate gate(oneStar + oneStar / 2);
    std::vector<std::thread> threads;
    std::atomic<int> made{0};
    for (int t = 0; t < 3; ++t)
        threads.emplace_back([&] {
            for (int i = 0; i < 8; ++i)
                if (rasteriseSvg(star, 2.0, nullptr, &gate)) ++made;
        });
    for (auto& t : threads) t.join();
    EXPECT_EQ(made.load(), 24);
    EXPECT_EQ(gate.peak(), oneStar) << "one at a time";
}

}  // namespace
}  // namespace eng
