/*
 * Checks how tasks are worded, when they count as done, and how they are generated, read from a
 * save record, removed and appended. The record spreads a task over parallel lists such as
 * arrTipTask, task2 and nrElTask, where one index makes a row. taskAt joins that row into a Task
 * and taskText words it, so some tests use the text to see which row they got. Tests that need a
 * record build their own, so damage done in one does not reach another.
 */
#include "game/specialized/taskRules.hpp"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/Random.hpp"
#include "engine/store/Record.hpp"
#include "game/reusables/SaveRecord.hpp"

namespace game::tasks {
namespace {

using nlohmann::json;

struct Fresh {
    eng::Record rec{"GuestDressup"};
    Fresh() { fillSaveRecord(rec, 1); }
};

// With a target, the count goes between the first two strings, as in "Unlock " then 3/4 then "
// Dressup items". A target of 0 prints the strings alone, and doneText puts the target in place of
// the progress.
TEST(TaskText, CountsAndNoCountRows) {
    struct Case {
        Task task;
        int progress;
        const char* text;
        const char* done;
    };
    const Case cases[] = {
        {{"Place ", " Flower", 25, 1, "Flower"}, 0, "Place 0/1 Flower", "Place 1/1 Flower"},
        {{"Unlock ", " Dressup items", 25, 4, "Dressup"}, 3, "Unlock 3/4 Dressup items", "Unlock 4/4 Dressup items"},
        {{"Earn ", "", 25, 1300, "Earn"}, 0, "Earn 0/1300", "Earn 1300/1300"},
        {{"Unlock Shoes Station", "", 25, 0, "Shoes Station"}, 0, "Unlock Shoes Station", "Unlock Shoes Station"},
        // A damaged negative progress shows as none yet.
        {{"Place ", " Statue", 25, 2, "Statue"}, -4, "Place 0/2 Statue", "Place 2/2 Statue"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(taskText(c.task, c.progress), c.text);
        EXPECT_EQ(doneText(c.task), c.done);
    }
}

// A target of 0 behaves as 1, so a task without a count is not done before anything has happened.
// Going past the target still counts, as 1380 of 1300 does.
TEST(TaskDone, TargetZeroNeedsOneCount) {
    EXPECT_FALSE(reached(0, 0));
    EXPECT_TRUE(reached(1, 0));
    EXPECT_FALSE(reached(0, 1));
    EXPECT_TRUE(reached(1, 1));
    EXPECT_FALSE(reached(1299, 1300));
    EXPECT_TRUE(reached(1380, 1300));
}

TEST(TaskRows, DefaultListAndReleasedWindow) {
    Fresh f;
    const auto rows = releasedTasks(f.rec, 3);
    ASSERT_EQ(rows.size(), 3U);
    EXPECT_EQ(taskText(rows[0], 0), "Place 0/1 Flower");
    EXPECT_EQ(taskText(rows[1], 0), "Place 0/1 Painting");
    EXPECT_EQ(taskText(rows[2], 0), "Place 0/1 Statue");
    EXPECT_EQ(releasedTasks(f.rec, 1).size(), 1U);
    EXPECT_EQ(releasedTasks(f.rec, 2).size(), 2U);
    // Asking for 7 still releases three rows, and zero or less releases none.
    EXPECT_EQ(releasedTasks(f.rec, 7).size(), 3U);
    EXPECT_TRUE(releasedTasks(f.rec, 0).empty());
    EXPECT_TRUE(releasedTasks(f.rec, -3).empty());
}

TEST(TaskRows, DamagedListsReadAsNoTask) {
    Fresh f;
    // One entry is left here, so row 0 is still complete while row 1 lacks its second string.
    f.rec.set("task2", json::array({" Flower"}));  // shorter than the others
    EXPECT_TRUE(taskAt(f.rec, 0).has_value());
    EXPECT_FALSE(taskAt(f.rec, 1).has_value());
    f.rec.set("nrElTask", json::array({"lots", 1}));
    EXPECT_FALSE(taskAt(f.rec, 0).has_value());
    f.rec.set("nrElTask", json::array({-1}));
    EXPECT_FALSE(taskAt(f.rec, 0).has_value());
    f.rec.set("arrTipTask", "Flower");
    EXPECT_FALSE(taskAt(f.rec, 0).has_value());
    EXPECT_FALSE(taskAt(f.rec, -1).has_value());
}

TEST(TaskRows, RemovingTheFirstKeepsListsInStepAndShortListsWhole) {
    Fresh f;
    const auto before = f.rec.get("arrTipTask")->size();
    removeFirstTask(f.rec);
    EXPECT_EQ(f.rec.get("arrTipTask")->size(), before - 1);
    EXPECT_EQ(taskText(*taskAt(f.rec, 0), 0), "Place 0/1 Painting");
    // One list is now empty and another is no list at all; the removal must leave both as they are
    // and still shorten arrTipTask.
    f.rec.set("banTask", json::array());
    f.rec.set("task2", 7);
    removeFirstTask(f.rec);
    EXPECT_EQ(*f.rec.get("banTask"), json::array());
    EXPECT_EQ(*f.rec.get("task2"), json(7));
    EXPECT_EQ(f.rec.get("arrTipTask")->front(), "Statue");
}

// Customer targets come out as level - 2 + k, with k = round(3u) taken from the last draw and
// shared by the tasks: at level 11, k 3 gives 12 and k 1 gives 10.
TEST(GeneratedTasks, ShuffleThenOneSharedK) {
    struct Case {
        std::vector<double> draws;  // seven for the shuffle, one for k
        int level;
        std::vector<Task> tasks;
    };
    auto cust = [](const char* kind, int target) {
        return Task{std::string(kind) + " ", " Customers", 25, target, std::string(kind) + " Customers"};
    };
    const Case cases[] = {
        // u = 5/6 everywhere: j = 5 at every position, k = round(2.5) = 3.
        {std::vector<double>(8, 5.0 / 6), 11, {cust("Shoes", 12), cust("Watches", 12), cust("Wedding", 12)}},
        // u = 1/2: j = 3, k = round(1.5) = 2.
        {std::vector<double>(8, 0.5), 12, {cust("Shoes", 12), cust("Watches", 12), cust("Jewelry", 12)}},
        // u = 1/6: j = 1, k = round(0.5) = 1.
        {std::vector<double>(8, 1.0 / 6), 11, {cust("Watches", 10), cust("Dressup", 10), cust("Wedding", 10)}},
        // The first position's draw brings an Earn forward; level 12 with k 2 earns 1400.
        {{0.99, 0.99, 0.99, 0.99, 0.99, 0.99, 4.5 / 7, 0.5},
         12,
         {{"Earn ", "", 25, 1400, "Earn"}, cust("Watches", 12), cust("Wedding", 12)}},
        // k = 0: customers at level - 2.
        {std::vector<double>(8, 0.0), 11, {cust("Shoes", 9), cust("Watches", 9), cust("Wedding", 9)}},
    };
    for (const Case& c : cases) {
        eng::Random random;
        random.queue(c.draws);
        EXPECT_EQ(generatedTasks(c.level, random), c.tasks) << c.draws.front();
        // Nothing may stay queued, which shows that all eight draws were used.
        EXPECT_EQ(random.queued(), 0U);
    }
}

TEST(GeneratedTasks, AppendedRowsAreReadBack) {
    Fresh f;
    const auto n = f.rec.get("arrTipTask")->size();
    const std::vector<Task> added{{"Earn ", "", 25, 1400, "Earn"},
                                  {"Watches ", " Customers", 25, 12, "Watches Customers"}};
    appendTasks(f.rec, added);
    // An empty optional is unequal to any Task, so a row that cannot be read back fails here
    // without being dereferenced.
    EXPECT_EQ(taskAt(f.rec, static_cast<int>(n)), added[0]);
    EXPECT_EQ(taskAt(f.rec, static_cast<int>(n) + 1), added[1]);
}

}  // namespace
}  // namespace game::tasks
