#pragma once
// The five stations of the boutique, one row each: everything the lobby, the launch, the level
// flow, the share pop-up and the shop need to know of a station, read from here and nowhere
// else. A station level joins the game with its row and its class.
#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "engine/core/Geometry.hpp"

namespace eng {
class Clip;
class DisplayObject;
class Engine;
}  // namespace eng

namespace game {

class VarClass;

inline constexpr int kStationCount = 5;

// The game root's controls as a level of the station wants them.
struct LevelLaunch {
    double doneX = 95;
    std::optional<eng::Point> soundButton;  // none: it stays where the lobby had it
};

// The level for a served customer of look `client` (1-5), hung on the game root `mcRoot`.
using LevelFactory = std::unique_ptr<eng::DisplayObject> (*)(eng::Engine& engine, VarClass& vars,
                                                             eng::Clip& mcRoot, int client);
// Puts the station's outfit record on the share pop-up's model.
using OutfitShower = void (*)(eng::Clip& sharePop, const VarClass& vars, int client);

// The three moods, in their icon order (happy, meh, sad).
struct StationRewards {
    std::array<std::array<int, 3>, 5> coins;  // by station level 1-5, then mood
    std::array<int, 3> xp;                    // by mood
};

struct StationRow {
    int index = 0;
    std::string_view kind;       // "Dressup": the name the task lists count customers by
    std::string_view hallName;   // its element in the hall
    eng::Point hallPoint;        // what its view keeps at the screen centre
    LevelLaunch launch;
    int shareCode = 1;           // the share pop-up's state for its outfit
    LevelFactory makeLevel = nullptr;  // none: the game has no level for it yet
    OutfitShower showOutfit = nullptr;
    int bonusThreshold = 0;      // a bonus starts when round(r * 99) is below it
    bool graded = false;         // the level grades the outfit; the mood comes from the grade
    bool bonusSkippedInTutorial = false;
    int itemGroup = 0;           // its group of item lists in `_arrPretItems`
    std::array<int, 5> levelPrices{};  // what the shop asks for levels 1-5 (`_arrPretStatii`)
    const StationRewards* rewards = nullptr;
};

[[nodiscard]] std::span<const StationRow, kStationCount> stationTable();
// By station index, held within 0-4.
[[nodiscard]] const StationRow& stationRow(int station);
// The row whose share code this is, or nullptr.
[[nodiscard]] const StationRow* stationByShareCode(int shareCode);

}  // namespace game
