#include "engine/library/Clip.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "UnitLibrary.hpp"
#include "engine/display/Stage.hpp"
#include "engine/display/TextField.hpp"

namespace eng {
namespace {

std::vector<std::string> names(const DisplayObject& o) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < o.numChildren(); ++i) out.push_back(o.childAt(i)->name());
    return out;
}

TEST(Clip, StatesCountFromOneAndOutOfRangeIsHeld) {
    auto lib = unitlib::load();
    auto toggle = lib->create("UnitToggle");
    EXPECT_EQ(toggle->symbol(), "UnitToggle");
    EXPECT_EQ(toggle->currentFrame(), 1);
    EXPECT_EQ(toggle->visualState(), 1);
    EXPECT_EQ(toggle->totalFrames(), 3);
    EXPECT_EQ(toggle->currentLabel(), "off");
    EXPECT_FALSE(toggle->isPlaying());

    struct Case {
        int go, at;
    };
    for (const Case& c : {Case{2, 2}, Case{3, 3}, Case{4, 3}, Case{99, 3}, Case{0, 1},
                          Case{-5, 1}, Case{1, 1}}) {
        toggle->gotoAndStop(c.go);
        EXPECT_EQ(toggle->currentFrame(), c.at) << c.go;
    }
    toggle->prevFrame();
    EXPECT_EQ(toggle->currentFrame(), 1);
    toggle->gotoAndStop(3);
    toggle->nextFrame();
    EXPECT_EQ(toggle->currentFrame(), 3);

    EXPECT_TRUE(toggle->gotoAndStop("on"));
    EXPECT_EQ(toggle->currentFrame(), 2);
    EXPECT_FALSE(toggle->gotoAndStop("nowhere"));
    EXPECT_EQ(toggle->currentFrame(), 2);
}

TEST(Clip, StateChangeSwapsTheNamedChildrenOfTheFrame) {
    auto lib = unitlib::load();
    auto toggle = lib->create("UnitToggle");
    EXPECT_EQ(names(*toggle),
              (std::vector<std::string>{"mcKeep", "mcSwap", "mcOff", "txtSame", "txtCaption",
                                        "holder"}));
    auto* keep = toggle->child<Clip>("mcKeep");
    auto* swap = toggle->child<Clip>("mcSwap");
    auto* same = toggle->child<TextField>("txtSame");
    auto* caption = toggle->child<TextField>("txtCaption");
    auto* holder = toggle->child("holder");
    ASSERT_TRUE(keep && swap && same && caption && holder);
    // What the game did to the kept children must survive the change.
    keep->gotoAndStop(2);
    keep->setX(99);
    same->setText("Hello there");

    toggle->gotoAndStop(2);
    EXPECT_EQ(names(*toggle),
              (std::vector<std::string>{"mcSwap", "mcKeep", "txtSame", "txtCaption", "mcOn",
                                        "holder"}));
    EXPECT_EQ(toggle->child("mcKeep"), keep);
    EXPECT_EQ(keep->currentFrame(), 2);
    EXPECT_EQ(keep->x(), 99);  // the frames place it alike: it is not put back
    EXPECT_EQ(toggle->child("txtSame"), same);
    EXPECT_EQ(same->text(), "Hello there");
    EXPECT_EQ(toggle->child("holder"), holder);

    // Same name, another symbol: a new instance. Another text: a new field.
    ASSERT_NE(toggle->child<Clip>("mcSwap"), nullptr);
    EXPECT_EQ(toggle->child<Clip>("mcSwap")->symbol(), "UnitStar");
    ASSERT_NE(toggle->child<TextField>("txtCaption"), nullptr);
    EXPECT_EQ(toggle->child<TextField>("txtCaption")->text(), "On");
    EXPECT_EQ(toggle->child("mcOff"), nullptr);

    // A new child takes the frame's state, switches and placement.
    auto* on = toggle->child<Clip>("mcOn");
    ASSERT_NE(on, nullptr);
    EXPECT_EQ(on->currentFrame(), 2);
    EXPECT_FALSE(on->touchEnabled());
    EXPECT_EQ(on->alpha(), 0.5);

    // Where the timeline places a kept child differently, it moves.
    toggle->gotoAndStop("moved");
    EXPECT_EQ(names(*toggle), (std::vector<std::string>{"mcKeep"}));
    EXPECT_EQ(toggle->child("mcKeep"), keep);
    EXPECT_EQ(keep->x(), 30);
    EXPECT_EQ(keep->y(), 7);
    EXPECT_EQ(keep->currentFrame(), 2);

    // And back: everything of frame 1 but mcKeep is made anew.
    toggle->gotoAndStop(1);
    EXPECT_EQ(toggle->child("mcKeep"), keep);
    EXPECT_EQ(keep->x(), 10);
    EXPECT_EQ(toggle->child<TextField>("txtSame")->text(), "Hello");
}

