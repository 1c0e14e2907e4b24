#pragma once
// The tables a save record starts from: the task list, the decoration and item price tables,
// and every key's default value.
#include <array>
#include <cstddef>
#include <string_view>

#include <nlohmann/json.hpp>

namespace game {

// Price markers of the price tables, besides a price in coins.
inline constexpr std::string_view kOwned = "owned";
inline constexpr std::string_view kVideo = "video";

// One row of the five parallel task lists (`task1`, `task2`, `banTask`, `nrElTask`,
// `arrTipTask`). The blanks at the ends of the texts belong to them: the shown text is glued
// from the pieces.
struct TaskRow {
    std::string_view task1;
    std::string_view task2;
    int banTask;
    int nrElTask;
    std::string_view arrTipTask;
};
inline constexpr std::size_t kDefaultTaskCount = 45;
[[nodiscard]] const std::array<TaskRow, kDefaultTaskCount>& defaultTaskRows();
// One of the five task lists by its record key; null for any other key.
[[nodiscard]] nlohmann::json defaultTaskList(std::string_view key);

// `_arrPretDec`: eight lists, by decoration kind.
[[nodiscard]] nlohmann::json defaultArrPretDec();

// `_arrPretItems`: groups by station index, then item lists, then items.
inline constexpr int kItemGroupCount = 5;
// 0 for a group outside 0-4.
[[nodiscard]] int itemListCount(int group);
// 0 for a list the table does not have.
[[nodiscard]] int itemListLength(int group, int list);
// Entry `index` of a list as a new record gets it: "owned", "video" or a price. Null outside
// the table.
[[nodiscard]] nlohmann::json defaultItemEntry(int group, int list, int index);
// Entry `index` (from half the list's length on) of a Dressup list appended to an older
// record. Its video marks are not those of a new record for every list.
[[nodiscard]] nlohmann::json dressupExtensionEntry(int list, int index);
[[nodiscard]] nlohmann::json defaultItemList(int group, int list);
[[nodiscard]] nlohmann::json defaultArrPretItems();

// The value a save-record key takes when it is filled in, or nullptr for a key with none fixed:
// `day` (today's day, which the caller knows), `_timpLifeSec` and `_timpLifeMin` (absent until
// a heart is spent), and any key the record does not use.
[[nodiscard]] const nlohmann::json* saveDefault(std::string_view key);

}  // namespace game
