/*
 * Writes the lobby's symbols as a JSON manifest into a temporary folder, loads it into an engine
 * with headless sound and web services, and puts TRoot on the stage at its second frame. A test
 * may then change the record or queue draws before it calls build, which creates the DressupGame
 * under root; until then lobby is null. After that, time moves only through frame and run, input
 * goes in through send and pressSeat, and results are read from the named children and the record.
 * The engine's clock, store and stage are shared by all of these steps.
 */
#pragma once
// A lobby on fixture art of its own (every child the lobby names, no pictures), on the
// headless mixer and a hand-driven clock, with draws queued by the test. Pointer input is sent
// as events on the elements, since art-less elements have no shape to touch.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/app/Engine.hpp"
#include "engine/audio/HeadlessSoundService.hpp"
#include "engine/display/TextField.hpp"
#include "engine/net/HeadlessWebLoader.hpp"
#include "engine/store/Record.hpp"
#include "game/reusables/VarClass.hpp"
#include "game/reusables/ads/AdsClass.hpp"
#include "game/specialized/DressupGame.hpp"

namespace game::testing {

namespace fs = std::filesystem;
using nlohmann::json;

inline json text(const std::string& name) {
    return {{"name", name}, {"text", {{"text", ""}, {"size", 20}, {"width", 120}, {"height", 30}}}};
}
// The symbol key is left out altogether when no symbol is given, so the entry carries only a name
// and a place, as for punctReceptie or gresit.
inline json child(const std::string& name, const std::string& symbol = {}, double x = 0, double y = 0) {
    json c = {{"name", name}, {"x", x}, {"y", y}};
    if (!symbol.empty()) c["symbol"] = symbol;
    return c;
}
// Each of the n frames gets its own copy of the same child list, so a named child is there
// whichever state the game selects.
inline json states(int n, const json& children = json::array()) {
    json frames = json::array();
    for (int i = 0; i < n; ++i) frames.push_back({{"children", children}});
    return {{"frames", frames}};
}

// A symbol may name another that is added further down, as lobbyMc names THall and mcVieti names
// TVieti, because the manifest is only read once it is complete.
inline json lobbyFixture() {
    json s;
    s["TState5"] = states(5);
    s["TState10"] = states(10);
    s["TBar"] = states(101, json::array({text("txtProcent"), text("txtLevel")}));
    s["TWalk"] = states(8);
    s["TStation"] = states(6, json::array({child("bula", "TState5"), child("gresit"), child("mcBaraUpgrade")}));
    s["TSeat"] = states(5, json::array({child("bula", "TState5"), child("hit"), child("mc")}));
    s["TVenit"] = states(5, json::array({child("walk", "TWalk"), child("gresit")}));
    json hall = json::array();
    for (const char* n : {"podea", "pereti", "receptie", "scaune", "usa"}) hall.push_back(child(n, "TState10"));
    const char* stations[] = {"statie_hair", "statie_make", "statie_mani", "statie_pedi", "statie_sol"};
    // Stations stand at x = -900, -500, -100, 300 and 700, and each loc_ child shares the place of
    // the station with the same index.
    for (int i = 0; i < 5; ++i) {
        hall.push_back(child(stations[i], "TStation", -900 + 400 * i, -500));
        hall.push_back(child("loc_" + std::to_string(i), "TState5", -900 + 400 * i, -500));
    }
    // Gives f_0 to f_23, s_0 to s_6 and t_0 to t_11, 43 children in all.
    for (const auto& [prefix, count] : {std::pair{"f_", 24}, {"s_", 7}, {"t_", 12}})
        for (int i = 0; i < count; ++i) hall.push_back(child(prefix + std::to_string(i), "TState10"));
    // Seats run from x = -800 to -400 in steps of 100. seat() and seatedCount() rely on these five
    // names.
    for (int i = 0; i < 5; ++i) hall.push_back(child("clientS_" + std::to_string(i), "TSeat", -800 + 100 * i, -340));
    hall.push_back(child("clientVenit", "TVenit", -500, 0));
    hall.push_back(child("clientGo", "TState5"));
    hall.push_back(child("punctReceptie", "", -600, -150));
    for (const char* n : {"mcSageata", "bulaTask", "pesteMore", "btMore"}) hall.push_back(child(n, "TState5"));
    // Something of the hall's full size, so the view's bounds are the hall's.
    hall.insert(hall.begin(), json{{"name", "size"}, {"x", -1280}, {"y", -880}, {"touch", false},
                                   {"text", {{"text", ""}, {"size", 20}, {"width", 2560}, {"height", 1760}}}});
    // The hall is stored only now, after the size element was put at the front of its list; THall
    // would hold a shorter copy if this came earlier.
    s["THall"] = {{"frames", json::array({{{"children", hall}}})}};
    json hud = json::array({child("lobbyMc", "THall", 1250, 450), text("txtNume"), child("btSound", "TState5")});
    hud.push_back({{"name", "mcPunctaj"}, {"symbol", "TCounter"}});
    s["TCounter"] = states(1, json::array({text("txtPunctaj")}));
    hud.push_back(child("mcVieti", "TVieti"));
    s["TVieti"] = states(1, json::array({text("txtVieti")}));
    hud.push_back(child("mcTimp", "TTimp"));
    s["TTimp"] = states(1, json::array({text("txt_Min"), text("txt_Sec")}));
    hud.push_back(child("mcBar", "TBar"));
    for (const char* n : {"btShop", "btGames", "btTask", "mcSag", "mcPlaca", "popDelete"})
        hud.push_back(child(n, "TState5"));
    s["TTask"] = states(1, json::array({text("txtTask"), text("txtPct")}));
    hud.push_back(child("mcTask", "TTask", 870, 200));
    hud.push_back(child("mcTaskComplet", "TTask", 1200, 200));
    // Three frames: an empty one, the one with the HUD and the hall, and one labelled "level" that
    // holds mcL alone. The harness constructor stops on the second.
    s["TRoot"] = {{"frames", json::array({{{"children", json::array()}}, {{"children", hud}}, {{"label", "level"}, {"children", json::array({child("mcL")})}}})}};
    json choose = json::array({child("mcFete", "TState5"), child("mcBula", "TState5"), child("mcSag", "TState5"), child("btX", "TState5")});
    for (int i = 0; i < 5; ++i) choose.push_back(child("mcS_" + std::to_string(i), "TState5", -200 + 100 * i, 0));
    s["popUpChoose"] = {{"frames", json::array({{{"children", choose}}})}};
    s["popVieti"] = {{"frames", json::array({{{"children", json::array({child("btX", "TState5"), child("btWatch", "TState5"), child("mcRefill", "TState5"), text("txtVieti")})}}})}};
    // What a return from a station level shows: the mood icon, the wait window, and the XP and
    // level-up timelines with their notifications on their own frames.
    s["iconFete"] = states(3);
    s["wait_fer"] = states(1);
    // Three empty frames pass before the fourth sends finalAnimPunctaj and stops, so the signal
    // comes some frames after the start and is not repeated by looping.
    s["animXP"] = {{"frames", json::array({json::object(), json::object(), json::object(),
                                           {{"signal", "finalAnimPunctaj"}, {"stop", true}}})}};
    const json lvText = json::array({text("txtLevel")});
    // The signals fall on frames 2, 4 and 5, and the last one stops the clip. txtLevel is repeated
    // on all five frames so that the text can be found whichever signal is being handled.
    s["animLevelUp"] = {{"frames", json::array({{{"children", lvText}}, {{"children", lvText}, {"signal", "level1"}},
                                                {{"children", lvText}}, {{"children", lvText}, {"signal", "level2"}},
                                                {{"children", lvText}, {"signal", "finalAnim"}, {"stop", true}}})}};
    return {{"symbols", s}};
}

struct LobbyHarness {
    // The record's entries are written to the store before any lobby exists, so build sees them
    // from its first read. An empty object leaves the opened record as it was.
    explicit LobbyHarness(json record = json::object(), std::int64_t realMs = 1781568000000) {
        // The process id keeps parallel test runs apart, and the object's address keeps apart
        // harnesses alive together in one process.
        dataDir = fs::temp_directory_path() / ("lobby_test_" + std::to_string(::getpid()) + "_" +
                                               std::to_string(reinterpret_cast<std::uintptr_t>(this)));
        fs::create_directories(dataDir);
        eng::Engine::Services services;
        auto sound = std::make_unique<eng::HeadlessSoundService>(dataDir);
        // The pointer is taken before the move, since the unique_ptr is empty afterwards. The
        // engine owns the mixer from then on.
        mixer = sound.get();
        services.sound = std::move(sound);
        services.web = std::make_unique<eng::HeadlessWebLoader>();
        engine = std::make_unique<eng::Engine>(BOUTIQUE_ASSET_DIR, dataDir, std::move(services), 1);
        engine->clock().setRealTime(realMs);
        {
            // The stream is a temporary, so it is flushed and closed at the end of this statement,
            // before loadManifest reads the same path.
            std::ofstream(dataDir / "lobby_fixture.json") << lobbyFixture().dump();
        }
        (void)engine->library().loadManifest(dataDir / "lobby_fixture.json");
        // VarClass must exist before AdsClass, whose constructor takes _videoBol from it; the link
        // back through adsEv can only be set afterwards.
        vars = std::make_unique<VarClass>(engine->store());
        ads = std::make_unique<AdsClass>(engine->ads(), engine->time(), vars->_videoBol);
        vars->adsEv = ads.get();
        rec = &engine->store().open("GuestDressup");
        for (auto& [k, v] : record.items()) rec->set(k, v);
        vars->saveDataObject = rec;
        vars->_nameLog = "GuestDressup";
        root = &engine->stage().add(engine->library().create("TRoot", "game"));
        // lobbyMc exists only on frame 2, so the move must come before the lookup that fills view.
        root->gotoAndStop(2);
        view = root->childByName("lobbyMc");
    }
    // Teardown runs against the order of construction. The stage goes first because the lobby on
    // it was given references to the engine and vars, and the folder goes last, with an error code
    // so that a failed removal cannot throw out of the destructor.
    ~LobbyHarness() {
        engine->clearStage();
        ads.reset();
        vars.reset();
        engine.reset();
        std::error_code ec;
        fs::remove_all(dataDir, ec);
    }
    // Creates the lobby and steps one frame, so the caller gets it after its first update. Root
    // owns it; the returned reference ends with the stage's content.
    DressupGame& build() {
        lobby = &root->add(std::make_unique<DressupGame>(*engine, *vars));
        frame();
        return *lobby;
    }
    void frame() { engine->step(eng::Stage::kFrameMs); }
    // Steps whole frames until the clock has reached the end, so the time is rounded up to a full
    // frame. The small margin keeps rounding in the summed frame times from adding one frame too
    // many.
    void run(double ms) {
        const double end = engine->clock().nowMs() + ms;
        while (engine->clock().nowMs() < end - 1e-9) frame();
    }
    void draws(std::vector<double> u) { engine->random().queue(u); }

