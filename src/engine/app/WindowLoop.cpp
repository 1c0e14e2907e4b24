// The desktop (and later phone) run: a window, real input, real sound, paced at 55 fps.
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cmath>
#include <iostream>
#include <map>

#include "engine/app/App.hpp"
#include "engine/app/Engine.hpp"
#include "engine/app/KeyTilt.hpp"
#include "engine/app/SdlPlatform.hpp"
#include "engine/app/WindowFrames.hpp"
#include "engine/audio/HeadlessSoundService.hpp"
#include "engine/audio/MixerSoundService.hpp"
#include "engine/net/CurlWebLoader.hpp"
#include "engine/render/SdlCanvas.hpp"

namespace eng {

namespace {

// Ties SDL's lifetime to a scope. runWindow makes it before the window, renderer and engine, so it
// is destroyed after them and SDL_Quit runs last, on the early error returns too.
struct SdlSession {
    bool ok = false;
    SdlSession() {
        ok = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) == 0;
        if (ok) SDL_InitSubSystem(SDL_INIT_SENSOR);  // no sensor is fine: arrow keys tilt
    }
    ~SdlSession() { SDL_Quit(); }
    SdlSession(const SdlSession&) = delete;
    SdlSession& operator=(const SdlSession&) = delete;
};

// Milliseconds since the epoch, from a clock the user or the system may set back or forward. It
// serves the game's real time and the default seed; frame lengths are measured with the steady
// clock instead.
std::int64_t wallClockMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// Maps SDL's finger ids to small touch ids; the first finger down is the primary pointer.
class FingerMap {
public:
    // Gives a known finger its id again and a new one the lowest free id. With two fingers down as
    // 0 and 1, lifting the first frees 0; the next finger to land gets 0 while the other keeps 1.
    int idFor(SDL_FingerID f) {
        auto it = ids_.find(f);
        if (it != ids_.end()) return it->second;
        int id = 0;
        while (used(id)) ++id;
        ids_[f] = id;
        return id;
    }
    void release(SDL_FingerID f) { ids_.erase(f); }

private:
    bool used(int id) const {
        for (const auto& [k, v] : ids_)
            if (v == id) return true;
        return false;
    }
    std::map<SDL_FingerID, int> ids_;
};

}  // namespace

