#pragma once
// The memory game (`memoryGame`): four card tables of 6 to 12 cards, each hiding pairs, cleared
// within one minute. A card turns when its cover is pressed; two alike stay up, two unlike turn
// back after a moment, with every card and the close button inert meanwhile.
#include <array>
#include <vector>

#include "game/reusables/minigames/levelGameClass.hpp"
#include "game/reusables/minigames/memoGameRules.hpp"

namespace game {

class memoGameClass : public levelGameClass {
public:
    memoGameClass(eng::Engine& engine, VarClass& vars, eng::DisplayObject& root);

    // What tests look at: the picture of every card of the deal, in card order from 0.
    [[nodiscard]] std::vector<int> pictures() const;
    [[nodiscard]] int pairsFound() const { return pairs_; }

private:
    struct Card {
        eng::WeakRef<eng::Clip> face;
        eng::WeakRef<eng::Clip> cover;
        int picture = 1;
        bool matched = false;
        bool up = false;  // its face is fully up
    };

    void startLevel(int level) override;
    void stopControls() override;
    void startMemoryGame();
    void setLive(bool live);
    void onCover(std::size_t k);
    void faceUp(std::size_t k);
    void compare();
    void turnBack();
    void coversBack();
    void flip(eng::Clip* clip, double to, std::function<void()> done);

    std::array<int, memo::kPictures> pictureOrder_{1, 2, 3, 4, 5, 6, 7, 8};
    std::vector<Card> cards_;
    std::vector<std::size_t> turned_;
    std::vector<eng::ListenerToken> covers_;
    int pairs_ = 0;
    int pending_ = 0;  // flips of a turn-back still under way
    bool live_ = false;
};

}  // namespace game
