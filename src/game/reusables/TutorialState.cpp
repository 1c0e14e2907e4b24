#include "game/reusables/TutorialState.hpp"

#include "engine/store/Record.hpp"
#include "game/reusables/SaveRead.hpp"

namespace game {

bool TutorialState::running() const {
    if (rec_ == nullptr || !readBool(*rec_, "_firstBol", false)) return false;
    // A step the tutorial never had (not a number, or out of its range) is a damaged record:
    // the player gets the game as it stands rather than a tutorial with no step to show.
    if (const nlohmann::json* stored = rec_->get("pasTutorial")) {
        const auto at = asInt(*stored);
        if (!at || *at < 0 || *at > kLastStep) return false;
    }
    return true;
}

int TutorialState::step() const { return rec_ != nullptr ? readInt(*rec_, "pasTutorial") : 0; }

void TutorialState::advance() {
    if (rec_ != nullptr) rec_->set("pasTutorial", step() + 1);
}

void TutorialState::abandon() {
    if (rec_ != nullptr) rec_->set("_firstBol", false);
}

bool TutorialState::live(Control) const {
    // Every control the tutorial holds back today stays off for the whole of it.
    return !running();
}

bool TutorialState::mayClose(PopUp) const { return !running(); }

std::optional<int> TutorialState::forcedWish() const {
    if (!running()) return std::nullopt;
    // The customers of the first and third steps want the stations those steps teach; the
    // others wish freely.
    switch (step()) {
        case 0: return 0;
        case 2: return 1;
        default: return std::nullopt;
    }
}

std::optional<int> TutorialState::forcedStation() const {
    if (!running()) return std::nullopt;
    return step() == 2 ? 1 : 0;
}

}  // namespace game
