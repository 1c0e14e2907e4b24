/*
 * Checks how verifyElemShop updates the tasks in a save record after a purchase. A purchase that
 * matches the current task raises nrTaskComplete and leaves the task lists alone; one that does
 * not match may strike task rows, depending on the station bought, the station levels or the items
 * left. Books gives each test a record with the default 45 tasks, and the test then sets the
 * current task, levels or owned items before the call.
 */
#include "game/reusables/verifyElemShopClass.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/store/Record.hpp"
#include "game/reusables/ItemPrices.hpp"
#include "game/reusables/SaveRecord.hpp"

namespace game {
namespace {

using nlohmann::json;

// A record with the default task list, the price tables and no current task.
struct Books {
    eng::Record rec{"GuestDressup"};
    Books() {
        fillSaveRecord(rec, 1);
        fillPriceTables(rec);
        // Set after the fill, so a test starts without a current task and calls current() to have
        // one.
        rec.set("taskBol", false);
        rec.set("tipTask", "");
    }
    void current(const std::string& type) {
        rec.set("taskBol", true);
        rec.set("tipTask", type);
    }
    [[nodiscard]] std::vector<std::string> types() const { return rec.get("arrTipTask")->get<std::vector<std::string>>(); }
    [[nodiscard]] int count(const std::string& type) const {
        const auto t = types();
        return static_cast<int>(std::count(t.begin(), t.end(), type));
    }
    [[nodiscard]] int progress() const { return rec.get("nrTaskComplete")->get<int>(); }
    // Every Watches item owned but `left`.
    void watchesLeft(int left) {
        // Works on a copy of the table and stores it back at the end. The first `left` entries not
        // yet owned stay, video items among them, and the rest become owned.
        json t = *rec.get("_arrPretItems");
        for (json& list : t[2])
            for (json& e : list) {
                if (e != "owned" && left > 0) {
                    --left;
                    continue;
                }
                e = "owned";
            }
        rec.set("_arrPretItems", t);
    }
};

TEST(ShopBookkeeping, AMatchOnlyCounts) {
    struct Case {
        ShopKind kind;
        int index;
        std::string tipTask;
    };
    // Flower and Flowers both match decoration 0, and Station matches stations 0 and 2 alike,
    // while a type such as Shoes Station belongs to a single index.
    const Case cases[] = {
        {ShopKind::Decoration, 0, "Flower"},   {ShopKind::Decoration, 0, "Flowers"},
        {ShopKind::Decoration, 1, "Statue"},   {ShopKind::Decoration, 2, "Painting"},
        {ShopKind::Decoration, 3, "Reception"}, {ShopKind::Decoration, 4, "Chairs"},
        {ShopKind::Decoration, 5, "Enterance"}, {ShopKind::Decoration, 6, "Floor"},
        {ShopKind::Decoration, 7, "Wall"},      {ShopKind::Station, 0, "Station"},
        {ShopKind::Station, 2, "Station"},      {ShopKind::Station, 1, "Shoes Station"},
        {ShopKind::Station, 3, "Jewelry Station"}, {ShopKind::Station, 4, "Wedding Station"},
        {ShopKind::StationItem, 0, "Dressup"},  {ShopKind::StationItem, 1, "Shoes"},
        {ShopKind::StationItem, 2, "Watches"},  {ShopKind::StationItem, 3, "Jewelry"},
        {ShopKind::StationItem, 4, "Wedding"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tipTask);
        Books b;
        b.current(c.tipTask);
        const auto before = b.types();
        verifyElemShop(b.rec, c.kind, c.index, 0);
        EXPECT_EQ(b.progress(), 1);
        EXPECT_EQ(b.types(), before);
    }
}

TEST(ShopBookkeeping, NoMatchWithoutACurrentTaskOrOfAnotherType) {
    struct Case {
        ShopKind kind;
        int index;
        std::string tipTask;
        bool taskBol;
    };
    // The first row has the right type but no task running; in the last, index 9 is no decoration
    // kind and must match nothing.
    const Case cases[] = {
        {ShopKind::Decoration, 0, "Flower", false}, {ShopKind::Decoration, 1, "Flower", true},
        {ShopKind::Station, 3, "Shoes Station", true}, {ShopKind::StationItem, 2, "Dressup", true},
        {ShopKind::Decoration, 9, "Flower", true},
    };
    for (const Case& c : cases) {
        Books b;
        b.current(c.tipTask);
        b.rec.set("taskBol", c.taskBol);
        verifyElemShop(b.rec, c.kind, c.index, 0);
        EXPECT_EQ(b.progress(), 0);
    }
}

TEST(ShopBookkeeping, StationTakenRemovesItsOwnTaskFromAllFiveLists) {
    Books b;
    b.rec.set("nrTask", 3);
    verifyElemShop(b.rec, ShopKind::Station, 1, 0);
    EXPECT_EQ(b.count("Shoes Station"), 0);
    // The five lists run in parallel, one row per task, so a row has to leave all of them
    // together: 45 - 1 = 44. Otherwise texts and types would drift apart.
    for (const char* key : {"task1", "task2", "banTask", "nrElTask", "arrTipTask"})
        EXPECT_EQ(b.rec.get(key)->size(), 44u) << key;
    EXPECT_EQ((*b.rec.get("task1"))[12], "Place ") << "row 13 moved up";
    EXPECT_EQ(b.rec.get("nrTask")->get<int>(), 3);

    Books j;
    j.current("Flowers");
    verifyElemShop(j.rec, ShopKind::Station, 3, 0);
    EXPECT_EQ(j.count("Jewelry Station"), 0);
    EXPECT_EQ(j.progress(), 0);

    Books w;  // Watches and Dressup have no station task of their own
    verifyElemShop(w.rec, ShopKind::Station, 2, 0);
    EXPECT_EQ(w.types().size(), 45u);
}

TEST(ShopBookkeeping, StationTaskGoesOnceMoreThanThreeStationsAreTop) {
    struct Case {
        std::vector<int> levels;
        int stationTasks;  // "Station" rows left of the default two
    };
    // Three stations at level 5 are not enough, four are. One call removes one row, so 1 of the 2
    // is left even with all five at the top. A level of 9 does not count as the top.
    const Case cases[] = {
        {{5, 5, 5, 0, 0}, 2}, {{5, 5, 5, 5, 0}, 1}, {{5, 5, 5, 5, 5}, 1}, {{5, 5, 5, 9, 1}, 2},
    };
    for (const Case& c : cases) {
        Books b;
        b.rec.set("levelStation", c.levels);
        verifyElemShop(b.rec, ShopKind::Station, 2, 0);
        EXPECT_EQ(b.count("Station"), c.stationTasks);
    }
    Books current;
    current.rec.set("levelStation", std::vector<int>{5, 5, 5, 5, 1});
    current.current("Station");
    verifyElemShop(current.rec, ShopKind::Station, 4, 0);
    EXPECT_EQ(current.count("Station"), 2) << "a match removes nothing";
    EXPECT_EQ(current.count("Wedding Station"), 1);
    EXPECT_EQ(current.progress(), 1);
}

TEST(ShopBookkeeping, ItemTaskGoesWhenHardlyAnyItemsAreLeft) {
    struct Case {
        int left;
        int watchesTasks;
    };
    // For Watches the limit lies below 2 items: with 2 left the task stays, with 1 it goes.
    for (const Case c : {Case{2, 1}, Case{1, 0}, Case{0, 0}}) {
        SCOPED_TRACE(c.left);
        Books b;
        b.watchesLeft(c.left);
        ASSERT_EQ(itemsLeft(b.rec, 2), c.left);
        verifyElemShop(b.rec, ShopKind::StationItem, 2, 0);
        EXPECT_EQ(b.count("Watches"), c.watchesTasks);
    }
    Books d;  // Dressup counts below 8, video items as not owned
    EXPECT_GT(itemsLeft(d.rec, 0), 8);
    verifyElemShop(d.rec, ShopKind::StationItem, 0, 0);
    EXPECT_EQ(d.count("Dressup"), 4);
    EXPECT_EQ(itemsLeft(d.rec, 4), 25 - 8 + 0) << "Wedding: group 0's unowned, group 1 owned";
}

TEST(ShopBookkeeping, DamagedListsNeverCrashOrLoseOtherRows) {
    Books b;
    b.rec.set("task2", "junk");
    b.rec.set("banTask", json::array({25}));
    verifyElemShop(b.rec, ShopKind::Station, 1, 0);
    // The damaged lists are skipped one by one: the text in task2 stays as it is, and banTask has
    // no row at that index to lose.
    EXPECT_EQ(b.count("Shoes Station"), 0);
    EXPECT_EQ(*b.rec.get("task2"), "junk");
    EXPECT_EQ(b.rec.get("banTask")->size(), 1u);
    b.rec.set("arrTipTask", 7);
    // Without a readable type list no row can be found, so task1 stays at the 44 rows of the first
    // removal.
    verifyElemShop(b.rec, ShopKind::Station, 3, 0);
    EXPECT_EQ(b.rec.get("task1")->size(), 44u);
    b.rec.set("_arrPretItems", "junk");
    EXPECT_GT(itemsLeft(b.rec, 1), 2);
    EXPECT_EQ(itemsLeft(b.rec, 7), 0);
}

}  // namespace
}  // namespace game
