// The lobby's tasks on fixture art: the panel, the check after a served customer, the
// completion banner and its reward, the last released task, and the level-up's new tasks.
#include <gtest/gtest.h>

#include "LobbyHarness.hpp"
#include "game/reusables/SaveDefaults.hpp"
#include "game/reusables/taskBarClass.hpp"
#include "game/specialized/DressupGameTasks.hpp"

namespace game {
namespace {

using nlohmann::json;
using testing::LobbyHarness;

// Builds a record past the tutorial, with five stations at level 1 and the default task lists. The
// keys in `extra` go in last, so each one replaces the whole default value rather than adding to
// it.
json played(json extra = json::object()) {
    json r = {{"punctaj", 920}, {"xp", 0}, {"level", 1}, {"_firstBol", false}, {"pasTutorial", 4},
              {"levelStation", {1, 1, 1, 1, 1}}};
    // These five lists are columns of one table: index i in each of them describes the same task,
    // so they have to stay the same length.
    for (const char* k : {"task1", "task2", "banTask", "nrElTask", "arrTipTask"}) r[k] = defaultTaskList(k);
    for (auto& [k, v] : extra.items()) r[k] = v;
    return r;
}

// A list of crafted rows: {task1, task2, target, type}.
json rows(std::initializer_list<std::tuple<const char*, const char*, int, const char*>> list) {
    // Turns the rows into the five parallel columns of the record. Each row gets a reward of 25,
    // which the xp checks below count on. A target of 0 stands for a task without a count.
    json t1 = json::array(), t2 = json::array(), ban = json::array(), nr = json::array(), tip = json::array();
    for (const auto& [a, b, n, t] : list) {
        t1.push_back(a);
        t2.push_back(b);
        ban.push_back(25);
        nr.push_back(n);
        tip.push_back(t);
    }
    return {{"task1", t1}, {"task2", t2}, {"banTask", ban}, {"nrElTask", nr}, {"arrTipTask", tip}};
}

// Values of `b` win, and a list is replaced whole, never joined. `a` is taken by value, so the
// caller's object stays as it was.
json merged(json a, const json& b) {
    for (auto& [k, v] : b.items()) a[k] = v;
    return a;
}

// The key must exist and hold a number: the pointer from get() is dereferenced unchecked, and
// get<int>() throws on a string.
int saved(const LobbyHarness& h, const char* key) { return h.rec->get(key)->get<int>(); }

// Leaves the state of a customer just served at `station`, counted from 0 (0 is Dressup). It has
// to be set before build(), because the new lobby does its check of the served customer while it
// is being built.
void serveAt(LobbyHarness& h, int station) {
    h.vars->_finLevel = true;
    h.vars->_statie = station;
    h.vars->_arrNote = {"4.0", "4.0", "4.7"};
}

TEST(LobbyTasks, TheFirstTaskShowsOnThePanel) {
    // Three tasks are released, yet the panel shows the first row alone, with its count from
    // nrTaskComplete and its reward of 25.
    LobbyHarness h(played({{"nrTask", 3}, {"taskBol", true}, {"nrTaskComplete", 0}}));
    h.build();
    EXPECT_TRUE(h.hud("mcTask")->visible());
    EXPECT_EQ(h.textOf(h.hud("mcTask"), "txtTask"), "Place 0/1 Flower");
    EXPECT_EQ(h.textOf(h.hud("mcTask"), "txtPct"), "25");
    // The banner's text is already filled in as finished, target over target, while the panel
    // still reads 0/1.
    EXPECT_EQ(h.textOf(h.hud("mcTaskComplet"), "txtTask"), "Place 1/1 Flower");
    // The record made here names no tipTask; the expected value is the type of the list's first
    // row.
    EXPECT_EQ(h.rec->get("tipTask")->get<std::string>(), "Flower");
}

TEST(LobbyTasks, ServedCustomersCompleteTheirTaskOnceAndTheNextShows) {
    const json list = rows({{"Dressup ", " Customers", 2, "Dressup Customers"}, {"Earn ", "", 300, "Earn"}});
    // Two tasks are released and the first needs two Dressup customers, so one serve must move the
    // count without finishing the task.
    LobbyHarness h(merged(played({{"nrTask", 2}, {"taskBol", true}, {"nrTaskComplete", 0}, {"tipTask", "Dressup Customers"}}), list));
    serveAt(h, 0);
    h.build();
    // The count goes from 0 to 1 during build() itself, before any time is run. With 1 of 2 done,
    // nrTask stays at 2.
    EXPECT_EQ(saved(h, "nrTaskComplete"), 1);
    EXPECT_EQ(h.textOf(h.hud("mcTask"), "txtTask"), "Dressup 1/2 Customers");
    EXPECT_EQ(saved(h, "nrTask"), 2);
    // The second Dressup serve completes it: the banner slides in, then the reward is paid.
    h.run(3000);
    // Only the lobby goes; the harness and its record stay, so the second build() carries on from
    // the saved count of 1.
    h.engine->stage().removeAndDispose(*h.lobby);
    serveAt(h, 0);
    h.vars->_nrCliente = 0;  // no interstitial before this reward
    h.build();
    EXPECT_FALSE(h.hud("mcTask")->visible());
    EXPECT_TRUE(h.hud("mcTaskComplet")->visible());
    // Read after build(), so that xp given for the serve itself is already in it and the later
    // difference is the task's reward alone.
    const int xpServed = saved(h, "xp");
    h.run(1000);
    EXPECT_DOUBLE_EQ(h.hud("mcTaskComplet")->x(), TaskHall::kBannerInX);
    // Completion pays 25 once, takes the finished row off the lists (two rows become one), lowers
    // nrTask from 2 to 1 and sets the count back to 0 for the next task.
    EXPECT_EQ(saved(h, "xp"), xpServed + 25);
    EXPECT_EQ(saved(h, "nrTask"), 1);
    EXPECT_EQ(saved(h, "nrTaskComplete"), 0);
    EXPECT_EQ(h.rec->get("arrTipTask")->size(), 1U);
    // Time for the banner to stand and then slide out. Only after that does the panel come back,
    // now with the Earn task.
    h.run(1500 + 600);
    EXPECT_DOUBLE_EQ(h.hud("mcTaskComplet")->x(), TaskHall::kBannerOutX);
    EXPECT_TRUE(h.hud("mcTask")->visible());
    EXPECT_EQ(h.textOf(h.hud("mcTask"), "txtTask"), "Earn 0/300");
    EXPECT_EQ(h.rec->get("tipTask")->get<std::string>(), "Earn");
    // Checked a second time to show that the banner's way out does not pay the reward again.
    EXPECT_EQ(saved(h, "xp"), xpServed + 25);
}

TEST(LobbyTasks, TheLastReleasedTaskLeavesNoTaskAndAStillButton) {
    // The list has two rows but nrTask is 1, so Earn is present and not yet released. Finishing
    // the Dressup task takes nrTask to 0, and the Earn row must not move up onto the panel.
    const json list = rows({{"Dressup ", " Customers", 1, "Dressup Customers"}, {"Earn ", "", 300, "Earn"}});
    LobbyHarness h(merged(played({{"nrTask", 1}, {"taskBol", true}, {"nrTaskComplete", 0}, {"tipTask", "Dressup Customers"}}), list));
    serveAt(h, 0);
    h.build();
    h.run(4000);
    EXPECT_EQ(saved(h, "nrTask"), 0);
    EXPECT_FALSE(h.rec->get("taskBol")->get<bool>());
    EXPECT_EQ(h.rec->get("tipTask")->get<std::string>(), "");
    EXPECT_FALSE(h.hud("mcTask")->visible());
    // With no task left, the button has to be at rest: no pulse, its scale back at exactly 1, and
    // no button mode.
    EXPECT_FALSE(h.lobby->pulsing());
    EXPECT_DOUBLE_EQ(h.hud("btTask")->scaleX(), 1.0);
    EXPECT_FALSE(h.hud("btTask")->buttonMode);
}

TEST(LobbyTasks, AWrongStationCountsNothing) {
    const json list = rows({{"Watches ", " Customers", 1, "Watches Customers"}});
    LobbyHarness h(merged(played({{"nrTask", 1}, {"taskBol", true}, {"nrTaskComplete", 0}, {"tipTask", "Watches Customers"}}), list));
    // Station 0 is Dressup while the current task wants Watches customers, so the serve must leave
    // both the count and the released number alone, even after the time a banner would need.
    serveAt(h, 0);
    h.build();
    h.run(4000);
    EXPECT_EQ(saved(h, "nrTaskComplete"), 0);
    EXPECT_EQ(saved(h, "nrTask"), 1);
    EXPECT_EQ(h.textOf(h.hud("mcTask"), "txtTask"), "Watches 0/1 Customers");
}

TEST(LobbyTasks, LevelUpsFromElevenAppendGeneratedTasks) {
    // Both sides of the boundary: 9 goes to 10 and adds nothing, 10 goes to 11 and adds three
    // rows. With 99 xp in the record, one serve is enough for the level-up.
    for (const int level : {9, 10}) {
        SCOPED_TRACE(level);
        LobbyHarness h(played({{"nrTask", 0}, {"xp", 99}, {"level", level}, {"taskBol", false}}));
        // Taken before build(), since the level-up appends at the end: the indices from `before`
        // up to `after` are then exactly the new rows.
        const auto before = h.rec->get("arrTipTask") != nullptr ? h.rec->get("arrTipTask")->size() : 0U;
        serveAt(h, 2);
        h.build();
        h.run(5000);
        EXPECT_EQ(saved(h, "level"), level + 1);
        const auto after = h.rec->get("arrTipTask")->size();
        EXPECT_EQ(after - before, level + 1 >= 11 ? 3U : 0U);
        if (level + 1 < 11) continue;
        // Whatever the draws, three rows of the generated kinds with targets for level 11.
        for (std::size_t i = before; i < after; ++i) {
            // The draws are not queued here, so the type and target of a row vary. The checks
            // therefore use ranges, and the type decides which range applies.
            const auto type = h.rec->get("arrTipTask")->at(i).get<std::string>();
            const int target = h.rec->get("nrElTask")->at(i).get<int>();
            EXPECT_EQ(h.rec->get("banTask")->at(i).get<int>(), 25);
            // Earn targets are coin sums, 1100 to 1400 at level 11, with no text after the count.
            // The other kinds count customers, 9 to 12, and end in " Customers".
            if (type == "Earn") {
                EXPECT_TRUE(target >= 1100 && target <= 1400) << target;
                EXPECT_EQ(h.rec->get("task2")->at(i).get<std::string>(), "");
            } else {
                EXPECT_TRUE(target >= 9 && target <= 12) << target;
                EXPECT_EQ(h.rec->get("task2")->at(i).get<std::string>(), " Customers");
            }
        }
    }
}

// A list that has run dry: the level-up's generated tasks are what it releases, and the first of
// them is current (shown, and counting) at once.
TEST(LobbyTasks, ALevelUpOnAnEmptyListShowsItsFirstGeneratedTask) {
    // All five columns must be emptied together, because played() fills in the defaults for any
    // that is left out.
    const json empty = {{"task1", json::array()}, {"task2", json::array()}, {"banTask", json::array()},
                        {"nrElTask", json::array()}, {"arrTipTask", json::array()}};
    LobbyHarness h(merged(played({{"nrTask", 0}, {"xp", 99}, {"level", 10}, {"taskBol", false}, {"tipTask", ""}}), empty));
    serveAt(h, 0);
    h.build();
    h.run(5000);
    ASSERT_EQ(saved(h, "level"), 11);
    // An assertion that stops the test, as the next check reads element 0 of this list.
    ASSERT_EQ(h.rec->get("arrTipTask")->size(), 3U);
    EXPECT_EQ(h.rec->get("tipTask")->get<std::string>(), h.rec->get("arrTipTask")->at(0).get<std::string>());
    EXPECT_TRUE(h.hud("mcTask")->visible());
    EXPECT_NE(h.textOf(h.hud("mcTask"), "txtTask"), "");
}

TEST(LobbyTasks, DamagedListsOpenAWorkingLobbyAndKeepTheirValues) {
    // Four kinds of damage: nrTask beyond a shortened list, text in place of a number, wrong types
    // for the count and the task type, and a negative target. The columns not named keep their
    // default length, so some cases also have lists of unequal length.
    const json bad[] = {
        {{"nrTask", 99}, {"task1", json::array({"Place "})}},
        {{"nrTask", "three"}},
        {{"nrTask", 2}, {"nrTaskComplete", "x"}, {"tipTask", 7}},
        {{"nrTask", 1}, {"nrElTask", json::array({-3})}},
    };
    for (const json& b : bad) {
        SCOPED_TRACE(b.dump());
        LobbyHarness h(merged(played({{"taskBol", true}}), b));
        h.build();
        h.run(2000);
        EXPECT_TRUE(h.lobby->enabled());
        // Opening the lobby must not write over the damaged values with repaired ones. tipTask is
        // left out of the comparison, so the lobby may set it anew.
        for (auto& [k, v] : b.items())
            if (k != "tipTask") {
                EXPECT_EQ(*h.rec->get(k), v) << k;
            }
    }
}

// Null while no list is open. Look it up again after running time, since a closed list is taken
// off the root and an older pointer no longer holds.
taskBarClass* list(const LobbyHarness& h) { return h.root->child<taskBarClass>("taskMc"); }

// The list opens on the release of the button, so the tests send MouseUp rather than MouseDown.
void releaseTask(LobbyHarness& h) { LobbyHarness::send(h.hud("btTask"), eng::events::MouseUp); }

TEST(LobbyTaskList, RowsShowTheReleasedTasksOnly) {
    struct Case {
        int nrTask;
        std::vector<std::string> shown;
    };
    // nrTask counts tasks from the front of the list. The 7 checks the upper end: more released
    // tasks than rows still fill just three.
    const Case cases[] = {
        {1, {"Place 0/1 Flower"}},
        {2, {"Place 0/1 Flower", "Place 0/1 Painting"}},
        {3, {"Place 0/1 Flower", "Place 0/1 Painting", "Place 0/1 Statue"}},
        {7, {"Place 0/1 Flower", "Place 0/1 Painting", "Place 0/1 Statue"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nrTask);
        LobbyHarness h(played({{"nrTask", c.nrTask}, {"taskBol", true}, {"nrTaskComplete", 0}}));
        h.build();
        releaseTask(h);
        taskBarClass* pop = list(h);
        ASSERT_NE(pop, nullptr);
        for (int i = 0; i < taskBarClass::kRows; ++i) {
            // Rows without a task are hidden, not removed, so each of them must be found by name
            // before its visibility is checked.
            auto* row = pop->child<eng::Clip>("task_" + std::to_string(i));
            ASSERT_NE(row, nullptr);
            const bool shown = static_cast<std::size_t>(i) < c.shown.size();
            EXPECT_EQ(row->visible(), shown) << i;
            if (!shown) continue;
            EXPECT_EQ(h.textOf(row, "txtTask"), c.shown[static_cast<std::size_t>(i)]);
            EXPECT_EQ(h.textOf(row, "txtPct"), "25");
            // Frame 2 marks the current task, which is the first row; the rows below it stay on
            // frame 1.
            EXPECT_EQ(row->currentFrame(), i == 0 ? 2 : 1);
            // Rows only show: neither they nor anything in them takes a touch.
            EXPECT_FALSE(row->touchEnabled());
            EXPECT_FALSE(row->childrenTouchEnabled());
        }
    }
}

TEST(LobbyTaskList, TheCurrentRowCountsTheNextOnesStartAtNothing) {
    const json list3 = rows({{"Dressup ", " Customers", 3, "Dressup Customers"},
                             {"Earn ", "", 300, "Earn"},
                             {"Unlock Shoes Station", "", 0, "Shoes Station"}});
    // nrTaskComplete belongs to the first row alone: it reads 2/3, while Earn starts at 0/300. The
    // unlock task has a target of 0 and shows its text without a count.
    LobbyHarness h(merged(played({{"nrTask", 3}, {"taskBol", true}, {"nrTaskComplete", 2}}), list3));
    h.build();
    releaseTask(h);
    ASSERT_NE(list(h), nullptr);
    EXPECT_EQ(h.textOf(list(h)->childByName("task_0"), "txtTask"), "Dressup 2/3 Customers");
    EXPECT_EQ(h.textOf(list(h)->childByName("task_1"), "txtTask"), "Earn 0/300");
    EXPECT_EQ(h.textOf(list(h)->childByName("task_2"), "txtTask"), "Unlock Shoes Station");
}

TEST(LobbyTaskList, DropsInClosesOnItsButtonAndGivesTheTaskButtonBack) {
    LobbyHarness h(played({{"nrTask", 3}, {"taskBol", false}, {"nrTaskComplete", 0}}));
    h.build();
    EXPECT_TRUE(h.hud("btTask")->buttonMode);
    releaseTask(h);
    taskBarClass* pop = list(h);
    ASSERT_NE(pop, nullptr);
    // Opening the list sets taskBol, which the record had as false, and puts the button and the
    // hall's arrow out of use at once, before the list has moved.
    EXPECT_TRUE(h.rec->get("taskBol")->get<bool>());
    EXPECT_FALSE(h.hud("btTask")->buttonMode);
    EXPECT_FALSE(h.hall("mcSageata")->visible());
    EXPECT_DOUBLE_EQ(pop->y(), taskBarClass::kHiddenY);
    // The task button is out of play while the list is up: a second release opens no second.
    releaseTask(h);
    int lists = 0;
    for (std::size_t i = 0; i < h.root->numChildren(); ++i) lists += h.root->childAt(i)->name() == "taskMc" ? 1 : 0;
    EXPECT_EQ(lists, 1);
    // The close button waits for the drop.
    LobbyHarness::send(pop->childByName("btX"), eng::events::MouseUp);
    // The press above came during the drop and must be lost, not kept for later: at 900 ms the
    // list is neither closable nor closing. By 1100 ms it has landed at y 0 and its button works.
    h.run(900);
    EXPECT_FALSE(pop->closeLive());
    EXPECT_FALSE(pop->closing());
    h.run(200);
    EXPECT_DOUBLE_EQ(pop->y(), 0);
    EXPECT_TRUE(pop->closeLive());
    // Outside the tutorial the list's own arrow stays away.
    EXPECT_FALSE(pop->childByName("mcSag")->visible());
    LobbyHarness::send(pop->childByName("btX"), eng::events::MouseUp);
    EXPECT_FALSE(pop->closeLive());
    // Closing takes between 300 and 600 ms. The task button stays out of play until the list is
    // really gone, so two lists can't overlap.
    h.run(300);
    EXPECT_NE(list(h), nullptr);
    EXPECT_FALSE(h.hud("btTask")->buttonMode);
    h.run(300);
    EXPECT_EQ(list(h), nullptr);
    EXPECT_TRUE(h.hud("btTask")->buttonMode);
    // And it opens again.
    releaseTask(h);
    EXPECT_NE(list(h), nullptr);
}

TEST(LobbyTaskList, NeverOpensOverAnotherPopUp) {
    for (const char* other : {"shopClass", "popGames", "popSpeed"}) {
        SCOPED_TRACE(other);
        LobbyHarness h(played({{"nrTask", 3}, {"taskBol", true}, {"nrTaskComplete", 0}}));
        h.build();
        // A bare object with the pop-up's name is enough, as the lobby recognises an open pop-up
        // by its name on the root.
        h.root->addChild(std::make_unique<eng::DisplayObject>(other));
        releaseTask(h);
        EXPECT_EQ(list(h), nullptr);
        EXPECT_TRUE(h.hud("btTask")->buttonMode);
    }
}

TEST(LobbyTaskList, GoesWithTheLobby) {
    LobbyHarness h(played({{"nrTask", 3}, {"taskBol", true}, {"nrTaskComplete", 0}}));
    h.build();
    releaseTask(h);
    ASSERT_NE(list(h), nullptr);
    h.engine->stage().removeAndDispose(*h.lobby);
    // The lobby goes while the list is still dropping. 1200 ms runs past the point where the drop
    // would have ended, so a movement left behind would show up here.
    h.run(1200);
    EXPECT_EQ(list(h), nullptr);
}

// The tutorial's line of guidance: on the root, no touches, clear of the task button wherever
// the HUD puts it, and gone with the lobby.
TEST(LobbyTutorialHint, StandsClearOfTheTaskButtonAndGoesWithTheLobby) {
    struct Case {
        const char* what;
        eng::Point button;
    };
    const Case cases[] = {{"the button elsewhere", {708, 548}}, {"the button where the line stands", {470, 104}},
                          {"the button at the line's left end", {240, 104}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LobbyHarness h;  // a fresh record: the tutorial's first step
        // Moved before build(), because the lobby chooses the line's place from where the button
        // stands at that moment.
        h.hud("btTask")->setPosition(c.button.x, c.button.y);
        // Something of a button's size to stand clear of (the fixture's button has no picture).
        (void)h.engine->library().loadLater(taskBarClass::kArt);
        // The library can create TaskBtX only once its art is loaded, hence the load just before.
        h.hud("btTask")->addChild(h.engine->library().create("TaskBtX"));
        h.build();
        auto* hint = h.root->child<eng::Clip>("mcTextTut");
        ASSERT_NE(hint, nullptr);
        EXPECT_EQ(h.textOf(hint, "txtTut"), "Tap your first customer when she sits");
        EXPECT_FALSE(hint->touchEnabled());
        EXPECT_FALSE(hint->childrenTouchEnabled());
        // Both boxes are measured with the same argument, so they can be compared directly. The
        // line must also fit the screen's width of 1024.
        const eng::Rect box = hint->bounds(nullptr);
        EXPECT_GE(box.x, 0);
        EXPECT_LE(box.x + box.w, 1024);
        const eng::Rect bt = h.hud("btTask")->bounds(nullptr);
        ASSERT_GT(bt.w, 0);
        // Two boxes overlap only if they do so on both axes, so being apart on one is enough. The
        // comparisons are strict: boxes that merely touch count as clear.
        EXPECT_FALSE(bt.x < box.x + box.w && box.x < bt.x + bt.w && bt.y < box.y + box.h && box.y < bt.y + bt.h)
            << "line " << box.x << "+" << box.w << ", button " << bt.x << "+" << bt.w;
        h.engine->stage().removeAndDispose(*h.lobby);
        h.frame();
        EXPECT_EQ(h.root->child<eng::Clip>("mcTextTut"), nullptr);
    }
}

}  // namespace
}  // namespace game
