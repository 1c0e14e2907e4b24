#include "game/reusables/minigames/minigameTable.hpp"

#include "game/reusables/minigames/scratchGameClass.hpp"
#include "game/reusables/minigames/spinGameClass.hpp"

namespace game {

namespace {
template <class Game>
std::unique_ptr<minigameClass> make(eng::Engine& engine, VarClass& vars, eng::DisplayObject& root) {
    return std::make_unique<Game>(engine, vars, root);
}
}  // namespace

const std::array<MinigameRow, kMenuGames>& menuGames() {
    static const std::array<MinigameRow, kMenuGames> kRows{{
        {"spin wheel", false, &make<spinGameClass>},
        {"scratch card", false, &make<scratchGameClass>},
        {"memory", true, nullptr},
        {"pawns", true, nullptr},
        {"catch", true, nullptr},
        {"hide-and-seek", true, nullptr},
    }};
    return kRows;
}

}  // namespace game
