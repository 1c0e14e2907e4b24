// TEMPORARY: screenshots for looking at the intro (removed before hand-off).
#include <gtest/gtest.h>
#include <cstdlib>
#include <filesystem>
#include "engine/app/Engine.hpp"
#include "engine/audio/HeadlessSoundService.hpp"
#include "engine/net/HeadlessWebLoader.hpp"
#include "engine/render/PngWriter.hpp"
#include "engine/render/SdlCanvas.hpp"
#include "game/specialized/introClass.hpp"
namespace {
// Plays the whole intro once and saves a picture at each stage, asserting only that the canvas
// exists. INTRO_SHOTS both switches it on and gives the number of the map point to tap.
TEST(IntroShots, Take) {
    if (std::getenv("INTRO_SHOTS") == nullptr) GTEST_SKIP();
    eng::Engine::Services services;
    auto snd = std::make_unique<eng::HeadlessSoundService>(BOUTIQUE_ASSET_DIR);
    snd->setDuration("butoane", 200); snd->setDuration("pune_elem", 600);
    services.sound = std::move(snd);
    services.web = std::make_unique<eng::HeadlessWebLoader>();
    services.headless = true;
    eng::Engine engine(BOUTIQUE_ASSET_DIR, "/tmp/introshots-data", std::move(services), 1);
    // INTRO_VIDEO may name a real video; without it the path leads nowhere and the map opens
    // almost at once.
    auto* intro = &engine.stage().add(std::make_unique<game::introClass>(engine, std::getenv("INTRO_VIDEO") ? std::getenv("INTRO_VIDEO") : "/nonexistent.mp4"));
    auto canvas = eng::SdlCanvas::offscreen(1024, 600);
    ASSERT_TRUE(canvas);
    auto run = [&](double ms) { for (double t = 0; t < ms; t += eng::Stage::kFrameMs) engine.step(eng::Stage::kFrameMs); };
    auto shot = [&](const std::string& n) {
        canvas->beginFrame(eng::Colour{40, 40, 40, 255});
        engine.stage().draw(*canvas, canvas->stageToScreen(1024, 600), 1.0);
        std::string err; eng::writePng(canvas->readPixels(), "/tmp/introgen/s_" + n + ".png", &err);
    };
    auto tap = [&](eng::DisplayObject& o) { auto c = o.bounds(nullptr).centre(); engine.pointer().press(0, c); run(50); engine.pointer().release(0, c); };
    auto& map = *intro->childByName("mcMap");
    // Without a video the second run gets 0 and steps no frame, while a real one gets 20 seconds
    // to finish.
    run(2000); shot("video"); run(std::getenv("INTRO_VIDEO") ? 20000 : 0);
    run(100); shot("map");
    tap(*map.childByName("p_" + std::string(std::getenv("INTRO_SHOTS"))));
    // Counted from the tap, these are 500 ms, half of the zoom, then 1100 ms, just into the
    // dissolves, then 2500 ms, past both.
    run(500); shot("zoom"); run(600); shot("dissolve"); run(1400); shot("site");
    auto& pop = *intro->childByName("mcPop");
    auto& placa = *intro->childByName("mcPlaca");
    for (int b = 0; b < 5; ++b) {
        tap(*intro->childByName("btBuild")); shot("pop" + std::to_string(b));
        tap(*pop.childByName("bt_" + std::to_string(b))); shot("loc" + std::to_string(b));
        tap(*intro->childByName("mcLoc")); run(300); shot("fall" + std::to_string(b)); run(900);
        shot("b" + std::to_string(b + 1));
        // Refusing brings back the build screen for the next building. The fifth is left standing
        // so that it can be accepted below.
        if (b < 4) tap(*placa.childByName("but_x"));
    }
    tap(*placa.childByName("but_v")); run(250); shot("closing");
}
}
