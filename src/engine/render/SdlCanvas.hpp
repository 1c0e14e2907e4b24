#pragma once
#include <map>
#include <memory>
#include <vector>

#include <SDL.h>

#include "engine/render/Canvas.hpp"
#include "engine/render/DrawList.hpp"
#include "engine/render/Image.hpp"
#include "engine/render/KeptBackBuffer.hpp"
#include "engine/render/RasterCache.hpp"
#include "engine/render/SdlHandles.hpp"

namespace eng {

// How the frames of a composing canvas were drawn.
struct ComposeStats {
    std::uint64_t frames = 0;         // frames ended
    std::uint64_t unchanged = 0;      // ended with nothing to draw (nothing presented)
    std::uint64_t whole = 0;          // drawn whole (into the composed frame or the output)
    std::uint64_t straight = 0;       // of those, drawn straight to the window
    std::uint64_t partial = 0;        // only their changed rectangles drawn
    std::uint64_t presented = 0;
    long long pixelsRedrawn = 0;      // output pixels cleared and drawn again, all frames
    std::uint64_t compareNs = 0;      // time spent comparing frames' calls, all frames
};

// The Canvas on an SDL renderer: a window's, or a software renderer drawing into a surface
// when there is no display (the headless driver, tests, benchmarks).
//
// By default every call goes to the renderer at once. A composing canvas instead keeps the
// frame's calls, compares them with the frame the output holds, and draws only the
// rectangles whose pixels differ, into a kept copy of the frame (a window's back buffer is
// undefined after a present) that it then shows whole. Where the window itself keeps what
// was drawn (a software renderer's window surface, a GL back buffer that is never swapped)
// the changed rectangles are drawn there and only they are shown.
class SdlCanvas : public Canvas {
public:
    // Draws into an offscreen surface of the given pixel size with SDL's software renderer
    // (in another pixel format to show exactly what a window of that format would).
    static std::unique_ptr<SdlCanvas> offscreen(int width, int height, Uint32 format = SDL_PIXELFORMAT_RGBA32);
    // Takes an existing renderer (a window's); the canvas owns it.
    static std::unique_ptr<SdlCanvas> forRenderer(RendererPtr renderer);
    SdlCanvas() = default;
    ~SdlCanvas() override;
    SdlCanvas(const SdlCanvas&) = delete;
    SdlCanvas& operator=(const SdlCanvas&) = delete;

    void beginFrame(Colour background);
    // Draws what the frame changed and presents a window's renderer; a composing canvas
    // whose frame changed nothing presents nothing.
    void endFrame();

    // Keeps frames and draws only what changed (see the class comment).
    void setComposing(bool on);
    [[nodiscard]] bool composing() const { return composing_; }
    // What the output shows can no longer be trusted (exposed, restored, resized, its
    // render targets lost): the next frame is drawn whole.
    void invalidate() { composedValid_ = false; }
    // The renderer lost every texture (a device reset): they are all made again.
    void resetDevice();
    [[nodiscard]] const ComposeStats& composeStats() const { return composeStats_; }
    // The rectangles the last partial frame drew.
    [[nodiscard]] const Damage& lastDamage() const { return damage_; }
    // The last frame drawn whole again from its calls, with the same pictures: what drawing
    // only its changes must have shown.
    [[nodiscard]] Image redrawnWhole();
    // The kept frame a window's partial frames are drawn into (nullptr until one is needed).
    [[nodiscard]] SDL_Texture* composedFrame() const { return frame_.get(); }
    // Outputs larger than this are drawn whole every frame, without a kept copy.
    static constexpr long long kMaxComposedPixels = 4096LL * 2304;
    // The output in pixels and the stage-to-pixels transform (exact fit: x and y stretch apart).
    [[nodiscard]] int outputWidth() const { return outW_; }
    [[nodiscard]] int outputHeight() const { return outH_; }
    [[nodiscard]] Affine stageToScreen(double stageW, double stageH) const;
    void refreshOutputSize();
    // What the renderer now shows, as an RGBA image.
    [[nodiscard]] Image readPixels() const;
    // An offscreen canvas's pixels set back to what readPixels gave (a measuring tool that
    // draws into the same surface between frames puts back the frame the canvas keeps).
    void restorePixels(const Image& image);

