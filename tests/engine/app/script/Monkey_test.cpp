#include "engine/app/script/Monkey.hpp"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace eng::script {
namespace {

// Every tap the run writes must land on the stage once read back from its one-decimal text:
// the replay refuses a tap off the stage, so a button whose centre sits a hair inside the
// edge once ended a long run as a failure of the game.
TEST(MonkeyEvents, TapsOnButtonsAtTheStagesEdgesStayOnItWhenWritten) {
    const Rect stage{0, 0, 1024, 600};
    const Point edges[] = {{106.4, 599.96}, {1023.97, 300}, {1023.951, 599.951}, {0.01, 0.04}, {512, 599.5}};
    for (const Point p : edges) {
        MonkeyEvents events(7, "answers");
        MonkeyView view;
        view.stage = stage;
        view.buttons = {p};
        view.guided = {p};
        MonkeyView empty;
        empty.stage = stage;
        int taps = 0;
        for (int i = 0; i < 2000; ++i) {
            const bool buttons = events.wantsButtons();
            const std::string line = events.next(buttons ? view : empty);
            if (!buttons || line.rfind("tapxy ", 0) != 0) continue;
            std::istringstream in(line.substr(6));
            Point written{};
            in >> written.x >> written.y;
            EXPECT_TRUE(stage.contains(written)) << line << " for a button at " << p.x << ", " << p.y;
            EXPECT_NEAR(written.x, p.x, 0.1);
            EXPECT_NEAR(written.y, p.y, 0.1);
            ++taps;
        }
        EXPECT_GT(taps, 0);
    }
}

}  // namespace
}  // namespace eng::script