TEST(Clip, ChildrenTheGameAddedStayOnTopAcrossStateChanges) {
    auto lib = unitlib::load();
    auto toggle = lib->create("UnitToggle");
    auto& plain = toggle->addChild(std::make_unique<DisplayObject>("mine"));
    auto& sameName = toggle->addChild(std::make_unique<DisplayObject>("mcOn"));
    toggle->gotoAndStop(2);
    EXPECT_EQ(toggle->childIndex(plain), 6u);
    EXPECT_EQ(toggle->childIndex(sameName), 7u);
    EXPECT_NE(toggle->child("mcOn"), &sameName);  // the library's own mcOn is below
    toggle->gotoAndStop(3);
    EXPECT_EQ(names(*toggle), (std::vector<std::string>{"mcKeep", "mine", "mcOn"}));

    // A library child the game took out is the game's now: no state change touches it.
    toggle->gotoAndStop(1);
    std::unique_ptr<DisplayObject> taken = toggle->removeChild(*toggle->child("mcOff"));
    toggle->gotoAndStop(2);
    toggle->gotoAndStop(1);
    EXPECT_EQ(taken->parent(), nullptr);
    EXPECT_NE(toggle->child("mcOff"), nullptr);
    EXPECT_NE(toggle->child("mcOff"), taken.get());
}

// The new element usually lands at the address the dropped one had (the allocator reuses the
// block), so a clip that recognises its own children by address alone takes it for one.
TEST(Clip, GameChildReplacingADestroyedLibraryChildStays) {
    auto lib = unitlib::load();
    auto toggle = lib->create("UnitToggle");
    // The game drops one of the frame's children and puts an element of its own in.
    (void)toggle->removeChild(*toggle->child("mcOff"));
    auto& mine = toggle->add(lib->create("UnitStar", "myStar"));
    toggle->gotoAndStop(2);
    EXPECT_EQ(toggle->child("myStar"), &mine);
    EXPECT_EQ(mine.parent(), toggle.get());
}

TEST(Clip, ChildrenRemovedByAStateChangeLiveUntilTheNextFrame) {
    auto lib = unitlib::load();
    auto toggle = lib->create("UnitToggle");
    DisplayObject* off = toggle->child("mcOff");
    const auto life = off->lifetime();
    // A listener of the child itself changes the state; the listeners after it still run.
    std::string heard;
    off->listen("tap", [&](Event&) { toggle->gotoAndStop(2); }, &heard);
    off->listen("tap", [&](Event& e) { heard = static_cast<DisplayObject*>(e.currentTarget)->name(); }, &life);
    off->dispatch("tap");
    EXPECT_EQ(heard, "mcOff");
    EXPECT_EQ(toggle->child("mcOff"), nullptr);
    EXPECT_FALSE(life.expired());
    toggle->advanceFrame();
    EXPECT_TRUE(life.expired());
}

