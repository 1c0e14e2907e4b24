#pragma once
// The coin rain: 30 coins fall from shuffled lanes across the stage, a tenth of a second apart,
// and `finalAnimWin` bubbles when the last has landed (4.4 s). Its owner removes it.
#include <vector>

#include "engine/display/DisplayObject.hpp"
#include "engine/time/TimeRunner.hpp"

namespace eng {
class Engine;
}

namespace game {

class animWinClass : public eng::DisplayObject {
public:
    static constexpr const char* kFinalAnimWin = "finalAnimWin";
    static constexpr double kTopY = -20;
    static constexpr double kBottomY = 700;
    static constexpr double kFallS = 1.5;
    static constexpr double kSpacingS = 0.1;

    explicit animWinClass(eng::Engine& engine);

    [[nodiscard]] int landed() const { return landed_; }

private:
    int landed_ = 0;
    std::vector<eng::TaskToken> falls_;
};

}  // namespace game
