/*
 * Exercises the typed readers that stand between game code and a saved JSON record. Each test
 * seeds a record, reads it by key or by key and index path, and compares the result. A stored
 * value of a fitting type wins; otherwise the caller's fallback applies if one is given, then the
 * default kept for that key. The reads leave the record as it was, so a bad or absent value is
 * replaced in the result but not in the save.
 */
#include "game/reusables/SaveRead.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/store/Record.hpp"

namespace game {
namespace {

using nlohmann::json;

TEST(SaveRead, StoredValuesOfTheRightType) {
    eng::Record rec("GuestDressup", {{"punctaj", 1500},
                                     {"xp", 12.9},
                                     {"lifes", -2.7},
                                     {"_timpLifeSec", 1700000000.25},
                                     {"taskBol", false},
                                     {"tipTask", "Flower"},
                                     {"_arrTimp", {{3, 20}, {0, 0}}},
                                     {"level", 1e300}});
    EXPECT_EQ(readInt(rec, "punctaj"), 1500);
    // Reals are cut toward zero, not rounded: 12.9 gives 12 and -2.7 gives -2.
    EXPECT_EQ(readInt(rec, "xp"), 12);
    EXPECT_EQ(readInt(rec, "lifes"), -2);
    // 1e300 does not fit an int, and a plain cast of it would be undefined behaviour, so the
    // reader clamps to the largest int.
    EXPECT_EQ(readInt(rec, "level"), std::numeric_limits<int>::max());
    EXPECT_DOUBLE_EQ(readReal(rec, "_timpLifeSec"), 1700000000.25);
    EXPECT_DOUBLE_EQ(readReal(rec, "punctaj"), 1500.0);
    EXPECT_FALSE(readBool(rec, "taskBol"));
    EXPECT_EQ(readText(rec, "tipTask"), "Flower");
    EXPECT_EQ(readIntAt(rec, "_arrTimp", {0, 1}), 20);
}

// A value of the wrong type reads as the key's default, and the record keeps what it held.
TEST(SaveRead, WrongTypesReadAsTheKeysDefault) {
    const json seed = {{"punctaj", "lots"}, {"level", true},        {"taskBol", 1},
                       {"tipTask", 5},      {"lifes", nullptr},     {"nrTask", json::array()},
                       {"_arrTimp", 3},     {"levelStation", {"a", 2, 0}},
                       {"task1", {7}}};
    // The seed stays in its own variable so the record can be compared with it after the reads.
    eng::Record rec("GuestDressup", seed);
    EXPECT_EQ(readInt(rec, "punctaj"), 920);
    EXPECT_EQ(readInt(rec, "level"), 1);
    EXPECT_TRUE(readBool(rec, "taskBol"));
    EXPECT_EQ(readText(rec, "tipTask"), "");
    EXPECT_EQ(readInt(rec, "lifes"), 5);
    EXPECT_EQ(readInt(rec, "nrTask"), 3);
    EXPECT_EQ(readIntAt(rec, "_arrTimp", {2, 0}), 0);
    // Defaults work per entry: "a" at index 0 gives way to that entry's default 1, while the valid
    // 2 beside it is returned as stored.
    EXPECT_EQ(readIntAt(rec, "levelStation", {0}), 1);
    EXPECT_EQ(readIntAt(rec, "levelStation", {1}), 2);
    EXPECT_EQ(readTextAt(rec, "task1", {0}), "Place ");
    // The list read mends entry by entry too, so {"a", 2, 0} becomes {1, 2, 0} instead of falling
    // back as a whole.
    EXPECT_EQ(readIntList(rec, "levelStation"), (std::vector<int>{1, 2, 0}));
    EXPECT_EQ(rec.data(), seed);
}

TEST(SaveRead, AbsentKeysAndEntries) {
    eng::Record rec("GuestDressup", {{"levelStation", {1, 0}}});
    EXPECT_EQ(readInt(rec, "punctaj"), 920);
    EXPECT_EQ(readInt(rec, "punctaj", 0), 0);  // the caller's fallback comes first
    EXPECT_EQ(readInt(rec, "day", 9), 9);      // no fixed default: today is the caller's
    EXPECT_EQ(readInt(rec, "day"), 0);
    EXPECT_DOUBLE_EQ(readReal(rec, "_timpLifeSec"), 0.0);
    // The stored list has two entries, so index 4 falls through to the key's default list.
    EXPECT_EQ(readIntAt(rec, "levelStation", {4}), 0);
    EXPECT_EQ(readIntAt(rec, "firstStatie", {4}), 1);
    // The path goes one level deeper than the flat list does, which gives 0 and no error.
    EXPECT_EQ(readIntAt(rec, "levelStation", {4, 2}), 0);
    EXPECT_EQ(readTextAt(rec, "_arrPretDec", {3, 0}), "owned");
    EXPECT_EQ(readIntList(rec, "blockS"), (std::vector<int>{0, 0, 0, 0, 0}));
    EXPECT_EQ(readIntList(rec, "unknown", std::vector<int>{4}), (std::vector<int>{4}));
    // The raw lookup applies no default: index 2 is just past the two stored entries, so the
    // result is null.
    EXPECT_EQ(findSaved(rec, "levelStation", {2}), nullptr);
    EXPECT_FALSE(rec.has("punctaj"));
}

}  // namespace
}  // namespace game
