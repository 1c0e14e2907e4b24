/*
 * Ties the menu to the games: a button's index picks a row, whose function builds the game, and a
 * second table turns a game object's name into its title.
 */
#include "game/reusables/minigames/minigameTable.hpp"

#include <utility>

#include "game/reusables/minigames/catchGameClass.hpp"
#include "game/reusables/minigames/hideAndseekGameClass.hpp"
#include "game/reusables/minigames/memoGameClass.hpp"
#include "game/reusables/minigames/pawnGameAs.hpp"
#include "game/reusables/minigames/scratchGameClass.hpp"
#include "game/reusables/minigames/spinGameClass.hpp"

namespace game {

namespace {
// Each instance has the same plain signature, so constructors of different classes fit one
// function pointer type in the table.
template <class Game>
std::unique_ptr<minigameClass> make(eng::Engine& engine, VarClass& vars, eng::DisplayObject& root) {
    return std::make_unique<Game>(engine, vars, root);
}
}  // namespace

const std::array<MinigameRow, kMenuGames>& menuGames() {
    // The row order is the button order, so moving a row changes which game a button opens.
    static const std::array<MinigameRow, kMenuGames> kRows{{
        {"spin wheel", false, &make<spinGameClass>},
        {"scratch card", false, &make<scratchGameClass>},
        {"memory", true, &make<memoGameClass>},
        {"pawns", true, &make<pawnGameAs>},
        {"catch", true, &make<catchGameClass>},
        {"hide-and-seek", true, &make<hideAndseekGameClass>},
    }};
    return kRows;
}

std::string_view menuTitle(std::string_view gameName) {
    // Keyed by the display name a game passes to its base, such as "pawnGameAs", not by the row
    // names above.
    static constexpr std::array<std::pair<std::string_view, std::string_view>, kMenuGames> kTitles{{
        {"spinGameClass", "Lucky Spin"},
        {"scratchGameClass", "Scratch"},
        {"memoGameClass", "Memory"},
        {"pawnGameAs", "Pawns"},
        {"catchGameClass", "Catch"},
        {"hideAndseekGameClass", "Hide & Seek"},
    }};
    for (const auto& [name, title] : kTitles)
        if (name == gameName) return title;
    return {};
}

}  // namespace game