// Runs the game in a window until a quit event or an exit request, returning 1 when SDL, the
// window or the canvas cannot be had and 0 after a normal end. Each round drains the events, feeds
// the tilt, steps the engine, draws and sleeps out the rest of the frame. The order of the locals
// matters: they are destroyed in reverse, so the window outlives the engine, whose platform holds
// a bare pointer to it.
int runWindow(const Options& options, const RootFactory& rootFactory, const AppPaths& paths,
              const std::filesystem::path& dataDir) {
    const std::filesystem::path& assetDir = paths.assetDir;
    SdlSession sdl;
    if (!sdl.ok) {
        std::cerr << "boutique: cannot start SDL: " << SDL_GetError() << "\n";
        return 1;
    }
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
    // Makes Android's Back button arrive as the SDLK_AC_BACK key, which the key handling below
    // passes to the game.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    // Touches and mouse stay separate streams; otherwise one tap would come both as a finger and
    // as a mouse press and be handled twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    WindowPtr window(SDL_CreateWindow("Boutique Hall", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      1024, 600, flags));
    if (!window) {
        std::cerr << "boutique: cannot open a window: " << SDL_GetError() << "\n";
        return 1;
    }
    preferNativeFramebuffer();
    RendererPtr sdlRenderer(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED));
    // Without an accelerated renderer the game still runs, drawn in software.
    if (!sdlRenderer) sdlRenderer.reset(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE));
    auto canvas = SdlCanvas::forRenderer(std::move(sdlRenderer));
    if (!canvas) {
        std::cerr << "boutique: cannot draw: " << SDL_GetError() << "\n";
        return 1;
    }

    Engine::Services services;
    // The sound device is opened (and SDL_mixer loaded) on the service's worker once the first
    // screen is shown; what plays before then is heard from where it has got to.
    MixerSoundService* heldSound = nullptr;
    if (auto mixer = MixerSoundService::deferred(paths.soundRoot)) {
        // Ownership moves into the services, so this bare pointer is kept to start the device
        // later. It stays null when the headless service is used, which is why it is tested before
        // that call.
        heldSound = mixer.get();
        services.sound = std::move(mixer);
    } else {
        services.sound = std::make_unique<HeadlessSoundService>(paths.soundRoot);
    }
    // The web waits for the first screen (or a couple of seconds without one): libcurl and its
    // TLS stack are loaded after it, not while it is being made.
    auto web = std::make_unique<CurlWebLoader>(WebLimits{}, true);
    CurlWebLoader* heldWeb = web.get();
    services.web = std::move(web);
    services.platform = std::make_unique<SdlPlatform>(window.get());
    services.mediaRoot = paths.soundRoot;
    // A seed from the command line makes the draws repeatable; otherwise the time of the start is
    // used.
    const std::uint64_t seed =
        options.seed ? *options.seed : static_cast<std::uint64_t>(wallClockMs());
    Engine engine(assetDir, dataDir, std::move(services), seed);
    engine.clock().setRealTime(wallClockMs());
    canvas->cache().setPrepared(&engine.preparedArt());
    canvas->cache().setDiskCache(&engine.rasterDisk());
    canvas->beginFrame(Colour{0, 0, 0, 255});  // learns the output size
    // Set before the root starts, so that loads it asks for already know the scale. The loop sets
    // it again each round, as the window may be resized or moved to another display.
    engine.modules().setScreenScale(canvas->pixelScale());

    engine.modules().setFirstScreenPending(true);  // until afterFirstScreen()
    // Videos too (the intro opens with one): the decoder is loaded once the first screen shows.
    engine.video().hold();
    auto root = rootFactory();
    root->start(engine);

    WindowFrames frames(*canvas);
    FingerMap fingers;
    bool mouseDown = false;
    bool secondFinger = false;  // the F key holds a second finger where the mouse was
    KeyTilt keyTilt;
    // Turns window coordinates into stage coordinates, each axis scaled on its own: (512, 300) in
    // a 1024 by 600 window is the middle of the stage. It uses the window's size rather than the
    // renderer's pixels because SDL reports the mouse in those units. The floor of 1 avoids
    // dividing by zero.
    auto toStage = [&](double px, double py) {
        int w = 0, h = 0;
        SDL_GetWindowSize(window.get(), &w, &h);
        return Point{px * Stage::kWidth / std::max(1, w), py * Stage::kHeight / std::max(1, h)};
    };
    // Shared by the real sensor and the arrow keys; values are in g. Readings that
    // plausibleAcceleration rejects are dropped without an event.
    auto sendAccel = [&](double ax, double ay, double az) {
        if (!plausibleAcceleration(ax, ay, az)) return;
        Event e(events::Accelerometer, false);
        e.accelX = ax;
        e.accelY = ay;
        e.accelZ = az;
        engine.stage().dispatch(e);
    };
    SDL_Sensor* sensor = nullptr;
    // Opens the first accelerometer listed. If there is none, or it fails to open, `sensor` stays
    // null and the arrow keys steer instead.
    for (int i = 0; i < SDL_NumSensors(); ++i)
        if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL) {
            sensor = SDL_SensorOpen(i);
            break;
        }
    engine.platform().setTiltSensor(sensor != nullptr);

    using Steady = std::chrono::steady_clock;
    auto last = Steady::now();
    const auto started = last;
    constexpr auto kFirstScreenWait = std::chrono::seconds(2);
    bool firstScreenShown = false;
    const auto frame = std::chrono::duration<double, std::milli>(Stage::kFrameMs);
    bool running = true;
    while (running && !engine.platform().exitRequested()) {
        SDL_Event ev;
        while (SDL_PollEvent(&ev) != 0) {
            // Focus and minimising also tell the game it went to the background.
            if (ev.type == SDL_WINDOWEVENT) {
                // Must come before frames.handle, which claims minimise and restore; the
                // `continue` after it would keep them from the game.
                if (ev.window.event == SDL_WINDOWEVENT_FOCUS_LOST || ev.window.event == SDL_WINDOWEVENT_MINIMIZED)
                    engine.stage().dispatch(events::Deactivate, false);
                else if (ev.window.event == SDL_WINDOWEVENT_FOCUS_GAINED || ev.window.event == SDL_WINDOWEVENT_RESTORED)
                    engine.stage().dispatch(events::Activate, false);
            }
            if (frames.handle(ev, engine.stage())) continue;
            switch (ev.type) {
                // The round is still finished: the remaining events are handled and the engine
                // steps once more before the loop ends.
                case SDL_QUIT: running = false; break;
                case SDL_MOUSEBUTTONDOWN:
                    if (ev.button.button == SDL_BUTTON_LEFT && ev.button.which != SDL_TOUCH_MOUSEID) {
                        mouseDown = true;
                        engine.pointer().press(0, toStage(ev.button.x, ev.button.y));
                    }
                    break;
                case SDL_MOUSEBUTTONUP:
                    // Released only if the press was seen here, so a button let go after being
                    // pressed elsewhere sends nothing.
                    if (ev.button.button == SDL_BUTTON_LEFT && ev.button.which != SDL_TOUCH_MOUSEID && mouseDown) {
                        mouseDown = false;
                        engine.pointer().release(0, toStage(ev.button.x, ev.button.y));
                    }
                    break;
                case SDL_MOUSEMOTION:
                    if (ev.motion.which != SDL_TOUCH_MOUSEID)
                        engine.pointer().move(0, toStage(ev.motion.x, ev.motion.y));
                    break;
                case SDL_FINGERDOWN:
                case SDL_FINGERMOTION:
                case SDL_FINGERUP: {
                    int w = 0, h = 0;
                    SDL_GetWindowSize(window.get(), &w, &h);
                    // SDL gives finger positions as fractions of the window, so they are first
                    // brought to window units: 0.25 in a window 1024 wide is 256, a quarter of the
                    // way across the stage.
                    const Point p = toStage(ev.tfinger.x * static_cast<float>(w), ev.tfinger.y * static_cast<float>(h));
                    const int id = fingers.idFor(ev.tfinger.fingerId);
                    if (ev.type == SDL_FINGERDOWN) engine.pointer().press(id, p);
                    if (ev.type == SDL_FINGERMOTION) engine.pointer().move(id, p);
                    if (ev.type == SDL_FINGERUP) {
                        engine.pointer().release(id, p);
                        // Frees the id for the next finger. Left in the map, it would stay taken
                        // and later fingers would get ever higher ids.
                        fingers.release(ev.tfinger.fingerId);
                    }
                    break;
                }
                case SDL_KEYDOWN:
                case SDL_KEYUP: {
                    const bool down = ev.type == SDL_KEYDOWN;
                    const auto key = ev.key.keysym.sym;
                    // Key repeats are ignored, so holding the key down sends one BackKey only.
                    if (down && !ev.key.repeat && (key == SDLK_ESCAPE || key == SDLK_AC_BACK)) {
                        engine.stage().dispatch(events::BackKey, false);
                    } else if (key == SDLK_f && !ev.key.repeat) {
                        // The second finger is pointer 1, pressed and released wherever the mouse
                        // is at that moment, while the mouse itself stays pointer 0. This lets
                        // two-finger input be tried with a mouse.
                        int mx = 0, my = 0;
                        SDL_GetMouseState(&mx, &my);
                        const Point p = toStage(mx, my);
                        if (down && !secondFinger) {
                            secondFinger = true;
                            engine.pointer().press(1, p);
                        } else if (!down && secondFinger) {
                            secondFinger = false;
                            engine.pointer().release(1, p);
                        }
                    } else if (key == SDLK_LEFT || key == SDLK_RIGHT || key == SDLK_UP || key == SDLK_DOWN) {
                        const KeyTilt::Key k = key == SDLK_LEFT    ? KeyTilt::Key::Left
                                               : key == SDLK_RIGHT ? KeyTilt::Key::Right
                                               : key == SDLK_UP    ? KeyTilt::Key::Up
                                                                   : KeyTilt::Key::Down;
                        // Stamped with the engine's clock, the same one the tilt is read against
                        // after the event loop.
                        if (down) keyTilt.press(k, engine.clock().nowMs());
                        else keyTilt.release(k, engine.clock().nowMs());
                    }
                    break;
                }
                case SDL_APP_WILLENTERBACKGROUND: engine.stage().dispatch(events::Deactivate, false); break;
                case SDL_APP_DIDENTERFOREGROUND: engine.stage().dispatch(events::Activate, false); break;
                case SDL_SENSORUPDATE:
                    if (sensor != nullptr) {
                        float d[3] = {0, 0, 0};
                        SDL_SensorGetData(sensor, d, 3);
                        // SDL reports metres per second squared; dividing turns 9.80665 into 1,
                        // the unit the arrow keys' constant -1 on the z axis also uses.
                        sendAccel(d[0] / SDL_STANDARD_GRAVITY, d[1] / SDL_STANDARD_GRAVITY,
                                  d[2] / SDL_STANDARD_GRAVITY);
                    }
                    break;
                default: break;
            }
        }
        if (sensor == nullptr) {
            // Both axes are asked, so neither keeps a change unsent for the next round.
            const double at = engine.clock().nowMs();
            const bool movedX = keyTilt.changedX(at).has_value();
            const bool movedY = keyTilt.changedY(at).has_value();
            if (movedX || movedY) sendAccel(keyTilt.x(at), keyTilt.y(at), -1);
        }
        const auto now = Steady::now();
        // A stall (a dragged window, a debugger) must not fire a burst of catch-up frames.
        const double dt = std::min(100.0, std::chrono::duration<double, std::milli>(now - last).count());
        last = now;
        engine.step(dt);
        engine.clock().setRealTime(wallClockMs());
        engine.modules().setScreenScale(canvas->pixelScale());
        // Frames drawn before any load has been shown do not count as the first screen.
        const bool screenIn = engine.modules().shownLoads() > 0;
        if (!screenIn) canvas->cache().keepDiskFor(RasterCache::kDiskFrames);
        // The draw call has to stand on the left of `&&`: the other way round, nothing would be
        // drawn until a load had been shown.
        const bool shown = frames.draw(engine.stage()) && screenIn;
        if (shown && options.exitAfterFirstScreen) {
            // What the flag times is the start: once the records and the pictures written for
            // the next run are on disk, the process ends without taking the window, the audio
            // device and the libraries down again (SDL waits out an audio period to close it).
            (void)engine.store().flush();
            engine.rasterDisk().flush();
            // _Exit runs no destructors and need not flush the C streams, so everything worth
            // keeping has to be written out before it.
            std::fflush(nullptr);
            std::_Exit(0);
        }
        // Runs once, at the first screen or when more than two seconds have passed without one,
        // and lets go of what was held back for a quick start. `running` is tested so that a run
        // already quitting does not open the sound device or start the web.
        if (!firstScreenShown && running && (shown || now - started > kFirstScreenWait)) {
            firstScreenShown = true;
            heldWeb->release();
            if (heldSound != nullptr) heldSound->startDevice();
            engine.afterFirstScreen();
        }
        const auto spent = Steady::now() - now;
        // Only what is left of the frame is slept: were a frame 20 ms, 5 ms of work would leave a
        // wait of up to 15, and a frame that overran goes straight on. Being woken early needs no
        // special case, as the next step uses the time that really passed.
        if (spent < frame) (void)engine.wakeup().waitFor(frame - spent);
    }
    if (sensor != nullptr) SDL_SensorClose(sensor);
    // The stage and the root are taken down while the engine is still alive, and the records are
    // flushed last, so changes made during the teardown are saved too.
    engine.clearStage();
    root.reset();
    engine.store().flush();
    return 0;
}

}  // namespace eng
