#pragma once
// The frame of the four level games (memory, pawns, catch, hide-and-seek): four levels played in
// order, their marks, a 60 s countdown or three lives for the whole game, the win pop-up paying
// the levels won, and the close button. A game gives its own levels and controls through the
// two hooks; the frame decides when the game is won, lost or left.
#include <array>

#include "engine/display/WeakRef.hpp"
#include "engine/library/Clip.hpp"
#include "game/reusables/minigames/minigameClass.hpp"

namespace game {

class levelGameClass : public minigameClass {
public:
    static constexpr int kLevels = 4;
    static constexpr int kLives = 3;

    struct Rules {
        const char* clip = "";
        std::array<int, kLevels> prizes{};
        bool countdown = true;       // else lives
        const char* lostSound = "sad_face";
        bool closeAtStart = true;    // else the game makes btX live when the player can act
    };

    void startGame() override;

    // What tests look at.
    [[nodiscard]] int level() const { return level_; }
    [[nodiscard]] int marked() const { return marked_; }
    [[nodiscard]] int lives() const { return lives_; }
    [[nodiscard]] bool lost() const { return lost_; }
    // The game is ending (lost, its last level won, or gone): whatever completes now does
    // nothing of the game's, so nothing is re-enabled or won twice.
    [[nodiscard]] bool ending() const { return lost_ || finishing_ || over(); }
    [[nodiscard]] bool closeLive() const { return closeLive_ && !ending(); }

protected:
    // Only stores the root and writes the prizes into `_arrBani`: nothing shows before startGame().
    levelGameClass(eng::Engine& engine, VarClass& vars, eng::DisplayObject& root, std::string name, Rules rules);

    // Level 0 … 3 starts (the game sets up its board).
    virtual void startLevel(int level) = 0;
    // The game's own controls go inert and its own timers stop.
    virtual void stopControls() = 0;

    // The game reports: the level under way is won, or a life is lost.
    void levelWon();
    void loseLife();

    [[nodiscard]] eng::Clip* gameClip() const { return clip_.get(); }
    // A named child of the game's screen; null when the art lacks it.
    [[nodiscard]] eng::Clip* part(const std::string& name) const;
    // btX takes presses (with the hand) or is inert; it never is once the game is ending.
    void setCloseLive(bool live);
    void stopAll() override;

private:
    void onTick(int t);
    void gameLost();
    void openLevelWin();
    void removeClip();
    void onClose();

    Rules rules_;
    eng::WeakRef<eng::Clip> clip_;
    int level_ = 0;
    int marked_ = 0;
    int lives_ = kLives;
    bool lost_ = false;
    bool finishing_ = false;
    bool closeLive_ = false;
    eng::TaskToken countdown_;
    eng::ListenerToken close_;
};

}  // namespace game
