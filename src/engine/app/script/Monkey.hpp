#pragma once
// The events of a random-event run (`boutique --headless --monkey EVENTS --seed N`): each one a
// driver command line, so that the run's replay is an ordinary script. The generator knows no
// rule of the game; it is shown the buttons on screen and the fingers it has down.
#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Geometry.hpp"

namespace eng::script {

struct MonkeyView {
    std::vector<Point> buttons;  // centres of shown, touchable buttons on the stage
    std::vector<Point> guided;   // those of the buttons the program says a player would tap now
    bool exited = false;         // the game has exited by itself: only a restart may follow
    Rect stage;                  // where a tap lands on the stage
};

// A URL with this in it is one only a hostile answer names: the run fails when the game opens
// or loads one.
inline constexpr const char* kHostileMarker = "hostile";

// The promotion server's answers a run can pick (`good`, `malformed`, `hostile`), written into
// `dir`: the interstitial's rule and picture and the more-games list with its icons, as the
// server at `promoBase` would send them. False when the folder cannot be written.
bool writeMonkeyAnswers(const std::filesystem::path& dir, const std::string& promoBase);

class MonkeyEvents {
public:
    // Record profiles, one per seed in turn.
    static constexpr std::uint64_t kProfiles = 9;

    // `answers` is the folder of writeMonkeyAnswers, as the replay names it.
    MonkeyEvents(std::uint64_t seed, std::string answers)
        : random_(seed ^ 0x6d6f6e6b6579ULL), answers_(std::move(answers)) {}

    // The lines that set up the run's records before the game starts (a profile by seed).
    [[nodiscard]] std::vector<std::string> profile(std::uint64_t seed, std::int64_t nowMs) const;
    // The lines right after the start, before the first event (a profile's server answers).
    [[nodiscard]] std::vector<std::string> opening(std::uint64_t seed) const;
    // The next event; `needsFrameView` is set when the caller must fill `view.buttons` first.
    [[nodiscard]] std::string next(const MonkeyView& view);
    // Whether the next event wants the buttons (a tap on one): decided ahead, so that the
    // caller walks the display tree only when it is needed.
    [[nodiscard]] bool wantsButtons();
    // Whether, of those, it wants the guided ones too (asked after wantsButtons).
    [[nodiscard]] bool wantsGuide() const { return guide_; }

private:
    double uniform() { return std::uniform_real_distribution<double>(0, 1)(random_); }
    int between(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random_); }
    [[nodiscard]] std::string point(const Rect& stage, bool anywhere);
    [[nodiscard]] std::string waitLine();
    [[nodiscard]] std::string netLine();

    std::mt19937_64 random_;
    std::string answers_;
    std::vector<std::string> burst_;  // lines still to come of a burst
    bool tapButton_ = false;
    bool guide_ = false;
};

}  // namespace eng::script
