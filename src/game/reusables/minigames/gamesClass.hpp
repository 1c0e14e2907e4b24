#pragma once
// The minigame menu (`popGames`): six game buttons and a close button, each acting once, on
// press. A game button makes its game into `_gameSelect`, says whether it charges the fee and
// sends `selectGames`; btX sends `closePop`. The opener starts the game and removes the menu.
#include <vector>

#include "engine/display/DisplayObject.hpp"
#include "engine/display/WeakRef.hpp"
#include "engine/event/EventDispatcher.hpp"
#include "game/reusables/playSoundB.hpp"

namespace eng {
class Clip;
class Engine;
}  // namespace eng

namespace game {

class VarClass;

inline constexpr const char* kSelectGames = "selectGames";

class gamesClass : public eng::DisplayObject {
public:
    gamesClass(eng::Engine& engine, VarClass& vars, eng::DisplayObject& root);

    [[nodiscard]] bool live() const { return !buttons_.empty(); }

private:
    void choose(int button);
    void close();

    eng::Engine& engine_;
    VarClass& vars_;
    eng::WeakRef<eng::DisplayObject> root_;
    eng::WeakRef<eng::Clip> pop_;
    std::vector<eng::ListenerToken> buttons_;
};

}  // namespace game
