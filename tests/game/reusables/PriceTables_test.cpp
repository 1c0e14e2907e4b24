/*
 * Checks how fillPriceTables gives a record its two tables, _arrPretDec and _arrPretItems. A new
 * record gets both in full; in a stored one, missing entries of the Dressup lists (group 0 of the
 * items) are added and what is already there is kept. An item is addressed by group, list and
 * index, and is a number or a mark such as "owned" or "video". Some tests compare with literal
 * values, others with the default functions, so the literal ones are what hold those defaults in
 * place.
 */
#include "game/reusables/SaveRecord.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/store/Record.hpp"

namespace game {
namespace {

using nlohmann::json;

// The result refers into the record, so it must not be used after the record is gone. at() throws
// on an index that does not exist, so a missing list fails the test instead of reading past the
// end.
const json& itemList(const eng::Record& rec, std::size_t group, std::size_t list) {
    return rec.get("_arrPretItems")->at(group).at(list);
}

// The indices of a list that hold `mark`.
std::vector<int> marked(const json& list, std::string_view mark) {
    std::vector<int> at;
    // A json number compares unequal to a string, so lists that mix prices and marks need no type
    // check.
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i] == mark) at.push_back(static_cast<int>(i));
    return at;
}

TEST(PriceTables, NewRecordGetsTheWholeDecorationTable) {
    eng::Record rec("GuestDressup");
    fillPriceTables(rec);
    // The first three lists hold the same prices twice (10 + 10, 12 + 12 and 5 + 5 entries). The
    // last one also repeats its run, with 100 in the second half where the first has "owned".
    const json want = json::array({
        {30, 150, 180, 200, 250, 340, 370, 450, 500, 600, 30, 150, 180, 200, 250, 340, 370, 450,
         500, 600},
        {60, 200, 360, 400, 540, 780, 1040, 1400, 1800, 2000, 2700, 3200, 60, 200, 360, 400, 540,
         780, 1040, 1400, 1800, 2000, 2700, 3200},
        {100, 350, 1250, 2000, 3500, 100, 350, 1250, 2000, 3500},
        {"owned", 1000, 3000, 4000, 5000},
        {"owned", 50, 350, 550, 1000},
        {"owned", 200, 1500, 3000, 4500},
        {"owned", 200, 500, 700, 1000, 1300, 1550, 2100, 2450, 2600, 2900, 3300},
        {"owned", 200, 550, 850, 1100, 1700, 2250, 2750, 3500, 4500, 100, 200, 550, 850, 1100,
         1700, 2250, 2750, 3500, 4500},
    });
    EXPECT_EQ(*rec.get("_arrPretDec"), want);
}

TEST(PriceTables, NewRecordGetsItemListsOfTheTableShape) {
    eng::Record rec("GuestDressup");
    fillPriceTables(rec);
    const json& items = *rec.get("_arrPretItems");
    // Collects lengths only, one inner vector for each group. In group 0 list 3 has 32 entries and
    // the others 40, so its halfway point is 16 and not 20.
    std::vector<std::vector<std::size_t>> shape;
    for (const json& group : items) {
        shape.emplace_back();
        for (const json& list : group) shape.back().push_back(list.size());
    }
    const std::vector<std::vector<std::size_t>> want{
        {40, 40, 40, 32, 40, 40, 40}, {30, 30, 30}, {5, 25, 18, 25}, {45, 20, 33}, {25, 1}};
    EXPECT_EQ(shape, want);
}

