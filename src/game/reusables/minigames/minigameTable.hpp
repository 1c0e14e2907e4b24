#pragma once
// One row per game of the minigame menu: its button, whether it charges the entry fee, and
// how it is made. A game not built yet has no maker, and its button stays inert.
#include <array>
#include <memory>
#include <string_view>

namespace eng {
class DisplayObject;
class Engine;
}  // namespace eng

namespace game {

class VarClass;
class minigameClass;

struct MinigameRow {
    using Maker = std::unique_ptr<minigameClass> (*)(eng::Engine&, VarClass&, eng::DisplayObject& root);
    const char* name;
    bool fee;  // the level games charge 200 coins
    Maker make;
};

inline constexpr int kMenuGames = 6;

// By menu button bt_0 … bt_5.
[[nodiscard]] const std::array<MinigameRow, kMenuGames>& menuGames();

// The name the player reads on the menu for a game object of that name ("catchGameClass" →
// "Catch"); empty for any other.
[[nodiscard]] std::string_view menuTitle(std::string_view gameName);

}  // namespace game
