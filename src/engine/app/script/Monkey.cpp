#include "engine/app/script/Monkey.hpp"

#include <algorithm>
#include <cmath>
#include <array>
#include <cstdio>
#include <fstream>

#include "engine/display/Stage.hpp"
#include "engine/render/PngWriter.hpp"

namespace eng::script {

namespace {

std::string num(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", v);
    return buf;
}

// A tap on a button's centre, written at the line's one decimal: rounding may not carry a
// centre just inside the stage's edge onto it (599.96 is on the stage, "600.0" is not), or
// the replay's tap is refused as off the stage.
std::string tapOn(Point p, const Rect& stage) {
    const auto inside = [](double v, double lo, double hi) {
        double r = std::round(v * 10) / 10;
        if (r >= hi) r = std::floor(v * 10) / 10;
        return std::clamp(r, lo, hi - 0.1);
    };
    return "tapxy " + num(inside(p.x, stage.x, stage.right())) + " " + num(inside(p.y, stage.y, stage.bottom()));
}

constexpr std::int64_t kSecond = 1000;
constexpr std::int64_t kYear = 365LL * 24 * 3600 * kSecond;

bool writeFile(const std::filesystem::path& file, const std::string& bytes) {
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
    return static_cast<bool>(out);
}

bool writePicture(const std::filesystem::path& file, int w, int h) {
    Image img = Image::blank(w, h);
    for (std::size_t i = 0; i < img.rgba.size(); i += 4) {
        img.rgba[i] = 232;
        img.rgba[i + 1] = 93;
        img.rgba[i + 2] = 154;
        img.rgba[i + 3] = 255;
    }
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    return writePng(img, file);
}

std::string moreGamesList(const std::vector<std::array<std::string, 3>>& entries) {
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<data><GAME>\n";
    int n = 1;
    for (const auto& [name, link, icon] : entries) {
        const std::string tag = n <= 5 ? "PROMO" + std::to_string(n) : "PROMO";
        xml += "<" + tag + "><name>" + name + "</name><link>" + link + "</link><icon>" + icon + "</icon></" + tag + ">\n";
        ++n;
    }
    return xml + "</GAME></data>\n";
}

constexpr const char* kRule = "prize/promoExit.xml";
constexpr const char* kPicture = "prize/interstitiala.png";
constexpr const char* kList = "moreGamesAndroid/vorn/moreGames.xml";

}  // namespace

bool writeMonkeyAnswers(const std::filesystem::path& dir, const std::string& promoBase) {
    const std::string store = "https://play.google.com/store/apps/details?id=com.boutiquehall.";
    const std::string icons = promoBase + "moreGamesAndroid/vorn/";
    bool ok = true;
    // Good: what the server sends on a normal day.
    const auto good = dir / "good";
    ok &= writeFile(good / kRule, "<?xml version=\"1.0\"?>\n<promo><GAME><INTER><app>1</app><link>" + store +
                                      "sister</link><appID>air.com.boutiquehall.sister</appID></INTER></GAME></promo>\n");
    ok &= writePicture(good / kPicture, 600, 400);
    ok &= writePicture(good / "moreGamesAndroid/vorn/icon.png", 96, 96);
    ok &= writeFile(good / kList, moreGamesList({{"Tiara Tower", store + "one", icons + "icon.png"},
                                                 {"Salon Street", store + "two", icons + "icon.png"},
                                                 {"Gown Garden", store + "three", ""},
                                                 {"Heel Hill", store + "four", icons + "missing.png"},
                                                 {"Ring Road", store + "five", icons + "icon.png"},
                                                 {"Banner Bay", store + "six", icons + "icon.png"}}));
    // Malformed: cut short, nested past every cap, not a picture, a picture claiming a
    // size no screen has.
    const auto bad = dir / "malformed";
    ok &= writeFile(bad / kRule, "<?xml version=\"1.0\"?>\n<promo><GAME><INTER><app>1</app><link>" + store);
    std::string png = "\x89PNG\r\n\x1a\n";
    // IHDR: 13 bytes of 2^31-1 by 2^31-1, RGBA, then a CRC that does not match.
    png += std::string("\0\0\0\x0dIHDR\x7f\xff\xff\xff\x7f\xff\xff\xff\x08\x06\0\0\0\xde\xad\xbe\xef", 25);
    png += std::string(64, '\xee');
    ok &= writeFile(bad / kPicture, png);
    ok &= writeFile(bad / "moreGamesAndroid/vorn/icon.png", "GIF89a not a png at all");
    std::string deep = "<data><GAME>";
    for (int i = 0; i < 5000; ++i) deep += "<PROMO1>";
    ok &= writeFile(bad / kList, deep + "<name>\xff\xfe\xc3</name>");
    // Hostile: every link and icon somewhere it may not lead, each carrying the marker.
    const std::string m = kHostileMarker;
    const auto evil = dir / "hostile";
    ok &= writeFile(evil / kRule, "<?xml version=\"1.0\"?>\n<promo><GAME><INTER><app>1</app><link>https://play.google.com:8443/" +
                                      m + "</link><appID>air.com." + m + "</appID></INTER></GAME></promo>\n");
    ok &= writePicture(evil / kPicture, 600, 400);
    ok &= writeFile(evil / kList,
                    moreGamesList({{"Bad\x01Name\x1b[31m", "javascript:alert(1)//" + m, "https://" + m + ".example/icon.png"},
                                   {"Sub", "https://" + m + ".play.google.com/store", "http://promo.boutiquehall.example/" + m + ".png"},
                                   {"Crlf", "https://play.google.com/%0d%0aSet-Cookie:" + m, "https://promo.boutiquehall.example." + m + ".example/i.png"},
                                   {"Puny", "https://xn--" + m + "-9ta.com/", "https://127.0.0.1/" + m + ".png"},
                                   {"User", "https://" + m + "@play.google.com/", "https://user:" + m + "@promo.boutiquehall.example/i.png"},
                                   {"Long", "https://play.google.com/" + m + std::string(3000, 'a'), "//" + m + ".example/i.png"}}));
    return ok;
}

std::vector<std::string> MonkeyEvents::profile(std::uint64_t seed, std::int64_t nowMs) const {
    const double nowSec = static_cast<double>(nowMs) / 1000.0;
    // A record without coins counts as a new player's (the tutorial and 920 coins), so every
    // profile but the fresh one sets them.
    const std::vector<std::string> played = {"set record introDressup bolIntro true",
                                             "set record GuestDressup _firstBol false"};
    const auto with = [&](std::initializer_list<std::string> more) {
        std::vector<std::string> out = played;
        out.insert(out.end(), more);
        return out;
    };
    switch (seed % kProfiles) {
        case 0: return {};  // fresh: the intro, then the tutorial
        case 1:             // mid-game, two stations open, the bar full (its level-up asks for a rating)
            return with({"set record GuestDressup punctaj 4200", "set record GuestDressup xp 350",
                         "set record GuestDressup level 2", "set record GuestDressup pasTutorial 4",
                         "set record GuestDressup levelStation [1, 1, 0, 1, 0]",
                         "set record GuestDressup upgradeStation [1, 1, 0, 1, 0]",
                         "set record GuestDressup firstStatie [1, 1, 1, 1, 1]",
                         "set record GuestDressup _arrTimp [[0, 0], [0, 0], [0, 0], [0, 0], [0, 0]]"});
        case 2:  // rich, every station open
            return with({"set record GuestDressup punctaj 2000000000", "set record GuestDressup pasTutorial 4",
                         "set record GuestDressup level 12",
                         "set record GuestDressup levelStation [2, 1, 1, 1, 1]",
                         "set record GuestDressup upgradeStation [2, 1, 1, 1, 1]",
                         "set record GuestDressup blockS [0, 0, 0, 0, 0]",
                         "set record GuestDressup firstStatie [1, 1, 1, 1, 1]",
                         "set record GuestDressup _arrTimp [[0, 0], [0, 0], [0, 0], [0, 0], [0, 0]]"});
        case 3:  // no hearts, the countdown under way
            return with({"set record GuestDressup punctaj 1500", "set record GuestDressup pasTutorial 4",
                         "set record GuestDressup lifes 0", "set record GuestDressup bolLifes false",
                         "set record GuestDressup _timpLifeSec " + num(nowSec - 125)});
        case 4:  // hostile values
            return with({"set record GuestDressup lifes 99", "set record GuestDressup punctaj 1e300",
                         "set record GuestDressup levelStation [9, \"x\", null, -4, 2.7]",
                         "set record GuestDressup _timpLifeSec \"soon\""});
        case 5:  // a heart countdown stamped years ahead
            return with({"set record GuestDressup punctaj 1500", "set record GuestDressup pasTutorial 4",
                         "set record GuestDressup lifes 1", "set record GuestDressup bolLifes false",
                         "set record GuestDressup _timpLifeSec " + num(nowSec + 3.0 * 365 * 86400)});
        case 6:  // one serve short of level 2 (and its promotion, served well: see opening)
            return with({"set record GuestDressup punctaj 920", "set record GuestDressup xp 94",
                         "set record GuestDressup level 1", "set record GuestDressup pasTutorial 4"});
        case 7:  // a construction under way, 20 s from its end
            return with({"set record GuestDressup punctaj 3000", "set record GuestDressup pasTutorial 4",
                         "set record GuestDressup levelStation [1, 0, 0, 0, 0]",
                         "set record GuestDressup upgradeStation [1, 0, 0, 1, 0]",
                         "set record GuestDressup blockS [0, 0, 0, 1, 0]",
                         "set record GuestDressup _arrTimp [[0, 0], [0, 0], [0, 0], [0, 20], [0, 0]]",
                         "set record GuestDressup _arrTimpTel [0, 0, 0, " + std::to_string(nowMs - 580 * kSecond) + ", 0]",
                         "set record GuestDressup _bolUpgrade true"});
        default:  // damaged: the save cut short, so its copy (one change older) is read
            return with({"set record GuestDressup punctaj 5000", "set record GuestDressup pasTutorial 4",
                         "set record GuestDressup punctaj 6000", "damage record GuestDressup",
                         "damage record introDressup"});
    }
}

std::vector<std::string> MonkeyEvents::opening(std::uint64_t seed) const {
    // The level-up a serve short of level 2 brings opens the promotion, once a run: the server
    // answers it well from the start, so that its picture is shown at least that once.
    if (seed % kProfiles == 6) return {"net serve promo: " + answers_ + "/good"};
    return {};
}

bool MonkeyEvents::wantsButtons() {
    // Three in ten events tap where the program's guide points (its level's Done, the
    // station a customer asks for, the level's own controls): blind taps alone seldom get a
    // level finished between two exits, and the screens behind a finished level stay unseen.
    const double r = burst_.empty() ? uniform() : 1.0;
    guide_ = r < 0.30;
    tapButton_ = r < 0.50;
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
    // Mostly a frame to a few seconds; now and then up to a minute, rarely up to half an hour.
    // Every frame of a wait is run, so the long ones cost the most: this mix gives a million
    // events some 200 hours of game time, well past the 72 a run must cover.
    const double r = uniform();
    std::int64_t ms = 0;
    if (r < 0.55) ms = between(1, 60);
    else if (r < 0.969) ms = between(60, 3000);
    else if (r < 0.999) ms = between(3000, 60000);
    else ms = between(60000, 1800000);
    return "wait " + std::to_string(ms);
}

std::string MonkeyEvents::netLine() {
    // What the promotion server answers from now on: a good answer, one that breaks every
    // rule of its format, one that points anywhere but where it may, no answer, or late.
    const double u = uniform();
    if (u < 0.30) return "net serve promo: " + answers_ + "/good";
    if (u < 0.50) return "net serve promo: " + answers_ + "/malformed";
    if (u < 0.70) return "net serve promo: " + answers_ + "/hostile";
    if (u < 0.85) return "net fail promo:";
    return "net delay promo: " + std::to_string(u < 0.9 ? 0 : between(100, 20000));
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
    if (guide_ && !view.guided.empty()) {
        guide_ = false;
        tapButton_ = false;
        const Point p = view.guided[static_cast<std::size_t>(between(0, static_cast<int>(view.guided.size()) - 1))];
        return tapOn(p, view.stage);
    }
    guide_ = false;
    if (tapButton_ && !view.buttons.empty()) {
        tapButton_ = false;
        // Half the time one of the front-most few: a pop-up's buttons come last, and a run
        // that answers what is asked gets further into the game.
        const int n = static_cast<int>(view.buttons.size());
        const int from = uniform() < 0.5 ? std::max(0, n - 6) : 0;
        const Point p = view.buttons[static_cast<std::size_t>(between(from, n - 1))];
        return tapOn(p, view.stage);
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
    if (r < 0.81) return netLine();
    if (r < 0.812) return "restart";
    return waitLine();
}

}  // namespace eng::script
