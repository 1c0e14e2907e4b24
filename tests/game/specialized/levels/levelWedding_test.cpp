// The Wedding level on the game's own art, driven through the pointer on a fake clock: what the
// tutorial changes (locked materials inert, the bonus still drawn) and a second finger.
#include <gtest/gtest.h>

#include "engine/ui/ScrollPane.hpp"
#include "game/specialized/levels/levelWedding.hpp"
#include "../LobbyHarness.hpp"

namespace game {
namespace {

using testing::LobbyHarness;
using nlohmann::json;

// Stage positions of the outline points, with point 0 first. Eight for the top and six for the
// bottom are the counts of pattern 1, so a test that traces them must pick a material of that
// pattern.
const std::vector<eng::Point> kTop{{580, 130}, {700, 130}, {740, 200}, {720, 300},
                                   {740, 380}, {540, 380}, {560, 300}, {540, 200}};
const std::vector<eng::Point> kBottom{{590, 130}, {690, 130}, {770, 300}, {800, 400}, {480, 400}, {510, 300}};

struct Wedding : ::testing::Test {
    // Writes the record and adds the hidden Done button before the level is made, so both are
    // there when it starts. The tree takes ownership of the level; the returned pointer and
    // layout_ only borrow.
    levelWedding* open(json record) {
        for (auto& [k, v] : record.items()) h.rec->set(k, v);
        h.mixer->setDuration("magic", 1000);
        h.mixer->setDuration("corectBeep", 300);
        h.root->gotoAndStop("level");
        h.root->addChild(h.engine->library().create("BtDone", "btDone")).setVisible(false);
        auto made = std::make_unique<levelWedding>(*h.engine, *h.vars, *h.root, 3);
        levelWedding* level = made.get();
        h.root->childByName("mcL")->addChild(std::move(made));
        layout_ = level->child<eng::Clip>("level_wedding");
        h.run(700);
        return level;
    }
    eng::PointerRouter& ptr() { return h.engine->pointer(); }
    // Moves through the path with two frames at each point and lifts on the last one. The id tells
    // fingers apart.
    void drag(std::vector<eng::Point> path, int id = 0) {
        ptr().press(id, path.front());
        h.frame();
        for (std::size_t i = 1; i < path.size(); ++i) {
            ptr().move(id, path[i]);
            h.frame();
            h.frame();
        }
        ptr().release(id, path.back());
        h.frame();
    }
    void tapAt(eng::Point p) {
        ptr().press(0, p);
        h.frame();
        ptr().release(0, p);
        h.frame();
    }
    // The three swipes in the order the level asks for them. Each ends past the distance a release
    // needs: 125 points across against 100, and 235 down against 200. The waits let one step
    // finish before the next swipe starts.
    void measure() {
        drag({{435, 250}, {500, 250}, {560, 250}});
        h.run(1200);
        drag({{155, 250}, {90, 250}, {30, 250}});
        h.run(1200);
        drag({{435, 325}, {435, 420}, {435, 560}});
        h.run(1200);
    }
    eng::Clip* item(int k) const {
        auto* pane = layout_->child<eng::Clip>("mcShopLevel")->child<eng::ScrollPane>("scrollDressup");
        return pane->content()->child<eng::Clip>("bt_" + std::to_string(k));
    }
    // Used as a pointer position, so take it after any scrolling and the frame that follows.
    static eng::Point centre(const eng::DisplayObject* e) {
        const eng::Rect b = e->bounds(nullptr);
        return {b.x + b.w / 2, b.y + b.h / 2};
    }
    // Point 0 is appended again because the outline closes only when point 0 is touched after the
    // last point.
    void tracePiece(eng::Point start, const std::vector<eng::Point>& pts) {
        std::vector<eng::Point> path{start};
        path.insert(path.end(), pts.begin(), pts.end());
        path.push_back(pts.front());
        drag(path);
    }

    LobbyHarness h;
    eng::Clip* layout_ = nullptr;
};

TEST_F(Wedding, DuringTheTutorialLockedMaterialsAreInertAndTheBonusIsStillDrawn) {
    levelWedding* level = open({{"_firstBol", true}, {"pasTutorial", 0}});
    measure();
    ASSERT_EQ(level->iteratie(), wedding::Material);
    ASSERT_TRUE(level->playEnabled());
    // bt_6 shows an owned material, bt_8 a priced one (scrolled out of view: first bring it in).
    auto* pane = layout_->child<eng::Clip>("mcShopLevel")->child<eng::ScrollPane>("scrollDressup");
    pane->setScroll(0, 280);
    h.frame();
    // Makes sure the tap below lands on a priced material; on an owned one the missing pop-up
    // would prove nothing.
    ASSERT_EQ(item(8)->currentFrame(), 3);
    tapAt(centre(item(8)));
    h.run(100);
    EXPECT_EQ(level->childByName("popUpBuy"), nullptr);
    EXPECT_TRUE(level->playEnabled());
    pane->setScroll(0, 0);
    h.frame();
    tapAt(centre(item(1)));
    h.run(200);
    EXPECT_EQ(h.vars->_rochieWedding, 2);
    LobbyHarness::send(layout_->childByName("bt_cont"), eng::events::Click);
    h.run(100);
    // Each piece is traced twice, first from (880, 470) and then from its own point 0, with time
    // after each pass for what follows it.
    for (auto [start, pts] : {std::pair{eng::Point{880, 470}, kTop}, std::pair{kTop.front(), kTop},
                              std::pair{eng::Point{880, 470}, kBottom}, std::pair{kBottom.front(), kBottom}}) {
        tracePiece(start, pts);
        h.run(9000);
    }
    auto* done = h.root->childByName("btDone");
    ASSERT_TRUE(done->visible());
    // k = round(0.1 * 99) = 10, below 20: the bonus comes in the tutorial too.
    h.draws({0.1, 0.6});
    LobbyHarness::send(done, eng::events::Click);
    h.run(50);
    EXPECT_NE(h.vars->animBonus.get(), nullptr);
    EXPECT_EQ(level->childByName("popUpShare"), nullptr);
}

TEST_F(Wedding, ASecondFingerNeitherSwipesNorEndsASwipe) {
    levelWedding* level = open({{"_firstBol", false}});
    auto* across = layout_->child<eng::Clip>("mcMetruO");
    // The primary finger swipes; a second one lands on the target and lifts far right.
    ptr().press(0, {435, 250});
    h.frame();
    ptr().press(1, {435, 250});
    h.frame();
    ptr().move(0, {470, 250});
    h.frame();
    // The second finger lifts 265 points right of the start, which would count as a full swipe if
    // its release were heard.
    ptr().release(1, {700, 250});
    h.frame();
    // The primary finger moved 35 points, more than the 20 one advance needs, so the tape is one
    // frame on.
    EXPECT_EQ(across->currentFrame(), 2);
    EXPECT_EQ(level->iteratie(), wedding::SwipeRight);
    ptr().release(0, {470, 250});
    h.frame();
    // 35 points is short of the 100 a release needs, so the tape goes back to its first frame and
    // the swipe can be tried again.
    EXPECT_EQ(across->currentFrame(), 1);
    EXPECT_TRUE(level->playEnabled());
}

}  // namespace
}  // namespace game
