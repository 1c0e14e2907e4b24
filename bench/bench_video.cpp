// The intro video's costs: how fast the decoder runs against real time on Intro.mp4 (it
// must manage at least 4×), and what a frame of the video costs the main thread on SDL's
// software renderer: handing over the picture, uploading it and drawing it, against plain
// SDL uploading and copying the same picture. Thread CPU time, so the main thread's waits
// for the decoder (headless pacing) are not counted as work.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>

#include "engine/audio/HeadlessSoundService.hpp"
#include "engine/display/Stage.hpp"
#include "engine/render/SdlCanvas.hpp"
#include "engine/render/SdlHandles.hpp"
#include "engine/video/VideoDecoder.hpp"
#include "engine/video/VideoService.hpp"
#include "engine/video/VideoView.hpp"

namespace {

constexpr double kDecodeBudget = 4.0;  // times real time

std::filesystem::path introFile() {
    if (const char* env = std::getenv("BENCH_INTRO_VIDEO")) return env;
    return BENCH_INTRO_VIDEO;
}

double threadCpuMs() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
}

// Every picture of the file at the intro's 800 × 480, one whole pass per iteration.
void BM_DecodeIntro(benchmark::State& state) {
    const auto info = eng::probeVideo(introFile());
    if (!info) {
        state.SkipWithError(("cannot open " + introFile().string()).c_str());
        return;
    }
    std::size_t pictures = 0;
    for (auto _ : state) {
        std::string error;
        auto decoder = eng::VideoDecoder::open(introFile(), error, nullptr);
        eng::VideoFrame frame;
        while (decoder->next(800, 480, frame, error) == eng::VideoDecoder::Step::Picture) ++pictures;
        benchmark::DoNotOptimize(frame.image.rgba.data());
    }
    // Seconds of video per second of benchmark: the factor over real time.
    state.counters["x_realtime"] = benchmark::Counter(
        info->durationMs / 1000.0 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["budget_x"] = kDecodeBudget;
    state.counters["pictures"] = static_cast<double>(pictures) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_DecodeIntro)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

// Game frames at 55 fps during the video: the service's update (the picture handed over),
// then the frame drawn as a window draws it (the canvas keeps its frame and draws only what
// changed, so the whole path is counted: the tree, the canvas's recording and comparing, the
// upload when the picture is new and the copy) onto a 1024 × 600 software canvas. Alongside,
// in the same run, plain SDL clearing the frame, creating and filling a texture of the
// picture when it is new and copying it, every frame. The two take turns at going first, so
// neither finds the picture's pixels warm in the processor's caches from the other.
void BM_VideoFrame(benchmark::State& state) {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    auto canvas = eng::SdlCanvas::offscreen(1024, 600);
    if (!canvas) {
        state.SkipWithError("no software canvas");
        return;
    }
    canvas->setComposing(true);
    // Plain SDL draws into a surface of its own, so neither disturbs the frame the other keeps.
    eng::SurfacePtr plainSurface(SDL_CreateRGBSurfaceWithFormat(0, 1024, 600, 32, SDL_PIXELFORMAT_RGBA32));
    eng::RendererPtr plainRenderer(plainSurface ? SDL_CreateSoftwareRenderer(plainSurface.get()) : nullptr);
    if (!plainRenderer) {
        state.SkipWithError("no software renderer for plain SDL");
        return;
    }
    SDL_Renderer* r = plainRenderer.get();
    const std::filesystem::path scratch = std::filesystem::temp_directory_path();
    eng::HeadlessSoundService sound(scratch);
    eng::VideoService video(sound, true);
    eng::Stage stage;
    auto owned = std::make_unique<eng::VideoView>(video, 800, 480);
    eng::VideoView* view = owned.get();
    stage.addChild(std::move(owned));
    view->setPosition(112, 60);
    view->play(introFile());
    const eng::Affine toScreen = canvas->stageToScreen(eng::Stage::kWidth, eng::Stage::kHeight);

    double now = 0, updateMs = 0, drawMs = 0, plainMs = 0, drawFreshMs = 0, plainFreshMs = 0;
    std::size_t frames = 0, uploads = 0;
    eng::TexturePtr plain;
    bool plainFirst = false;
    for (auto _ : state) {
        now += eng::Stage::kFrameMs;
        if (!view->playing()) view->play(introFile());
        const std::uint8_t* before = view->picture().rgba.data();
        const double t0 = threadCpuMs();
        video.update(now);
        updateMs += threadCpuMs() - t0;
        const bool fresh = view->picture().rgba.data() != before;
        if (fresh) ++uploads;
        ++frames;

        const auto game = [&] {
            const double t = threadCpuMs();
            canvas->beginFrame(eng::Colour{0, 0, 0, 255});
            stage.draw(*canvas, toScreen, 1.0);
            canvas->endFrame();
            return threadCpuMs() - t;
        };
        // The same picture the plain way: a texture made and filled when the picture is new,
        // the frame cleared and the picture copied every frame.
        const auto bare = [&] {
            const eng::Image& pic = view->picture();
            const double t = threadCpuMs();
            SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
            SDL_RenderClear(r);
            if (fresh || !plain) {
                plain.reset(SDL_CreateTexture(r, SDL_PIXELFORMAT_RGBA32,
                                              SDL_TEXTUREACCESS_STATIC, pic.width, pic.height));
                SDL_UpdateTexture(plain.get(), nullptr, pic.rgba.data(), pic.width * 4);
                SDL_SetTextureBlendMode(plain.get(), SDL_BLENDMODE_BLEND);
            }
            const SDL_FRect dst{112, 60, 800, 480};
            SDL_RenderCopyF(r, plain.get(), nullptr, &dst);
            return threadCpuMs() - t;
        };
        double g = 0, p = 0;
        if (plainFirst) {
            p = bare();
            g = game();
        } else {
            g = game();
            p = bare();
        }
        plainFirst = !plainFirst;
        drawMs += g;
        plainMs += p;
        if (fresh) {
            drawFreshMs += g;
            plainFreshMs += p;
        }
    }
    const auto n = static_cast<double>(frames);
    state.counters["update_ms"] = updateMs / n;
    state.counters["draw_ms"] = drawMs / n;
    state.counters["plain_sdl_ms"] = plainMs / n;
    state.counters["draw_vs_plain"] = plainMs > 0 ? drawMs / plainMs : 0;
    // Only the frames that brought a new picture: there both draw and upload.
    state.counters["new_picture_vs_plain"] = plainFreshMs > 0 ? drawFreshMs / plainFreshMs : 0;
    state.counters["uploads_per_frame"] = static_cast<double>(uploads) / n;
}
BENCHMARK(BM_VideoFrame)->Unit(benchmark::kMicrosecond)->Iterations(1100);

}  // namespace

BENCHMARK_MAIN();