    void drawArt(const std::filesystem::path& file, const Rect& local, const Affine& toScreen,
                 double alpha) override;
    void drawText(const TextStyle& style, const std::string& text, const Rect& box,
                  bool multiline, const Affine& toScreen, double alpha) override;
    void drawLines(const std::vector<LineSegment>& lines, const Affine& toScreen,
                   double alpha) override;
    void fillRect(const Rect& local, Colour colour, const Affine& toScreen, double alpha) override;
    void drawImage(const Image& image, const std::weak_ptr<char>& owner, std::uint64_t version,
                   const Rect& local, const Affine& toScreen, double alpha) override;
    void pushClip(const Rect& screen) override;
    void popClip() override;
    void beginLayer() override;
    void endLayer(const std::vector<Rect>& visibleCells, double alpha) override;
    [[nodiscard]] double pixelScale() const override { return pixelScale_; }

    RasterCache& cache() { return *cache_; }
    // The frame drawn showed a stand-in picture, or could not be shown: draw again even if
    // nothing changed.
    [[nodiscard]] bool wantsRedraw() const { return cache_->wantsRedraw() || showFailed_; }
    [[nodiscard]] SDL_Renderer* sdl() const { return renderer_.get(); }

private:
    void drawTexture(SDL_Texture* tex, std::uint64_t serial, int texW, int texH, const Rect& local,
                     const Affine& toScreen, double alpha);
    [[nodiscard]] const SDL_Rect* currentClip() const { return clips_.empty() ? nullptr : &clips_.back(); }
    // An op just recorded: drawn at once unless the canvas composes.
    void recorded(const DrawOp& op);
    // Draws one op; within `region` only (nullptr: the whole output).
    void execute(const DrawList& list, const DrawOp& op, const SDL_Rect* region);
    void setClip(const SDL_Rect* clip);
    // A copy of a picture at its own size on whole pixels samples each texel once, exactly,
    // with either filter; a CPU rasteriser (GL on llvmpipe) pays four texel reads and their
    // blend per pixel for linear filtering, so such copies are sampled nearest on a GPU
    // renderer and every other copy linearly. (The software renderer does not filter a copy
    // at its own size at all.)
    static bool atOwnSize(const DrawOp& op);
    void sampleFor(SDL_Texture* texture, SDL_ScaleMode mode);
    void setTarget(SDL_Texture* target);
    void clearTo(Colour bg, const SDL_Rect* region);
    void compose();
    void drawWhole(SDL_Texture* target);
    void drawParts();
    bool ensureComposeTextures();
    // The renderer's output keeps its pixels from frame to frame: an offscreen surface, a
    // software window's own surface, a GL back buffer shown without swapping.
    [[nodiscard]] bool outputKeepsFrame() const { return surface_ || windowSurface_ != nullptr || keptBack_; }
    // Where the kept frame is: the output where it keeps its pixels, else a texture.
    [[nodiscard]] SDL_Texture* frameTarget() const { return outputKeepsFrame() ? nullptr : frame_.get(); }
    void showFrame();
    void showParts();
    void showBack();

    SurfacePtr surface_;  // only for the offscreen canvas; declared before the renderer
    RendererPtr renderer_;
    std::unique_ptr<RasterCache> cache_;
    int outW_ = 0, outH_ = 0;
    double pixelScale_ = 1;
    std::vector<SDL_Rect> clips_;
    bool software_ = false;
    // A software renderer's window: it draws into the window's surface, which keeps what
    // was drawn across presents, so only the changed rectangles need sending to the screen.
    SDL_Window* windowSurface_ = nullptr;
    // A GL window shown by copying parts of its back buffer (see KeptBackBuffer).
    std::unique_ptr<KeptBackBuffer> keptBack_;
    bool showFailed_ = false;
    std::vector<SDL_Rect> shownRects_;
    bool composing_ = false;
    bool composedValid_ = false;  // the frame target holds before_'s pixels
    DrawList now_, before_;
    Damage damage_;
    ComposeStats composeStats_;
    Uint32 frameFormat_ = SDL_PIXELFORMAT_ARGB8888;
    TexturePtr frame_;    // a window's composed frame
    TexturePtr scratch_;  // where a part with whole-drawn stretched copies is redrawn
    // The renderer's clip as last set, so unchanged clips are not set again.
    bool clipKnown_ = false;
    bool clipOn_ = false;
    SDL_Rect clipNow_{};
    std::vector<SDL_Rect> cellRects_;
    std::vector<SDL_Vertex> verts_;
    std::vector<int> idx_;
    struct Layer {
        TexturePtr texture;
        SDL_Texture* previousTarget = nullptr;
    };
    std::vector<Layer> layers_;
    std::vector<TexturePtr> spareLayers_;
    // Uploaded pictures by their owner; owners that are gone are swept at each frame's start.
    struct Upload {
        std::uint64_t version = 0;
        std::uint64_t serial = 0;
        TexturePtr texture;
    };
    std::map<std::weak_ptr<char>, Upload, std::owner_less<>> images_;
};

}  // namespace eng
