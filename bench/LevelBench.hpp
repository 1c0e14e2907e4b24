#pragma once
// What the station level benchmarks share: finding a level's parts by name, the process's
// memory, a first touch's cost and a pace that steps (and now and then draws) as the window
// loop does.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <deque>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "GameScreen.hpp"
#include "ScreenMeter.hpp"
#include "engine/display/DisplayObject.hpp"

namespace bench {

// The first element of that name under `from`, nearest first. Each serve builds a new level
// and lobby and each category a new list, so their parts are looked up, never kept.
inline eng::DisplayObject* deep(eng::DisplayObject* from, const std::string& name) {
    if (from == nullptr) return nullptr;
    std::deque<eng::DisplayObject*> open{from};
    while (!open.empty()) {
        eng::DisplayObject* o = open.front();
        open.pop_front();
        for (std::size_t i = 0; i < o->numChildren(); ++i) {
            eng::DisplayObject* c = o->childAt(i);
            if (c->name() == name) return c;
            open.push_back(c);
        }
    }
    return nullptr;
}

inline std::size_t elementsUnder(const eng::DisplayObject& o) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < o.numChildren(); ++i) n += 1 + elementsUnder(*o.childAt(i));
    return n;
}

inline double residentMiB() {
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// The first hit test at each point, which makes the hit masks of what it meets; the worst, in
// ms.
inline double firstTouchMaxMs(GameScreen& s, const std::vector<eng::Point>& points) {
    double worst = 0;
    for (const eng::Point& p : points) {
        const double t0 = threadCpuMs();
        benchmark::DoNotOptimize(s.stage().touchTargetAt(p));
        worst = std::max(worst, threadCpuMs() - t0);
    }
    return worst;
}

// Steps as the window loop does; draws every `drawEvery`th frame (0: never), so the raster
// cache sees what a player would see without the cost of drawing every frame.
struct Pace {
    GameScreen& s;
    int drawEvery = 0;
    std::uint64_t n = 0;
    // The main thread's CPU time in drawn frames: the drawn frames' total and the worst.
    double drawMs = 0, worstDrawMs = 0;

    void frame() {
        s.step();
        if (drawEvery > 0 && ++n % static_cast<std::uint64_t>(drawEvery) == 0) {
            const double t0 = threadCpuMs();
            s.draw();
            const double ms = threadCpuMs() - t0;
            drawMs += ms;
            worstDrawMs = std::max(worstDrawMs, ms);
        }
    }
    void run(double ms) {
        for (double t = 0; t < ms; t += eng::Stage::kFrameMs) frame();
    }
    bool waitFor(const std::function<bool()>& done, double ms) {
        for (double t = 0; t < ms; t += eng::Stage::kFrameMs) {
            if (done()) return true;
            frame();
        }
        return done();
    }
};

// From Done to the next lobby: waits for the share pop-up, taps its Continue and, on every
// second customer, closes the interstitial the lobby is paid behind, as a player would.
inline bool shareAndReturn(GameScreen& s, Pace& p, eng::DisplayObject* root, double shareWaitMs, int& adsClosed,
                           std::string& why) {
    if (!p.waitFor([&] { return deep(root, "popUpShare") != nullptr; }, shareWaitMs)) {
        why = "the share pop-up did not come";
        return false;
    }
    p.run(500);
    eng::DisplayObject* cont = deep(deep(root, "popUpShare"), "bt_cont");
    if (cont == nullptr) {
        why = "the share pop-up has no Continue";
        return false;
    }
    s.tap(*cont);
    const auto adClose = [&] { return deep(deep(&s.stage(), "interstitial"), "btClose"); };
    if (!p.waitFor([&] { return adClose() != nullptr || root->childByName("lobbyMc") != nullptr; }, 8000)) {
        why = "Continue did not build a lobby";
        return false;
    }
    if (adClose() != nullptr) {
        p.run(1000);
        s.tap(*adClose());
        ++adsClosed;
        if (!p.waitFor([&] { return root->childByName("lobbyMc") != nullptr; }, 8000)) {
            why = "no lobby after the interstitial";
            return false;
        }
    }
    return true;
}

}  // namespace bench
