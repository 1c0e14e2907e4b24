#pragma once
// The shop's bookkeeping after a good was bought: it counts the good for the current task when
// the task asks for exactly that, and otherwise drops the tasks the good has made impossible or
// pointless (a station task for a station bought, an item task when hardly any items are left).
// Every purchase goes through here, so the bookkeeping has one entry point whatever screen sold
// the good. Task rows are removed from all five lists together; `nrTask` is left alone, so the
// next row moves into the released window.
#include <span>
#include <string_view>

namespace eng {
class Record;
}

namespace game {

class VarClass;

enum class ShopKind : int { Decoration = 0, Station = 1, StationItem = 2 };

// `station` is the decoration kind or the station; `index` the good within its page.
void verifyElemShop(VarClass& vars, ShopKind kind, int station, int index);
void verifyElemShop(eng::Record& rec, ShopKind kind, int station, int index);

// The task types a good counts for; empty for a kind or index outside the tables.
[[nodiscard]] std::span<const std::string_view> matchingTaskTypes(ShopKind kind, int station);

// Items of a station not yet owned, over all its groups (video items count as not owned).
[[nodiscard]] int itemsLeft(const eng::Record& rec, int station);

}  // namespace game
