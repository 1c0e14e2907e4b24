// Station constructions: a bought level builds for ten minutes of real time, shown by a bar and
// a builder on the station. One shared 1000 ms countdown serves every station; it outlives the
// lobby that started it and writes to the hall only while the lobby is shown.
#include <algorithm>

#include "engine/app/Engine.hpp"
#include "engine/display/TextField.hpp"
#include "engine/library/Clip.hpp"
#include "engine/store/Record.hpp"
#include "game/reusables/DisplayHelpers.hpp"
#include "game/reusables/SaveDefaults.hpp"
#include "game/reusables/SaveRead.hpp"
#include "game/reusables/TutorialState.hpp"
#include "game/reusables/VarClass.hpp"
#include "game/reusables/shopClass.hpp"
#include "game/specialized/DressupGame.hpp"
#include "game/specialized/DressupGameShop.hpp"

namespace game {

namespace {

using nlohmann::json;
using construction::Countdown;

constexpr double kTickMs = 1000;
// The bar's visible window in the track's own coordinates: 180 wide, and 18 high around y 0 (from
// -9 to 9).
constexpr eng::Rect kTrackClip{0, -9, 180, 18};

// Where each station's builder stands on it.
constexpr std::array<eng::Point, 5> kBuilderAt{{{-85, 80}, {-85, 80}, {-125, 45}, {-65, 75}, {-65, 75}}};

// Null when the hall has no such station: the index lies past the end of the list or the entry is
// empty. A negative index turns into a huge unsigned one and fails the same bound check.
eng::Clip* stationClip(const VarClass& vars, int station) {
    const auto at = static_cast<std::size_t>(station);
    return at < vars._arrStatiiLobby.size() ? vars._arrStatiiLobby[at].get() : nullptr;
}

// The `loc_` clip is a sibling of the station clip, so it is reached through the station's parent.
// A missing or unparented station gives null, which callers must check.
eng::Clip* placeOf(const VarClass& vars, int station) {
    eng::Clip* st = stationClip(vars, station);
    eng::DisplayObject* view = st != nullptr ? st->parent() : nullptr;
    return view != nullptr ? view->child<eng::Clip>("loc_" + std::to_string(station)) : nullptr;
}

// A list key of the record with entry `station` set, whatever the stored list held.
void setAt(eng::Record& rec, std::string_view key, int station, json value) {
    const json* stored = findSaved(rec, key);
    // Works on a copy, because the record is changed only by setting the whole list back. A stored
    // value that is no list is replaced by the key's default list.
    json list = stored != nullptr && stored->is_array() ? *stored : *saveDefault(key);
    while (list.size() <= static_cast<std::size_t>(station)) list.push_back(saveDefault(key)->at(0));
    // The padding above has made this index exist: with a list of two and station 4, three default
    // entries are added first.
    list[static_cast<std::size_t>(station)] = std::move(value);
    rec.set(std::string(key), std::move(list));
}

// Held to 0..5, so that level + 1 is a frame from 1 to 6. Frame 1 is the station not yet open:
// `openStations` counts only frames above it.
int levelOf(const eng::Record& rec, std::string_view key, int station) {
    return std::clamp(readIntAt(rec, key, {static_cast<std::size_t>(station)}, 0), 0, 5);
}

// The stored start; a value that is no number reads as 0, so the construction is over.
double startOf(const eng::Record& rec, int station) {
    return readRealAt(rec, "_arrTimpTel", {static_cast<std::size_t>(station)}, 0.0);
}

bool building(const eng::Record& rec, int station) {
    return readIntAt(rec, "blockS", {static_cast<std::size_t>(station)}, 0) == 1;
}

// The station clip takes no taps, but its bar's speed-up button must.
void barTouches(eng::Clip& st) {
    st.setTouchEnabled(false);
    st.setChildrenTouchEnabled(true);
    // Letting the children answer would let all of them take taps, so each one except the bar is
    // switched off by itself.
    for (std::size_t i = 0; i < st.numChildren(); ++i) {
        eng::DisplayObject* c = st.childAt(i);
        if (c->name() != "mcBaraUpgrade") c->setTouchEnabled(false);
    }
}

}  // namespace

// Each entry of `_arrTimp` is a pair, minutes then seconds; a part that can't be read counts as 0.
Countdown readCountdown(const eng::Record& rec, int station) {
    const auto at = static_cast<std::size_t>(station);
    return {readIntAt(rec, "_arrTimp", {at, 0}, 0), readIntAt(rec, "_arrTimp", {at, 1}, 0)};
}

void showConstructionTime(VarClass& vars, int station, Countdown left) {
    if (vars._modul != "main") return;
    eng::Clip* st = stationClip(vars, station);
    auto* bar = st != nullptr ? st->child<eng::Clip>("mcBaraUpgrade") : nullptr;
    if (bar == nullptr) return;
    bar->setVisible(true);
    setText(bar, "txt_Min", construction::minutesText(left.min));
    setText(bar, "txt_Sec", construction::secondsText(left.sec));
    auto* track = bar->child<eng::Clip>("mcTrack");
    if (track == nullptr) return;
    track->setClip(kTrackClip);
    // Without a value from `maskX` the mask stays where it was, which is why `startConstruction`
    // sets its starting place itself.
    if (auto x = construction::maskX(left))
        if (auto* mask = track->childByName("mcMask")) mask->setX(*x);
}

// Does nothing while the countdown runs, so a second construction joins it and time is not counted
// twice. The callback holds references to `engine` and `vars`, so both must outlive the timer.
void startUpgradeTimer(eng::Engine& engine, VarClass& vars) {
    if (vars._timpUpgrade.active()) return;
    vars._timpUpgrade = engine.time().repeat(kTickMs, [&engine, &vars](int) { verificaTimerUpgarde(engine, vars); });
}

// One tick for all stations: each one building loses a step of time and is either finished or
// written back to the record. `any` stays true while at least one still has time left. With two
// building and one finishing, the countdown goes on; when the last finishes, the same pass stops
// it.
void verificaTimerUpgarde(eng::Engine& /*engine*/, VarClass& vars) {
    if (vars.saveDataObject == nullptr) return;
    eng::Record& rec = *vars.saveDataObject;
    bool any = false;
    for (int s = 0; s < kStationCount; ++s) {
        if (!building(rec, s)) continue;
        const construction::Tick t = construction::tick(readCountdown(rec, s));
        if (t.finished) {
            finalConstructieStatie(vars, s);
            continue;
        }
        any = true;
        // Stored on every tick, whether or not the lobby is shown, so a lobby built later can go
        // on from this value.
        setAt(rec, "_arrTimp", s, json::array({t.left.min, t.left.sec}));
        showConstructionTime(vars, s, t.left);
    }
    if (!any) {
        // The flag must fall together with the timer: `startConstruction` starts the countdown
        // only when it finds the flag unset.
        rec.set("_bolUpgrade", false);
        vars._timpUpgrade.reset();
    }
}

// Ends a construction in the record first, then on screen. The bought level waits in
// `upgradeStation` and becomes the open one when copied to `levelStation`: a bought level 3 is
// stored there as 3 and shown as frame 4.
void finalConstructieStatie(VarClass& vars, int station) {
    if (vars.saveDataObject == nullptr || station < 0 || station >= kStationCount) return;
    eng::Record& rec = *vars.saveDataObject;
    const int level = levelOf(rec, "upgradeStation", station);
    setAt(rec, "blockS", station, 0);
    setAt(rec, "_arrTimp", station, json::array({0, 0}));
    setAt(rec, "levelStation", station, level);
    // While a level is open the next lobby is built from the record.
    if (vars._modul != "main") return;
    Parked& builder = vars._arrAnimConstructor[static_cast<std::size_t>(station)];
    builder.takeBack();
    builder.reset(nullptr);
    eng::Clip* st = stationClip(vars, station);
    if (st == nullptr) return;
    if (auto* bar = st->child<eng::Clip>("mcBaraUpgrade")) {
        bar->setVisible(false);
        if (auto* speed = bar->childByName("btSpeed")) speed->setTouchEnabled(false);
    }
    st->gotoAndStop(level + 1);
    if (eng::Clip* place = placeOf(vars, station)) {
        // Undoes the hiding done when the construction started, so the place can be tapped again.
        place->setVisible(true);
        place->setTouchEnabled(true);
    }
    // The lobby on screen takes customers for it from now on.
    if (auto* lobby = st->root().childByName("game"))
        if (auto* game = dynamic_cast<eng::Clip*>(lobby))
            if (auto* controller = game->child<DressupGame>("DressupGame")) controller->stationOpened(station);
}

void DressupGame::stationOpened(int station) {
    // `unlocked_` counts stations from 1, so station 2 is stored as 3. The search keeps a station
    // that is upgraded again from being listed twice.
    if (std::ranges::find(unlocked_, station + 1) == unlocked_.end()) unlocked_.push_back(station + 1);
}

// --- the lobby's side ---------------------------------------------------------------------------

void ShopHall::startConstructions() {
    if (vars_.saveDataObject == nullptr) return;
    eng::Record& rec = *vars_.saveDataObject;
    // Chooses the source of the time left. With `_finLevel` unset it is worked out again from the
    // stored real start, so time spent away counts; otherwise the countdown in the record, kept
    // current by the tick, is used as it stands.
    const bool fresh = !vars_._finLevel;
    if (fresh) {
        // The price tables are filled in by a shop that shows nothing.
        if (root_ != nullptr) shopClass quiet(engine_, vars_, *root_, false);
    }
    // Read once, so that every station is measured against the same moment.
    const double now = static_cast<double>(engine_.clock().realTimeMs());
    for (int s = 0; s < kStationCount; ++s) {
        eng::Clip* st = stationClip(vars_, s);
        if (!building(rec, s)) {
            if (st != nullptr)
                if (auto* bar = st->childByName("mcBaraUpgrade")) bar->setVisible(false);
            continue;
        }
        Countdown left = readCountdown(rec, s);
        if (fresh) {
            const construction::Resumed r = construction::fromRealTime(startOf(rec, s), now);
            if (r.over) {
                // The time ran out while nothing was counting: the same three record changes as in
                // `finalConstructieStatie`, with `lobby_` told directly.
                setAt(rec, "blockS", s, 0);
                setAt(rec, "_arrTimp", s, json::array({0, 0}));
                setAt(rec, "levelStation", s, levelOf(rec, "upgradeStation", s));
                if (st != nullptr) {
                    hide(st->childByName("mcBaraUpgrade"));
                    st->gotoAndStop(levelOf(rec, "levelStation", s) + 1);
                    lobby_.stationOpened(s);
                }
                vars_._arrAnimConstructor[static_cast<std::size_t>(s)].takeBack();
                vars_._arrAnimConstructor[static_cast<std::size_t>(s)].reset(nullptr);
                continue;
            }
            left = r.left;
            // Must be stored before the timer starts, since each tick counts down from the record
            // and not from the clock.
            setAt(rec, "_arrTimp", s, json::array({left.min, left.sec}));
            // When the start was moved, the new one is kept, so the next build measures from it
            // too.
            if (r.startMovedToNow) setAt(rec, "_arrTimpTel", s, now);
        }
        showConstructionTime(vars_, s, left);
        if (eng::Clip* place = placeOf(vars_, s)) place->setVisible(false);
        // A station without art goes on counting in the record; only its display is skipped.
        if (st == nullptr) continue;
        barTouches(*st);
        Parked& builder = vars_._arrAnimConstructor[static_cast<std::size_t>(s)];
        // Outside a fresh build the builder already held in `vars_` is put on the new station clip
        // instead of a second one being made.
        if (fresh || builder.empty()) builder.reset(engine_.library().create("animConstructor", "animConstructor"));
        if (builder.showOn(*st)) {
            const eng::Point at = kBuilderAt[static_cast<std::size_t>(s)];
            builder.get()->setPosition(at.x, at.y);
            // The builder comes onto the station after `barTouches` has run, so its taps are
            // switched off separately.
            builder.get()->setTouchEnabled(false);
        }
        armSpeed(s);
    }
    // Comes after the loop, when the stored times are right. If every construction ended meanwhile
    // but the flag is still set, the first tick finds nothing building and clears both flag and
    // timer.
    if (fresh && readBool(rec, "_bolUpgrade")) startUpgradeTimer(engine_, vars_);
}

void ShopHall::startConstruction(int station) {
    if (vars_.saveDataObject == nullptr || station < 0 || station >= kStationCount) return;
    eng::Record& rec = *vars_.saveDataObject;
    // `_tmpOb` counts from 0 and levels from 1: the first good gives level 1, the fifth level 5.
    const int bought = std::clamp(vars_._tmpOb + 1, 1, 5);
    eng::Clip* st = stationClip(vars_, station);
    if (tutorial()) {
        // The tutorial's Shoes station opens at once.
        setAt(rec, "levelStation", station, bought);
        // Both lists get the same level and `blockS` is left alone, so no countdown is begun for
        // this station.
        setAt(rec, "upgradeStation", station, bought);
        if (st != nullptr) st->gotoAndStop(bought + 1);
        if (eng::Clip* place = placeOf(vars_, station)) place->setVisible(true);
        lobby_.stationOpened(station);
        return;
    }
    const Countdown full = construction::fresh();
    setAt(rec, "blockS", station, 1);
    setAt(rec, "_arrTimp", station, json::array({full.min, full.sec}));
    // The real start is kept beside the countdown so that a fresh lobby can work out how much time
    // has passed.
    setAt(rec, "_arrTimpTel", station, static_cast<double>(engine_.clock().realTimeMs()));
    if (st != nullptr) {
        if (auto* bar = st->child<eng::Clip>("mcBaraUpgrade"))
            if (auto* track = bar->child<eng::Clip>("mcTrack"))
                if (auto* mask = track->childByName("mcMask")) mask->setX(construction::kMaskStart);
        showConstructionTime(vars_, station, full);
        barTouches(*st);
        Parked& builder = vars_._arrAnimConstructor[static_cast<std::size_t>(station)];
        builder.takeBack();
        builder.reset(engine_.library().create("animConstructor", "animConstructor"));
        if (builder.showOn(*st)) {
            const eng::Point at = kBuilderAt[static_cast<std::size_t>(station)];
            builder.get()->setPosition(at.x, at.y);
            builder.get()->setTouchEnabled(false);
        }
    }
    // Only the first of several constructions starts the timer; later ones find the flag set and
    // are picked up by the next tick through `blockS`.
    if (!readBool(rec, "_bolUpgrade")) {
        rec.set("_bolUpgrade", true);
        startUpgradeTimer(engine_, vars_);
    }
    if (eng::Clip* place = placeOf(vars_, station)) place->setVisible(false);
    armSpeed(station);
}

void ShopHall::armSpeed(int station) {
    eng::Clip* st = stationClip(vars_, station);
    auto* bar = st != nullptr ? st->child<eng::Clip>("mcBaraUpgrade") : nullptr;
    auto* speed = bar != nullptr ? bar->child<eng::Clip>("btSpeed") : nullptr;
    if (speed == nullptr) return;
    // Finishing a construction switches this button's taps off, so each new one has to switch them
    // on again.
    speed->setTouchEnabled(true);
    speed->buttonMode = true;
    // One token is held per station, so arming again replaces the earlier listener and a tap is
    // not answered twice.
    speedTokens_[static_cast<std::size_t>(station)] =
        speed->on(eng::events::Click, [this, station](eng::Event&) { maresteVitezaUpgrade(station); });
}

}  // namespace game
