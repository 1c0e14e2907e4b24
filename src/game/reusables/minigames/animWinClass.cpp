/*
 * Drops one coin per shuffled lane, each with its own delayed tween, and counts the landings to
 * announce the end. Touch is off for the whole layer, so the rain doesn't take input from what
 * lies below.
 */
#include "game/reusables/minigames/animWinClass.hpp"

#include "engine/app/Engine.hpp"
#include "game/reusables/minigames/minigameClass.hpp"
#include "engine/library/Clip.hpp"
#include "game/reusables/minigames/minigameRules.hpp"
#include "game/reusables/suffleArrayClass.hpp"

namespace game {

animWinClass::animWinClass(eng::Engine& engine) : eng::DisplayObject("animWin") {
    setTouchEnabled(false);
    setChildrenTouchEnabled(false);
    loadMinigameArt(engine);
    auto lanes = minigames::rainLanes();
    // Where the coins fall is only for the eye: it takes nothing from the game's draws.
    suffleArray(lanes, engine.visualRandom());
    falls_.reserve(lanes.size());
    for (std::size_t i = 0; i < lanes.size(); ++i) {
        auto coin = engine.library().create("banMc", "banMc");
        coin->setPosition(lanes[i], kTopY);
        eng::Tween fall;
        fall.durationS = kFallS;
        fall.delayS = kSpacingS * static_cast<double>(i);
        // The first coin starts at once and the thirtieth after 2.9 s; with a fall of 1.5 s it
        // lands at 4.4 s.
        fall.easing = eng::Easing::QuadOut;
        fall.to = {{eng::TweenProp::Y, kBottomY}};
        // The event depends on landed_ reaching kRainCoins exactly, so rainLanes must supply that
        // many lanes.
        fall.onComplete = [this] {
            if (++landed_ == minigames::kRainCoins) dispatch(kFinalAnimWin, true);
        };
        falls_.push_back(engine.time().animate(*coin, std::move(fall)));
        addChild(std::move(coin));
    }
}

}  // namespace game
