#include "engine/app/script/Monkey.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/display/Stage.hpp"

namespace eng::script {

namespace {

std::string num(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", v);
    return buf;
}

constexpr std::int64_t kSecond = 1000;
constexpr std::int64_t kYear = 365LL * 24 * 3600 * kSecond;

}  // namespace

std::vector<std::string> MonkeyEvents::profile(std::uint64_t seed, std::int64_t nowMs) const {
    const double nowSec = static_cast<double>(nowMs) / 1000.0;
    switch (seed % 6) {
        case 0: return {};  // fresh
        case 1:             // mid-game
            return {"set record introDressup bolIntro true", "set record GuestDressup _firstBol false",
                    "set record GuestDressup punctaj 4200", "set record GuestDressup xp 350",
                    "set record GuestDressup level 3"};
        case 2:  // rich
            return {"set record introDressup bolIntro true", "set record GuestDressup _firstBol false",
                    "set record GuestDressup punctaj 2000000000"};
        case 3:  // no hearts, the countdown under way
            return {"set record introDressup bolIntro true", "set record GuestDressup _firstBol false",
                    "set record GuestDressup lifes 0", "set record GuestDressup bolLifes false",
                    "set record GuestDressup _timpLifeSec " + num(nowSec - 125)};
        case 4:  // hostile values
            return {"set record introDressup bolIntro true", "set record GuestDressup _firstBol false",
                    "set record GuestDressup lifes 99", "set record GuestDressup punctaj 1e300",
                    "set record GuestDressup levelStation [9, \"x\", null, -4, 2.7]",
                    "set record GuestDressup _timpLifeSec \"soon\""};
        default:  // a heart countdown stamped years ahead
            return {"set record introDressup bolIntro true", "set record GuestDressup _firstBol false",
                    "set record GuestDressup lifes 1", "set record GuestDressup bolLifes false",
                    "set record GuestDressup _timpLifeSec " + num(nowSec + 3.0 * 365 * 86400)};
    }
}

bool MonkeyEvents::wantsButtons() {
    tapButton_ = burst_.empty() && uniform() < 0.35;
    return tapButton_;
}

std::string MonkeyEvents::point(const Rect& stage, bool anywhere) {
    // Fingers may start or end just off the stage; a tap lands on it.
    const double margin = anywhere ? 20 : 0;
    const double x = stage.x - margin + uniform() * (stage.w + 2 * margin);
    const double y = stage.y - margin + uniform() * (stage.h + 2 * margin);
    return num(std::clamp(x, stage.x - margin, stage.right() + margin - 0.1)) + " " +
           num(std::clamp(y, stage.y - margin, stage.bottom() + margin - 0.1));
}

std::string MonkeyEvents::waitLine() {
    // Mostly a frame to a few seconds; now and then minutes, up to half an hour.
    const double r = uniform();
    std::int64_t ms = 0;
    if (r < 0.55) ms = between(1, 60);
    else if (r < 0.93) ms = between(60, 3000);
    else if (r < 0.995) ms = between(3000, 60000);
    else ms = between(60000, 1800000);
    return "wait " + std::to_string(ms);
}

std::string MonkeyEvents::next(const MonkeyView& view) {
    if (view.exited) {
        burst_.clear();
        return "restart";
    }
    if (!burst_.empty()) {
        std::string line = burst_.back();
        burst_.pop_back();
        return line;
    }
    if (tapButton_ && !view.buttons.empty()) {
        tapButton_ = false;
        const Point p = view.buttons[static_cast<std::size_t>(between(0, static_cast<int>(view.buttons.size()) - 1))];
        return "tapxy " + num(p.x) + " " + num(p.y);
    }
    const double r = uniform();
    if (r < 0.30) return waitLine();
    if (r < 0.40) return "tapxy " + point(view.stage, false);
    if (r < 0.46)
        return "drag " + point(view.stage, true) + " " + point(view.stage, true) + " " +
               std::to_string(between(20, 800));
    if (r < 0.58) {
        // Up to five fingers, out of order, ups and moves of fingers not down among them.
        static constexpr const char* kPhases[] = {"down", "move", "up"};
        return "touch " + std::to_string(between(1, 5)) + " " + kPhases[between(0, 2)] + " " + point(view.stage, true);
    }
    if (r < 0.63) {
        const int n = between(1, 5);
        for (int i = 1; i < n; ++i) burst_.push_back(i % 2 ? waitLine() : "key back");
        return "key back";
    }
    if (r < 0.67) {
        const int n = between(1, 6);
        for (int i = 1; i < n; ++i) burst_.push_back(i % 2 ? "app foreground" : "app background");
        return "app background";
    }
    if (r < 0.72) {
        // Seconds to years, either way.
        const double magnitude = std::pow(10.0, uniform() * std::log10(10.0 * static_cast<double>(kYear) / static_cast<double>(kSecond)));
        const auto ms = static_cast<std::int64_t>(magnitude) * kSecond;
        return "clock jump " + std::to_string(uniform() < 0.7 ? ms : -ms);
    }
    if (r < 0.77) {
        static constexpr const char* kAds[] = {"ads video ready", "ads video none", "ads next complete",
                                               "ads next close", "ads next error", "ads interstitial ready",
                                               "ads interstitial none"};
        return kAds[between(0, 6)];
    }
    if (r < 0.80) {
        const double u = uniform();
        if (u < 0.3) return "accel nan 0 -1";
        if (u < 0.4) return "accel inf -inf 0";
        if (u < 0.5) return "accel 9 0 0";
        return "accel " + num(uniform() * 2 - 1) + " " + num(uniform() * 2 - 1) + " -1";
    }
    if (r < 0.81) return "net fail promo:";
    if (r < 0.815) return "restart";
    return waitLine();
}

}  // namespace eng::script