TEST(Clip, TimelinePlaysAFramePerStepStopsAtStopFramesAndSignals) {
    auto lib = unitlib::load();
    DisplayObject parent("parent");
    auto& blink = parent.add(lib->create("UnitBlink"));
    std::vector<std::string> signals;
    auto onHalf = parent.on("blinkHalf", [&](Event& e) {
        EXPECT_EQ(e.target, &blink);  // it bubbled up from the clip
        signals.push_back("half@" + std::to_string(blink.currentFrame()));
    });
    auto onDone = parent.on("blinkDone", [&](Event&) {
        signals.push_back("done@" + std::to_string(blink.currentFrame()));
    });

    EXPECT_FALSE(blink.isPlaying());  // not autoplay
    blink.advanceFrame();
    EXPECT_EQ(blink.currentFrame(), 1);

    blink.play();
    std::vector<int> frames;
    for (int i = 0; i < 4; ++i) {
        blink.advanceFrame();
        frames.push_back(blink.currentFrame());
    }
    EXPECT_EQ(frames, (std::vector<int>{2, 3, 3, 3}));
    EXPECT_FALSE(blink.isPlaying());
    EXPECT_EQ(signals, (std::vector<std::string>{"half@3"}));

    blink.play();
    frames.clear();
    for (int i = 0; i < 4; ++i) {
        blink.advanceFrame();
        frames.push_back(blink.currentFrame());
    }
    // No loop: it rests on its last frame.
    EXPECT_EQ(frames, (std::vector<int>{4, 5, 5, 5}));
    EXPECT_FALSE(blink.isPlaying());
    EXPECT_EQ(signals, (std::vector<std::string>{"half@3", "done@5"}));

    // Jumping to a frame sends its signal only when the timeline plays into it.
    signals.clear();
    blink.gotoAndStop("half");
    EXPECT_TRUE(signals.empty());
    EXPECT_TRUE(blink.gotoAndPlay("half"));
    EXPECT_EQ(signals, (std::vector<std::string>{"half@3"}));
    EXPECT_FALSE(blink.isPlaying());  // a stop frame
}

TEST(Clip, AutoplayTimelineLoops) {
    auto lib = unitlib::load();
    auto spin = lib->create("UnitSpin");
    EXPECT_TRUE(spin->isPlaying());
    std::vector<int> frames;
    for (int i = 0; i < 5; ++i) {
        spin->advanceFrame();
        frames.push_back(spin->currentFrame());
    }
    EXPECT_EQ(frames, (std::vector<int>{2, 3, 1, 2, 3}));
    EXPECT_EQ(spin->currentLabel(), "two");  // the last label at or before the frame
    spin->stop();
    spin->advanceFrame();
    EXPECT_EQ(spin->currentFrame(), 3);

    // A single frame has nothing to play.
    auto star = lib->create("UnitStar");
    star->play();
    EXPECT_FALSE(star->isPlaying());
}

TEST(Clip, AStateChangeOnTheStageAsksForARedraw) {
    auto lib = unitlib::load();
    Stage stage;
    auto& toggle = stage.add(lib->create("UnitToggle"));
    stage.markDrawn();
    toggle.gotoAndStop(2);
    EXPECT_TRUE(stage.needsRedraw());
    stage.markDrawn();
    toggle.gotoAndStop("on");  // already there
    stage.advanceTimelines();  // not playing
    EXPECT_FALSE(stage.needsRedraw());
}

TEST(Clip, ListenerOfItsSignalMayDestroyTheClip) {
    auto lib = unitlib::load();
    Stage stage;
    auto& layer = stage.addChild(std::make_unique<DisplayObject>("layer"));
    auto& blink = layer.add(lib->create("UnitBlink"));
    auto& spin = layer.add(lib->create("UnitSpin"));  // stepped after it, same frame
    const auto life = blink.lifetime();
    blink.gotoAndPlay(4);
    int heard = 0;
    auto t1 = layer.on("blinkDone", [&](Event&) {
        ++heard;
        (void)layer.removeChild(blink);  // destroyed here, inside its own dispatch
    });
    auto t2 = stage.on("blinkDone", [&](Event&) { ++heard; });

    stage.advanceTimelines();
    EXPECT_TRUE(life.expired());
    EXPECT_EQ(heard, 2);  // the stage above still heard it
    EXPECT_EQ(spin.currentFrame(), 2);
    stage.advanceTimelines();
    EXPECT_EQ(spin.currentFrame(), 3);
}

}  // namespace
}  // namespace eng
