/*
 * Keeps the task list as five parallel lists in the record, one task being the same index in all
 * five. Reads go through `taskAt`, which gives a whole row or nothing; writes copy a list, change
 * the copy and set it back. The text, completion and generation rules work on plain values and
 * touch no record.
 */
#include "game/specialized/taskRules.hpp"

#include <algorithm>
#include <array>
#include <numeric>

#include <nlohmann/json.hpp>

#include "engine/core/Random.hpp"
#include "engine/store/Record.hpp"
#include "game/reusables/SaveRead.hpp"
#include "game/reusables/suffleArrayClass.hpp"
#include "game/specialized/DressupGameRules.hpp"

namespace game::tasks {

namespace {

using nlohmann::json;

// Both writers walk these keys, so a list left out here would fall out of step with the other
// four.
constexpr std::array<const char*, 5> kLists{"task1", "task2", "banTask", "nrElTask", "arrTipTask"};

// The pointer leads to the stored list's element, so use it before that list is written again.
const json* entry(const eng::Record& rec, const char* key, std::size_t i) {
    const json* list = rec.get(key);
    if (list == nullptr || !list->is_array() || i >= list->size()) return nullptr;
    return &(*list)[i];
}

struct Candidate {
    const char* task1;
    const char* type;
};

// "Earn" stands twice and so has two chances in the shuffle; one batch can hold both. The trailing
// spaces matter, as `taskText` puts the count straight after `task1`.
constexpr std::array<Candidate, 7> kCandidates{{
    {"Dressup ", "Dressup Customers"},
    {"Shoes ", "Shoes Customers"},
    {"Watches ", "Watches Customers"},
    {"Wedding ", "Wedding Customers"},
    {"Jewelry ", "Jewelry Customers"},
    {"Earn ", "Earn"},
    {"Earn ", "Earn"},
}};

}  // namespace

std::optional<Task> taskAt(const eng::Record& rec, int i) {
    if (i < 0) return std::nullopt;
    const auto at = static_cast<std::size_t>(i);
    const json* t1 = entry(rec, "task1", at);
    const json* t2 = entry(rec, "task2", at);
    const json* ban = entry(rec, "banTask", at);
    const json* nr = entry(rec, "nrElTask", at);
    const json* tip = entry(rec, "arrTipTask", at);
    if (t1 == nullptr || t2 == nullptr || ban == nullptr || nr == nullptr || tip == nullptr) return std::nullopt;
    const auto text1 = asText(*t1);
    const auto text2 = asText(*t2);
    const auto reward = asInt(*ban);
    const auto target = asInt(*nr);
    const auto type = asText(*tip);
    // A negative target spoils the row, whereas a negative reward is only raised to 0 below.
    if (!text1 || !text2 || !reward || !target || !type || *target < 0) return std::nullopt;
    return Task{*text1, *text2, std::max(*reward, 0), *target, *type};
}

std::vector<Task> releasedTasks(const eng::Record& rec, int nrTask, int most) {
    std::vector<Task> out;
    for (int i = 0; i < std::min(nrTask, most); ++i) {
        auto t = taskAt(rec, i);
        // Stops at the first unreadable row instead of skipping it, so a position in the result is
        // also the row's index in the record.
        if (!t) break;
        out.push_back(std::move(*t));
    }
    return out;
}

std::string taskText(const Task& t, int progress) {
    // With target 9 and progress 4 a Shoes task reads "Shoes 4/9 Customers"; a target of 0 leaves
    // out both the count and `task2`.
    if (t.target == 0) return t.task1;
    return t.task1 + std::to_string(std::max(progress, 0)) + "/" + std::to_string(t.target) + t.task2;
}

std::string doneText(const Task& t) { return taskText(t, t.target); }

// Raising the target to at least 1 keeps a task with target 0 from being done before anything has
// been counted.
bool reached(int progress, int target) { return progress >= std::max(target, 1); }

void removeFirstTask(eng::Record& rec) {
    for (const char* key : kLists) {
        const json* list = rec.get(key);
        if (list == nullptr || !list->is_array() || list->empty()) continue;
        json copy = *list;
        copy.erase(copy.begin());
        rec.set(key, std::move(copy));
    }
}

void appendTasks(eng::Record& rec, const std::vector<Task>& added) {
    for (const char* key : kLists) {
        const json* stored = rec.get(key);
        // A list the record lost starts again with the new rows; a value that is no list at all
        // is left as it is (the rows stay unreadable rather than the value being thrown away).
        if (stored != nullptr && !stored->is_array()) continue;
        json list = stored != nullptr ? *stored : json::array();
        for (const Task& t : added) {
            const std::string_view k = key;
            if (k == "task1") list.push_back(t.task1);
            else if (k == "task2") list.push_back(t.task2);
            else if (k == "banTask") list.push_back(t.reward);
            else if (k == "nrElTask") list.push_back(t.target);
            else list.push_back(t.type);
        }
        rec.set(key, std::move(list));
    }
}

std::vector<Task> generatedTasks(int level, eng::Random& random) {
    std::array<int, kCandidates.size()> order{};
    std::iota(order.begin(), order.end(), 0);
    suffleArray(order, random);
    // With a draw of 0.9, 2.7 rounds to k = 3; a draw of 0.1 gives 0.
    const int k = lobby::roundHalfUp(random.next() * 3);
    std::vector<Task> out;
    for (int i = 0; i < kTasksAdded; ++i) {
        const Candidate& c = kCandidates[static_cast<std::size_t>(order[static_cast<std::size_t>(i)])];
        const bool earn = std::string_view(c.type) == "Earn";
        // At level 11 with k = 2 an Earn task asks for 100 * 13 = 1300 and a customer task for 11
        // - 2 + 2 = 11.
        out.push_back(Task{c.task1, earn ? "" : " Customers", kReward,
                           earn ? 100 * (level + k) : level - 2 + k, c.type});
    }
    return out;
}

}  // namespace game::tasks
