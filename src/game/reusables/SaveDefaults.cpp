/*
 * Builds the values a new saved game starts with, including its task columns and its price tables.
 * Item prices are not stored one by one: for most groups a rule gives the list's length and its
 * owned and video indexes, and a formula prices the rest, while group 1 follows a repeating
 * pattern. defaultItemEntry() is the single place that turns a position into an entry; the list
 * and table builders call it for each position. saveDefault() assembles everything once and then
 * answers lookups by key.
 */
#include "game/reusables/SaveDefaults.hpp"

#include <algorithm>
#include <vector>

namespace game {

namespace {

using nlohmann::json;

bool in(const std::vector<int>& set, int i) { return std::ranges::find(set, i) != set.end(); }

// A list whose entries are "owned" or "video" by index and otherwise priced by its group.
struct ListRule {
    // The number of entries in the list; `owned` and `video` hold zero-based positions below it.
    int length;
    std::vector<int> owned;
    std::vector<int> video;
};

const std::vector<ListRule>& dressupRules() {
    // Built on the first call and kept for the whole run, so the pointers ruleOf() gives into it
    // stay valid. A rule's place in the vector is its list number.
    static const std::vector<ListRule> rules{
        {40, {0, 1, 4, 8, 12, 16}, {3, 5, 9, 18, 23, 25, 29, 38}},
        {40, {0, 1, 4, 9, 10, 16}, {5, 6, 11, 13, 18, 25, 26, 31, 33, 38}},
        {40, {0, 1, 4, 8, 12, 16}, {3, 6, 10, 14, 17, 23, 26, 30, 34, 37}},
        {32, {0, 1, 4, 8, 11, 12}, {3, 7, 13, 19, 23, 29}},
        {40, {0, 1, 4, 8, 14, 16}, {6, 10, 12, 13, 26, 30, 32, 33}},
        {40, {0, 1, 4, 8, 10, 14, 18}, {11, 13, 19, 31, 33, 39}},
        {40, {0, 1, 7, 11, 14, 18}, {8, 10, 28, 30}},
    };
    return rules;
}

// The video marks an older record's second halves were given; list 4 differs from creation.
const std::vector<std::vector<int>>& dressupExtensionVideo() {
    // The numbers are positions in the full list, not offsets into its second half. There must be
    // one set for each dressup rule, since dressupExtensionEntry() uses the same list number for
    // both.
    static const std::vector<std::vector<int>> sets{
        {23, 25, 29, 38}, {25, 26, 31, 33, 38}, {23, 26, 30, 34, 37}, {19, 23, 29},
        {22, 23, 26, 30}, {31, 33, 39},         {28, 30},
    };
    return sets;
}

const std::vector<ListRule>& watchesRules() {
    static const std::vector<ListRule> rules{
        {5, {0, 1, 4}, {3}},
        {25, {0, 1, 6, 10, 11, 16, 19}, {5, 7, 13, 17}},
        {18, {0, 1, 4, 7, 11, 15}, {3, 6, 10, 13}},
        {25, {0, 1, 4, 5, 12, 15, 21}, {3, 9, 18, 20}},
    };
    return rules;
}

const std::vector<ListRule>& jewelryRules() {
    // No list here has video entries, so each item is either owned or priced.
    static const std::vector<ListRule> rules{
        {45, {0, 1, 20, 21}, {}},
        {20, {0, 1, 10, 11}, {}},
        {33, {0, 1, 18, 19}, {}},
    };
    return rules;
}

const std::vector<ListRule>& weddingRules() {
    static const std::vector<ListRule> rules{
        {25, {0, 1, 4, 6, 8, 11, 16, 18}, {3, 9, 12, 14}},
        {1, {0}, {}},
    };
    return rules;
}

// Group 1 has no rule vector: these two sizes and the pattern in defaultItemEntry() describe it
// completely.
constexpr int kShoesLists = 3;
constexpr int kShoesLength = 30;

const ListRule* ruleOf(int group, int list) {
    const std::vector<ListRule>* rules = nullptr;
    switch (group) {
        case 0: rules = &dressupRules(); break;
        case 2: rules = &watchesRules(); break;
        case 3: rules = &jewelryRules(); break;
        case 4: rules = &weddingRules(); break;
        // Group 1 ends here too, so callers have to deal with it before they ask for a rule.
        default: return nullptr;
    }
    if (list < 0 || list >= static_cast<int>(rules->size())) return nullptr;
    return &(*rules)[static_cast<std::size_t>(list)];
}

json marked(const ListRule& r, int i, int price) {
    // Owned is tested first and would win if an index were ever put in both sets.
    if (in(r.owned, i)) return kOwned;
    if (in(r.video, i)) return kVideo;
    return price;
}

json intList(std::size_t n, int value) { return json(std::vector<int>(n, value)); }

}  // namespace

const std::array<TaskRow, kDefaultTaskCount>& defaultTaskRows() {
    // A row's position is the task's index in all five columns that defaultTaskList() makes, so
    // moving a row moves the task. Too few rows would still compile and leave empty ones at the
    // end, so `kDefaultTaskCount` has to change along with the list.
    static constexpr std::array<TaskRow, kDefaultTaskCount> rows{{
        {"Place ", " Flower", 25, 1, "Flower"},
        {"Place ", " Painting", 25, 1, "Painting"},
        {"Place ", " Statue", 25, 1, "Statue"},
        {"Change ", " Wall", 25, 1, "Wall"},
        {"Change ", " Floor", 25, 1, "Floor"},
        {"Upgrade ", " Reception", 25, 1, "Reception"},
        {"Dressup ", " Customers", 25, 3, "Dressup Customers"},
        {"Upgrade ", " Enterance", 25, 1, "Enterance"},
        {"Change ", " Chairs", 25, 1, "Chairs"},
        {"Unlock ", " Dressup items", 25, 1, "Dressup"},
        {"Watches ", " Customers", 25, 3, "Watches Customers"},
        {"Unlock ", " Dressup items", 25, 4, "Dressup"},
        {"Unlock Shoes Station", "", 25, 0, "Shoes Station"},
        {"Place ", " Flowers", 25, 3, "Flowers"},
        {"Place ", " Painting", 25, 1, "Painting"},
        {"Shoes ", " Customers", 25, 3, "Shoes Customers"},
        {"Unlock ", " Shoes items", 25, 2, "Shoes"},
        {"Place ", " Statue", 25, 2, "Statue"},
        {"Upgrade ", " Station ", 25, 1, "Station"},
        {"Dressup ", " Customers", 25, 6, "Dressup Customers"},
        {"Unlock ", " Dressup items", 25, 3, "Dressup"},
        {"Upgrade ", " Reception", 25, 1, "Reception"},
        {"Watches ", " Customers", 25, 6, "Watches Customers"},
        {"Place ", " Painting", 25, 3, "Painting"},
        {"Upgrade ", " Enterance", 25, 1, "Enterance"},
        {"Shoes ", " Customers", 25, 6, "Shoes Customers"},
        {"Change ", " Chairs", 25, 1, "Chairs"},
        {"Unlock Wedding Station", "", 25, 0, "Wedding Station"},
        {"Change ", " Wall", 25, 1, "Wall"},
        {"Unlock ", " Watches items", 25, 3, "Watches"},
        {"Upgrade ", " Station", 25, 1, "Station"},
        {"Wedding ", " Customers", 25, 9, "Wedding Customers"},
        {"Unlock ", " Dressup", 25, 3, "Dressup"},
        {"Dressup ", " Customer", 25, 9, "Dressup Customer"},
        {"Place ", " Flowers", 25, 5, "Flowers"},
        {"Unlock ", " Wedding items", 25, 2, "Wedding"},
        {"Upgrade ", " Reception", 25, 1, "Reception"},
        {"Watches ", " Customer", 25, 9, "Watches Customer"},
        {"Place ", " Statue", 25, 3, "Statue"},
        {"Shoes ", " Customer", 25, 9, "Shoes Customer"},
        {"Upgrade ", " Enterance", 25, 1, "Enterance"},
        {"Place ", " Painting", 25, 4, "Painting"},
        {"Unlock Jewelry Station", "", 25, 0, "Jewelry Station"},
        {"Jewelry ", " Customer", 25, 9, "Jewelry Customer"},
        {"Unlock ", " Jewelry items", 25, 2, "Jewelry"},
    }};
    return rows;
}

json defaultTaskList(std::string_view key) {
    // Picks one field from every row, giving a column as long as the task table. An unknown key
    // returns null at the first row, not an empty array.
    json list = json::array();
    for (const TaskRow& r : defaultTaskRows()) {
        if (key == "task1") list.push_back(r.task1);
        else if (key == "task2") list.push_back(r.task2);
        else if (key == "banTask") list.push_back(r.banTask);
        else if (key == "nrElTask") list.push_back(r.nrElTask);
        else if (key == "arrTipTask") list.push_back(r.arrTipTask);
        else return nullptr;
    }
    return list;
}

json defaultArrPretDec() {
    // The first three rows hold the same run of prices twice. The last row also has two halves,
    // but its second starts at 100 where the first starts with the owned mark.
    return json::array({
        {30, 150, 180, 200, 250, 340, 370, 450, 500, 600, 30, 150, 180, 200, 250, 340, 370, 450,
         500, 600},
        {60, 200, 360, 400, 540, 780, 1040, 1400, 1800, 2000, 2700, 3200, 60, 200, 360, 400, 540,
         780, 1040, 1400, 1800, 2000, 2700, 3200},
        {100, 350, 1250, 2000, 3500, 100, 350, 1250, 2000, 3500},
        {kOwned, 1000, 3000, 4000, 5000},
        {kOwned, 50, 350, 550, 1000},
        {kOwned, 200, 1500, 3000, 4500},
        {kOwned, 200, 500, 700, 1000, 1300, 1550, 2100, 2450, 2600, 2900, 3300},
        {kOwned, 200, 550, 850, 1100, 1700, 2250, 2750, 3500, 4500, 100, 200, 550, 850, 1100, 1700,
         2250, 2750, 3500, 4500},
    });
}

int itemListCount(int group) {
    if (group == 1) return kShoesLists;
    switch (group) {
        case 0: return static_cast<int>(dressupRules().size());
        case 2: return static_cast<int>(watchesRules().size());
        case 3: return static_cast<int>(jewelryRules().size());
        case 4: return static_cast<int>(weddingRules().size());
        // An unknown group counts as having no lists, so a loop over its lists does nothing.
        default: return 0;
    }
}

int itemListLength(int group, int list) {
    // Length 0 stands for an unknown group or list, which lets callers reject a bad position with
    // a plain range check.
    if (group == 1) return list >= 0 && list < kShoesLists ? kShoesLength : 0;
    const ListRule* r = ruleOf(group, list);
    return r != nullptr ? r->length : 0;
}

json defaultItemEntry(int group, int list, int index) {
    if (index < 0 || index >= itemListLength(group, list)) return nullptr;
    if (group == 1) {
        // Every five entries repeat as owned, owned, priced, video, video, and the price depends
        // on the list alone. In list 1, items 5 and 6 are owned, item 7 costs 50 * 2 = 100, and
        // items 8 and 9 are video.
        switch (index % 5) {
            case 0:
            case 1: return kOwned;
            case 2: return 50 * (list + 1);
            default: return kVideo;
        }
    }
    // The pointer cannot be null here: a group or list without a rule has length 0 and was already
    // turned away above.
    const ListRule& r = *ruleOf(group, list);
    // In dressup list 3, with 32 entries, item 15 costs 50 * 15 = 750 and item 16, the first of
    // the second half, 10 * 16 = 160.
    switch (group) {
        // Dressup's second half is the cheaper one.
        case 0: return marked(r, index, index < r.length / 2 ? 50 * index : 10 * index);
        // A flat price per list: unowned items cost 100 in list 0 and 300 in list 2.
        case 3: return marked(r, index, 100 * (list + 1));
        default: return marked(r, index, 50 * index);
    }
}

json dressupExtensionEntry(int list, int index) {
    const int length = itemListLength(0, list);
    // An unknown list has length 0, so every index fails this test and the lookup below stays
    // within the sets. First-half positions give null as well.
    if (index < length / 2 || index >= length) return nullptr;
    if (in(dressupExtensionVideo()[static_cast<std::size_t>(list)], index)) return kVideo;
    // Owned marks need no test, because all of them lie in the first halves. The result can differ
    // from defaultItemEntry(): in list 4, item 22 is video here but costs 220 there.
    return 10 * index;
}

json defaultItemList(int group, int list) {
    json entries = json::array();
    const int length = itemListLength(group, list);
    // An unknown list runs no pass and comes back as an empty array, not null.
    for (int i = 0; i < length; ++i) entries.push_back(defaultItemEntry(group, list, i));
    return entries;
}

json defaultArrPretItems() {
    json groups = json::array();
    // Groups and lists are added in number order because readers find an entry by its position at
    // each level.
    for (int g = 0; g < kItemGroupCount; ++g) {
        json lists = json::array();
        for (int l = 0; l < itemListCount(g); ++l) lists.push_back(defaultItemList(g, l));
        groups.push_back(std::move(lists));
    }
    return groups;
}

const json* saveDefault(std::string_view key) {
    // Built on the first call and constant afterwards, so the returned pointers stay valid for the
    // run. Callers share this one object and must copy a value before changing it.
    static const json defaults = [] {
        json d = json::object();
        d["punctaj"] = 920;
        d["xp"] = 0;
        d["level"] = 1;
        d["lifes"] = 5;
        d["bolLifes"] = false;
        d["_timpLife"] = 10;
        d["_timpLifeTel"] = 0;
        // These names must match the ones defaultTaskList() knows; any other would be stored as
        // null.
        for (const char* k : {"task1", "task2", "banTask", "nrElTask", "arrTipTask"})
            d[k] = defaultTaskList(k);
        d["taskBol"] = true;
        d["nrTask"] = 3;
        d["nrTaskComplete"] = 0;
        d["tipTask"] = "";
        d["spin"] = 1;
        d["scratch"] = 0;
        d["_firstBol"] = true;
        d["pasTutorial"] = 0;
        d["levelStation"] = {1, 0, 0, 0, 0};
        d["upgradeStation"] = {1, 0, 0, 0, 0};
        d["blockS"] = intList(5, 0);
        d["firstStatie"] = intList(5, 1);
        d["_arrTimp"] = json::array();
        // The braces append one two-number array per pass, giving five separate [0, 0] pairs.
        for (int i = 0; i < 5; ++i) d["_arrTimp"].push_back({0, 0});
        // Made from doubles, so these zeros are held as floating-point numbers, unlike the integer
        // lists around them.
        d["_arrTimpTel"] = json(std::vector<double>(5, 0.0));
        d["_bolUpgrade"] = false;
        d["_timpUpgrade"] = 10;
        d["arrValElem"] = json::array({intList(24, 1), intList(7, 1), intList(12, 1)});
        d["arrValElem2"] = intList(5, 1);
        d["_arrPretDec"] = defaultArrPretDec();
        d["_arrPretItems"] = defaultArrPretItems();
        return d;
    }();
    const auto it = defaults.find(key);
    // A key without a default gives a null pointer, which is different from a pointer to a JSON
    // null.
    return it == defaults.end() ? nullptr : &*it;
}

}  // namespace game