    eng::Clip* hall(const std::string& name) const { return view->child<eng::Clip>(name); }
    eng::Clip* hud(const std::string& name) const { return root->child<eng::Clip>(name); }
    eng::Clip* seat(int i) const { return hall("clientS_" + std::to_string(i)); }
    eng::Clip* pop(const std::string& name) const { return root->child<eng::Clip>(name); }
    std::string textOf(eng::DisplayObject* parent, const std::string& name) const {
        auto* t = parent != nullptr ? parent->child<eng::TextField>(name) : nullptr;
        return t != nullptr ? t->text() : std::string("<none>");
    }
    // A pointer event on an element, bubbling as the router would send it.
    static void send(eng::DisplayObject* target, const char* type) {
        // A failed assertion leaves only this function, so the event is not sent but the calling
        // test goes on.
        ASSERT_NE(target, nullptr);
        eng::Event e(type);
        target->dispatch(e);
    }
    void pressSeat(int i) { send(seat(i)->childByName("hit"), eng::events::MouseDown); }
    // Read from the record, not from the text on screen; the entry must exist and hold a number.
    int lifes() const { return rec->get("lifes")->get<int>(); }
    int seatedCount() const {
        int n = 0;
        for (int i = 0; i < 5; ++i) n += seat(i)->visible() ? 1 : 0;
        return n;
    }

    fs::path dataDir;
    // Borrowed from the engine, like rec below; both pointers are dead once engine is reset.
    eng::HeadlessSoundService* mixer = nullptr;
    std::unique_ptr<eng::Engine> engine;
    std::unique_ptr<VarClass> vars;
    std::unique_ptr<AdsClass> ads;
    eng::Record* rec = nullptr;
    // The display list owns root, view and lobby, so none of the three may be used after
    // clearStage.
    eng::Clip* root = nullptr;
    eng::DisplayObject* view = nullptr;
    DressupGame* lobby = nullptr;
};

// A record past the tutorial, as a returning player has it.
inline json playedRecord() {
    return {{"punctaj", 1500}, {"_firstBol", false}, {"pasTutorial", 4}};
}

}  // namespace game::testing
