#pragma once
// A minigame on the game's own art, shown on the lobby fixture's root at the stage's origin,
// with the coin counter of the HUD, sounds of known lengths, a hand-driven clock and queued
// draws. The pointer goes through the engine's router, so presses land where a finger would.
#include <memory>
#include <string>

#include "engine/library/Clip.hpp"
#include "game/reusables/minigames/minigameClass.hpp"
#include "../../specialized/LobbyHarness.hpp"

namespace game::testing {

struct MinigameHarness : LobbyHarness {
    explicit MinigameHarness(json record = json::object()) : LobbyHarness(std::move(record)) {
        vars->_mcPunctaj = hud("mcPunctaj");
        for (const char* s : {"butoane", "trompete", "finalLevelGame", "castigaPremiu", "arata_castig", "sad_face",
                              "tragi_maneta", "curg_castiguri", "iei_ban", "corectBeep", "clickValizaCarte",
                              "tapBalon", "swipeSfoara", "spargeBalon", "multitapBalon", "aparateFoto"})
            mixer->setDuration(s, 400);
        mixer->setDuration("curg_castiguri", 3000);
        mixer->setDuration("trompete", 2500);
    }
    ~MinigameHarness() { vars->_mcPunctaj = nullptr; }

    template <class Game>
    Game& show(std::unique_ptr<Game> g) {
        Game& ref = *g;
        root->addChild(std::move(g));
        return ref;
    }
    // Listens for the two ends on the root, as a caller would.
    void hearEnds() {
        ends.push_back(root->on(kCloseGame, [this](eng::Event&) { ++closed; }));
        ends.push_back(root->on(kFinalGame, [this](eng::Event&) { ++finals; }));
    }

    void press(double x, double y) { engine->pointer().press(0, {x, y}); }
    void move(double x, double y) { engine->pointer().move(0, {x, y}); }
    void release(double x, double y) { engine->pointer().release(0, {x, y}); }
    // A press and release at the centre of an element's stage bounds, 50 ms apart.
    void tap(eng::DisplayObject* e) {
        ASSERT_NE(e, nullptr);
        const eng::Rect b = e->bounds(nullptr);
        press(b.x + b.w / 2, b.y + b.h / 2);
        run(50);
        release(b.x + b.w / 2, b.y + b.h / 2);
    }
    int coins() const { return rec->get("punctaj")->get<int>(); }
    int saved(const char* key) const { return rec->get(key)->get<int>(); }
    std::string counter() const { return textOf(hud("mcPunctaj"), "txtPunctaj"); }

    std::vector<eng::ListenerToken> ends;
    int closed = 0;
    int finals = 0;
};

inline eng::Clip* find(eng::DisplayObject* from, std::initializer_list<const char*> path) {
    eng::DisplayObject* at = from;
    for (const char* name : path) {
        if (at == nullptr) return nullptr;
        at = at->childByName(name);
    }
    return dynamic_cast<eng::Clip*>(at);
}

}  // namespace game::testing
