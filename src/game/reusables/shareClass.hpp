#pragma once
#include "engine/event/EventDispatcher.hpp"
#include "engine/library/Clip.hpp"
#include "game/reusables/PopUpButtons.hpp"

namespace eng {
class Engine;
}

namespace game {

class VarClass;

// The share pop-up's title, by the mood the level's notes will pay on return; a level without
// notes says the happy one, as its mood is drawn only back in the lobby.
[[nodiscard]] const char* shareTitle(const VarClass& vars, int level);

// `popUpShare`, which closes every station level: the finished outfit from the level's outfit
// record, a rewarded video for 100 coins, and Continue (`closePop`). Watch is live only when a
// video is ready at the moment the buttons are enabled; since the advertising service has
// nothing ready right after any outcome, one pop-up pays at most once.
class shareClass : public eng::Clip {
public:
    static constexpr int kVideoBonus = 100;

    // `level` is the share code (1 Dressup ... 5 Wedding); `client` the customer's look.
    shareClass(eng::Engine& engine, VarClass& vars, int level, int client);

private:
    void showOutfit(int client);
    void showTitle();
    void enable();
    void onWatch();
    void finishVideo();

    eng::Engine& engine_;
    VarClass& vars_;
    int _level;
    PopUpButtons buttons_{*this, PopUpButtons::Look::Faded};
};

}  // namespace game