TEST(PriceTables, ItemEntriesFollowTheirGroupsRules) {
    eng::Record rec("GuestDressup");
    fillPriceTables(rec);
    const json& dress0 = itemList(rec, 0, 0);
    // Where no mark is set, the price is 50 x i: index 2 gives 100 and index 6 gives 300.
    EXPECT_EQ(json(std::vector<json>(dress0.begin(), dress0.begin() + 7)),
              json::array({"owned", "owned", 100, "video", "owned", "video", 300}));
    EXPECT_EQ(dress0[19], 950);  // 50 x i below half
    EXPECT_EQ(dress0[20], 200);  // 10 x i from half on
    EXPECT_EQ(dress0[39], 390);
    EXPECT_EQ(marked(itemList(rec, 0, 3), "video"), (std::vector<int>{3, 7, 13, 19, 23, 29}));
    // With 32 entries the rule changes at 16: 50 x 15 = 750 is the last price before it and 10 x
    // 16 = 160 the first after it.
    EXPECT_EQ(itemList(rec, 0, 3)[15], 750);
    EXPECT_EQ(itemList(rec, 0, 3)[16], 160);
    // A new record's list 4 has its own second-half video marks.
    EXPECT_EQ(marked(itemList(rec, 0, 4), "video"),
              (std::vector<int>{6, 10, 12, 13, 26, 30, 32, 33}));

    for (std::size_t l = 0; l < 3; ++l) {
        const json& shoes = itemList(rec, 1, l);
        for (std::size_t i = 0; i < shoes.size(); ++i) {
            // The pattern repeats every five entries: 0 and 1 owned, 2 priced, 3 and 4 video. The
            // price depends on the list and not on the index: 50, 100 and 150 for lists 0, 1 and
            // 2.
            const json want = i % 5 < 2 ? json("owned") : i % 5 > 2 ? json("video")
                                                                    : json(50 * (l + 1));
            EXPECT_EQ(shoes[i], want) << "shoes " << l << "[" << i << "]";
        }
    }
    EXPECT_EQ(itemList(rec, 2, 0), json::array({"owned", "owned", 100, "video", "owned"}));
    // 50 x 24 = 1200: this list has no cheaper second half, where 10 x i would give 240.
    EXPECT_EQ(itemList(rec, 2, 1)[24], 1200);
    EXPECT_EQ(marked(itemList(rec, 2, 3), "owned"), (std::vector<int>{0, 1, 4, 5, 12, 15, 21}));

    const json& jewel1 = itemList(rec, 3, 1);
    EXPECT_EQ(marked(jewel1, "owned"), (std::vector<int>{0, 1, 10, 11}));
    // Indices 2 and 19 cost the same, so the price does not grow with the index here.
    EXPECT_EQ(jewel1[2], 200);
    EXPECT_EQ(jewel1[19], 200);
    EXPECT_TRUE(marked(itemList(rec, 3, 0), "video").empty());
    EXPECT_EQ(itemList(rec, 3, 2)[32], 300);

    EXPECT_EQ(marked(itemList(rec, 4, 0), "video"), (std::vector<int>{3, 9, 12, 14}));
    EXPECT_EQ(itemList(rec, 4, 0)[24], 1200);
    EXPECT_EQ(itemList(rec, 4, 1), json::array({"owned"}));
}

// Dressup list `l` of a new record, cut to its first `n` entries.
json cutList(int l, std::size_t n) {
    // n must not be more than the list's full length, because the iterator range below is not
    // checked against the end.
    json full = defaultItemList(0, l);
    return json(std::vector<json>(full.begin(), full.begin() + static_cast<long>(n)));
}

// An older record: the whole table, with Dressup lists cut to the given lengths.
json olderItems(const std::vector<std::size_t>& lengths) {
    // lengths[l] belongs to list l, and lists beyond the end of `lengths` keep their full size.
    json items = defaultArrPretItems();
    for (std::size_t l = 0; l < lengths.size(); ++l)
        items[0][l] = cutList(static_cast<int>(l), lengths[l]);
    return items;
}

TEST(PriceTables, HalfLongDressupList4GetsTheOlderFormsMarks) {
    // Only list 4 is cut, to exactly half. Its new second half has videos at 22, 23, 26 and 30,
    // while a new record has them at 26, 30, 32 and 33.
    eng::Record rec("GuestDressup", {{"_arrPretItems", olderItems({40, 40, 40, 32, 20})}});
    fillPriceTables(rec);
    const json& list = itemList(rec, 0, 4);
    ASSERT_EQ(list.size(), 40U);
    EXPECT_EQ(list, [] {
        json want = cutList(4, 20);
        for (int i = 20; i < 40; ++i) {
            const bool video = i == 22 || i == 23 || i == 26 || i == 30;
            want.push_back(video ? json("video") : json(10 * i));
        }
        return want;
    }());
    EXPECT_EQ(list[20], 200);
    EXPECT_EQ(list[21], 210);
    EXPECT_EQ(list[24], 240);
    // A new record has a video at 32; the extension has the price 10 x 32 = 320.
    EXPECT_EQ(list[32], 320);
    // The full lists beside it are untouched.
    EXPECT_EQ(itemList(rec, 0, 0), defaultItemList(0, 0));
}

TEST(PriceTables, EveryHalfLongListGetsItsExtensionSet) {
    // Each list stops exactly at its half, 16 for list 3 and 20 for the others, so the whole
    // second half has to come from the extension.
    eng::Record rec("GuestDressup", {{"_arrPretItems", olderItems({20, 20, 20, 16, 20, 20, 20})}});
    fillPriceTables(rec);
    const std::vector<std::vector<int>> extensionVideo{
        {23, 25, 29, 38}, {25, 26, 31, 33, 38}, {23, 26, 30, 34, 37}, {19, 23, 29},
        {22, 23, 26, 30}, {31, 33, 39},         {28, 30}};
    for (std::size_t l = 0; l < 7; ++l) {
        SCOPED_TRACE("list " + std::to_string(l));
        const json& list = itemList(rec, 0, l);
        const std::size_t length = l == 3 ? 32 : 40;
        ASSERT_EQ(list.size(), length);
        std::vector<int> video;
        // Looks only at the added half; each entry there that is not a video must cost 10 x i.
        for (std::size_t i = length / 2; i < length; ++i) {
            if (list[i] == "video") video.push_back(static_cast<int>(i));
            else EXPECT_EQ(list[i], 10 * i) << i;
        }
        EXPECT_EQ(video, extensionVideo[l]);
    }
}

