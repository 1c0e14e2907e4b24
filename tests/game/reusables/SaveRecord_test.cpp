/*
 * Runs the fill-in that completes a save record before play and compares the result key by key.
 * Keys are filled in groups, and the presence of one deciding key settles whether its whole group
 * is written or left alone, whatever else the group holds. Hearts, the day and the life timer
 * follow rules of their own. A table of seeds covers these choices, and further tests cover the
 * task table, the split into two halves and values of the wrong type.
 */
#include "game/reusables/SaveRecord.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/store/Record.hpp"

namespace game {
namespace {

using nlohmann::json;

// The day passed to the fill-in unless a case sets its own; the daily cases are built relative to
// it.
constexpr int kToday = 14;

// One seeded record and what the fill-in must make of it. A key named in neither expect nor absent
// is not checked, so a case lists just the keys it is about.
struct FillCase {
    std::string name;
    json seed;
    json expect;                     // key -> value after the fill-in
    std::vector<std::string> absent;  // keys the fill-in must leave absent
    int day = kToday;
};

json fiveOf(int v) { return json::array({v, v, v, v, v}); }

// The first pair differs from the {0, 0} default, so a fill-in that overwrote running timers would
// show up in the comparison.
const json kRunningTimers = json::array({{3, 20}, {0, 0}, {0, 0}, {0, 0}, {0, 0}});

// The table is built on the first call and shared afterwards, so callers must treat it as
// read-only.
const std::vector<FillCase>& fillCases() {
    // The deciding keys are xp, punctaj, levelStation and _arrTimp. For example, {"level": 7}
    // without xp goes back to level 1, while {"xp": 40} without level stays without it. Hearts
    // have two reset paths: with lifes missing the stored countdown is kept, but with lifes
    // present and bolLifes missing the countdown is set to 0 as well. The day is compared for
    // equality, so 31 followed by 1 counts as a new day.
    static const std::vector<FillCase> cases{
        {"first start",
         json::object(),
         {{"punctaj", 920}, {"level", 1}, {"xp", 0}, {"lifes", 5}, {"bolLifes", false},
          {"nrTask", 3}, {"taskBol", true}, {"nrTaskComplete", 0}, {"tipTask", ""},
          {"levelStation", {1, 0, 0, 0, 0}}, {"upgradeStation", {1, 0, 0, 0, 0}},
          {"blockS", fiveOf(0)}, {"firstStatie", fiveOf(1)}, {"spin", 1}, {"scratch", 0},
          {"day", kToday}, {"_firstBol", true}, {"pasTutorial", 0},
          {"_arrTimp", json::array({{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}})},
          {"_arrTimpTel", fiveOf(0)}, {"_bolUpgrade", false}, {"_timpUpgrade", 10},
          {"_timpLife", 10}, {"_timpLifeTel", 0}, {"arrValElem2", fiveOf(1)}},
         {"_timpLifeSec", "_timpLifeMin", "_arrPretDec", "_arrPretItems"}},

        // Each group is decided by its one key, in both directions.
        {"a level with no xp is reset", {{"level", 7}}, {{"level", 1}, {"xp", 0}, {"nrTask", 3}}, {}},
        {"xp present leaves its group alone", {{"xp", 40}}, {{"xp", 40}},
         {"level", "task1", "banTask", "taskBol", "nrTask", "nrTaskComplete", "tipTask"}},
        {"a present punctaj leaves pasTutorial absent", {{"punctaj", 50}}, {{"punctaj", 50}},
         {"pasTutorial", "_firstBol"}},
        {"pasTutorial with no punctaj is reset", {{"pasTutorial", 3}, {"_firstBol", false}},
         {{"punctaj", 920}, {"pasTutorial", 0}, {"_firstBol", true}}, {}},
        {"levelStation present leaves blockS absent", {{"levelStation", {2, 1, 0, 0, 0}}},
         {{"levelStation", {2, 1, 0, 0, 0}}}, {"blockS", "firstStatie"}},
        {"blockS with no levelStation is reset", {{"blockS", fiveOf(1)}},
         {{"blockS", fiveOf(0)}, {"levelStation", {1, 0, 0, 0, 0}}}, {}},
        {"_arrTimp present leaves its group absent", {{"_arrTimp", kRunningTimers}},
         {{"_arrTimp", kRunningTimers}, {"_timpLife", 10}},
         {"upgradeStation", "_arrTimpTel", "_bolUpgrade", "_timpUpgrade", "_timpLifeTel"}},
        {"_timpUpgrade with no _arrTimp is reset", {{"_timpUpgrade", 4}},
         {{"_timpUpgrade", 10}, {"_bolUpgrade", false}}, {}},
        {"_timpLife 3 is back to 10", {{"_timpLife", 3}, {"_arrTimp", kRunningTimers}},
         {{"_timpLife", 10}}, {}},
        {"decorations are kept", {{"arrValElem2", {2, 1, 1, 1, 3}}},
         {{"arrValElem2", {2, 1, 1, 1, 3}},
          {"arrValElem", json::array({json(std::vector<int>(24, 1)), json(std::vector<int>(7, 1)),
                                      json(std::vector<int>(12, 1))})}},
         {}},

        // Hearts.
        {"no lifes refills hearts", {{"bolLifes", true}, {"_timpLifeSec", 1234.5}},
         {{"lifes", 5}, {"bolLifes", false}, {"_timpLifeSec", 1234.5}}, {"_timpLifeMin"}},
        {"only bolLifes missing refills and clears the countdown",
         {{"lifes", 2}, {"_timpLifeSec", 1234.5}, {"_timpLifeMin", 20.5}},
         {{"lifes", 5}, {"bolLifes", false}, {"_timpLifeSec", 0}, {"_timpLifeMin", 0}}, {}},
        {"current hearts are kept", {{"lifes", 2}, {"bolLifes", false}, {"_timpLifeSec", 99.0}},
         {{"lifes", 2}, {"_timpLifeSec", 99.0}}, {"_timpLifeMin"}},

        // Daily reset, by the day of the month only.
        {"the same UTC day keeps spin and scratch", {{"day", kToday}, {"spin", 2}, {"scratch", 1}},
         {{"day", kToday}, {"spin", 2}, {"scratch", 1}}, {}},
        {"another day resets them", {{"day", kToday - 1}, {"spin", 2}, {"scratch", 1}},
         {{"day", kToday}, {"spin", 1}, {"scratch", 0}}, {}},
        {"day 31 then day 1", {{"day", 31}, {"spin", 0}, {"scratch", 3}},
         {{"day", 1}, {"spin", 1}, {"scratch", 0}}, {}, 1},
    };
    return cases;
}

TEST(FillSaveRecord, SeededRecords) {
    for (const FillCase& c : fillCases()) {
        // Names the case in any failure message, since all cases share the same assertions.
        SCOPED_TRACE(c.name);
        eng::Record rec("GuestDressup", c.seed);
        fillSaveRecord(rec, c.day);
        for (const auto& [key, want] : c.expect.items()) {
            const json* got = rec.get(key);
            // The pointer is dereferenced next, so a missing key has to end the test here; the
            // remaining cases are then not run.
            ASSERT_NE(got, nullptr) << key << " absent";
            // JSON numbers compare by value across integer and real, so an expected 0 also matches
            // a stored 0.0.
            EXPECT_EQ(*got, want) << key;
        }
        for (const std::string& key : c.absent) EXPECT_FALSE(rec.has(key)) << key << " present";
    }
}

TEST(FillSaveRecord, DefaultTaskTable) {
    eng::Record rec("GuestDressup");
    fillSaveRecord(rec, kToday);
    // These five arrays are parallel: index i in each describes the same task, so their lengths
    // must stay equal at 45.
    for (const char* key : {"task1", "task2", "banTask", "nrElTask", "arrTipTask"}) {
        ASSERT_TRUE(rec.get(key)->is_array()) << key;
        EXPECT_EQ(rec.get(key)->size(), 45U) << key;
    }
    const json& t1 = *rec.get("task1");
    const json& t2 = *rec.get("task2");
    const json& n = *rec.get("nrElTask");
    const json& tip = *rec.get("arrTipTask");
    // The blanks at the ends are part of the texts.
    EXPECT_EQ(t1[0], "Place ");
    // Row 0 reads "Place ", then the count from nrElTask, then " Flower", which is why the blanks
    // sit at the inner ends of the texts.
    EXPECT_EQ(t2[0], " Flower");
    EXPECT_EQ(t2[18], " Station ");
    EXPECT_EQ(t2[30], " Station");
    EXPECT_EQ(t1[12], "Unlock Shoes Station");
    // A task without a count carries its whole text in task1, so task2 is empty and nrElTask is 0
    // for the same row.
    EXPECT_EQ(t2[12], "");
    EXPECT_EQ(n[12], 0);
    EXPECT_EQ(tip[7], "Enterance");
    EXPECT_EQ(tip[33], "Dressup Customer");
    EXPECT_EQ(n[31], 9);
    EXPECT_EQ(t1[44], "Unlock ");
    EXPECT_EQ(tip[44], "Jewelry");
    // The parentheses matter: vector<int>(45, 25) is 45 entries of 25, while braces would make the
    // two entries 45 and 25.
    EXPECT_EQ(*rec.get("banTask"), json(std::vector<int>(45, 25)));
    // The texts without a counter are exactly the three station unlocks.
    std::vector<int> single;
    // Collects the rows whose count is 0, so a row that gains or loses its counter by mistake
    // changes this list.
    for (std::size_t i = 0; i < n.size(); ++i)
        if (n[i] == 0) single.push_back(static_cast<int>(i));
    EXPECT_EQ(single, (std::vector<int>{12, 27, 42}));
}

// The lobby reads hearts and XP between the two halves; together they are the whole fill-in.
TEST(FillSaveRecord, HalvesTogetherFillTheSame) {
    // The two records have different names on purpose; the comparison at the end looks at their
    // data alone.
    eng::Record whole("a");
    eng::Record halves("b");
    fillSaveRecord(whole, kToday);
    fillSaveRecordHeartsAndProgress(halves);
    // After the first half the xp group is in place and the punctaj group is still untouched,
    // which pins down where the split runs.
    EXPECT_FALSE(halves.has("punctaj"));
    EXPECT_TRUE(halves.has("level"));
    // The daily reset belongs to this half, so the day is passed here and the first half needs
    // none.
    fillSaveRecordRest(halves, kToday);
    EXPECT_EQ(whole.data(), halves.data());
}

TEST(FillSaveRecord, WrongTypedValuesStayAndNothingCrashes) {
    // Presence decides, not type: a null xp still counts as present and holds back its group. A
    // day stored as the text "14" is not a number, so it triggers no daily reset and spin keeps
    // "many".
    const json seed = {{"lifes", "five"}, {"bolLifes", 1},      {"xp", nullptr},
                       {"day", "14"},     {"spin", "many"},     {"punctaj", json::array({1})},
                       {"levelStation", 3}, {"_arrTimp", json::object()}, {"arrValElem", "none"},
                       {"arrValElem2", false}, {"_timpLife", "3"}};
    eng::Record rec("GuestDressup", seed);
    fillSaveRecord(rec, kToday);
    for (const auto& [key, value] : seed.items()) {
        // This key is set back to 10 on every fill-in, so it is the one seeded value that does not
        // survive.
        if (key == "_timpLife") continue;
        EXPECT_EQ(*rec.get(key), value) << key;
    }
    EXPECT_EQ(*rec.get("_timpLife"), 10);
    // Groups whose key is present of the wrong type keep their other keys absent.
    EXPECT_FALSE(rec.has("level"));
    EXPECT_FALSE(rec.has("pasTutorial"));
    EXPECT_FALSE(rec.has("blockS"));
}

TEST(FillSaveRecord, AWholeNumberStoredAsARealCountsAsThatDay) {
    // 14.0 must equal day 14. If it did not, the daily reset would run and spin would be 1, not 2.
    eng::Record rec("GuestDressup", {{"day", 14.0}, {"spin", 2}});
    fillSaveRecord(rec, kToday);
    EXPECT_EQ(*rec.get("spin"), 2);
}

}  // namespace
}  // namespace game