TEST(PriceTables, ShortListsGetOnlyTheIndicesTheyLack) {
    json short3 = cutList(3, 5);
    short3[2] = "owned";  // bought in the older game: kept
    json long0 = defaultItemList(0, 0);
    long0.push_back(999);  // longer than the table: left alone
    json items = olderItems({40, 40, 40, 32, 30});
    items[0][3] = short3;
    items[0][0] = long0;
    eng::Record rec("GuestDressup", {{"_arrPretItems", items}});
    fillPriceTables(rec);

    const json& list3 = itemList(rec, 0, 3);
    ASSERT_EQ(list3.size(), 32U);
    EXPECT_EQ(list3[2], "owned");
    // List 3 was cut to 5 entries, below its half of 16, so two rules fill it: the new-record
    // defaults for 5 to 15, then the extension for 16 to 31.
    for (int i = 5; i < 16; ++i) EXPECT_EQ(list3[i], defaultItemEntry(0, 3, i)) << i;
    for (int i = 16; i < 32; ++i) EXPECT_EQ(list3[i], dressupExtensionEntry(3, i)) << i;

    // A list past half keeps its own entries and gains only its tail.
    const json& list4 = itemList(rec, 0, 4);
    ASSERT_EQ(list4.size(), 40U);
    // Entries 0 to 29 were stored, so the video at 26 and the 290 at 29 are kept ones. From 30 on
    // the extension applies, which is why 32 and 33 are prices here and not the videos of a new
    // record.
    EXPECT_EQ(list4[26], "video");
    EXPECT_EQ(list4[29], 290);
    EXPECT_EQ(list4[30], "video");
    EXPECT_EQ(list4[32], 320);
    EXPECT_EQ(list4[33], 330);

    EXPECT_EQ(itemList(rec, 0, 0), long0);
}

TEST(PriceTables, MissingDressupListsAreCreated) {
    json items = defaultArrPretItems();
    // Erasing index 5 moves list 6 down into its place, so the same call again removes that one
    // too.
    items[0].erase(5);
    items[0].erase(5);  // lists 5 and 6 gone
    eng::Record rec("GuestDressup", {{"_arrPretItems", items}});
    fillPriceTables(rec);
    ASSERT_EQ(rec.get("_arrPretItems")->at(0).size(), 7U);
    EXPECT_EQ(itemList(rec, 0, 5), defaultItemList(0, 5));
    EXPECT_EQ(itemList(rec, 0, 6), defaultItemList(0, 6));

    eng::Record none("GuestDressup", {{"_arrPretItems", json::array()}});
    fillPriceTables(none);
    // With nothing stored, group 0 is made in its new-record form, so list 4 has the new record's
    // second-half marks and not the extension's.
    EXPECT_EQ(none.get("_arrPretItems")->at(0), defaultArrPretItems()[0]);
}

TEST(PriceTables, StoredTablesAreKept) {
    json dec = defaultArrPretDec();
    dec[3][2] = "owned";
    json items = defaultArrPretItems();
    items[0][0][2] = "owned";
    items[2].erase(3);  // only Dressup lists are brought up to the table
    eng::Record rec("GuestDressup", {{"_arrPretDec", dec}, {"_arrPretItems", items}});
    fillPriceTables(rec);
    // Comparing whole tables shows that both "owned" entries survive and that group 2 stays one
    // list short.
    EXPECT_EQ(*rec.get("_arrPretDec"), dec);
    EXPECT_EQ(*rec.get("_arrPretItems"), items);
}

TEST(PriceTables, WrongTypedTablesStayAsStored) {
    const std::vector<json> broken{
        "broken",
        json::array({5}),                                  // group 0 not a list
        json::array({json::array({nullptr, "x", 3})}),     // lists of the wrong type
        json::object({{"0", 1}}),
    };
    for (const json& items : broken) {
        SCOPED_TRACE(items.dump());
        eng::Record rec("GuestDressup", {{"_arrPretItems", items}, {"_arrPretDec", 7}});
        fillPriceTables(rec);
        // Only the third case gets in here, as its group 0 is an array that can be added to.
        // is_array() has to come first, because indexing a string or an object by number throws.
        if (items.is_array() && items.size() == 1 && items[0].is_array()) {
            // The wrong-typed lists stay; the missing ones behind them are created.
            const json& group = rec.get("_arrPretItems")->at(0);
            // Three stored values count as lists 0 to 2 whatever their type, so four lists, 3 to
            // 6, are added to make seven.
            ASSERT_EQ(group.size(), 7U);
            EXPECT_EQ(group[0], nullptr);
            EXPECT_EQ(group[1], "x");
            EXPECT_EQ(group[2], 3);
            EXPECT_EQ(group[3], defaultItemList(0, 3));
        } else {
            EXPECT_EQ(*rec.get("_arrPretItems"), items);
        }
        EXPECT_EQ(*rec.get("_arrPretDec"), 7);
    }
}

}  // namespace
}  // namespace game
