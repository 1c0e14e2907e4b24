#pragma once
#include <map>
#include <memory>
#include <vector>

#include <SDL.h>

#include "engine/render/Canvas.hpp"
#include "engine/render/Image.hpp"
#include "engine/render/RasterCache.hpp"
#include "engine/render/SdlHandles.hpp"

namespace eng {

// The Canvas on an SDL renderer: a window's, or a software renderer drawing into a surface
// when there is no display (the headless driver, tests, benchmarks).
class SdlCanvas : public Canvas {
public:
    // Draws into an offscreen surface of the given pixel size with SDL's software renderer.
    static std::unique_ptr<SdlCanvas> offscreen(int width, int height);
    // Takes an existing renderer (a window's); the canvas owns it.
    static std::unique_ptr<SdlCanvas> forRenderer(RendererPtr renderer);
    SdlCanvas() = default;
    ~SdlCanvas() override;
    SdlCanvas(const SdlCanvas&) = delete;
    SdlCanvas& operator=(const SdlCanvas&) = delete;

    void beginFrame(Colour background);
    void endFrame();  // presents a window's renderer
    // The output in pixels and the stage-to-pixels transform (exact fit: x and y stretch apart).
    [[nodiscard]] int outputWidth() const { return outW_; }
    [[nodiscard]] int outputHeight() const { return outH_; }
    [[nodiscard]] Affine stageToScreen(double stageW, double stageH) const;
    void refreshOutputSize();
    // What the renderer now shows, as an RGBA image.
    [[nodiscard]] Image readPixels() const;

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
    // The frame drawn showed a stand-in picture: draw again even if nothing changed.
    [[nodiscard]] bool wantsRedraw() const { return cache_->wantsRedraw(); }
    [[nodiscard]] SDL_Renderer* sdl() const { return renderer_.get(); }

private:
    void drawTexture(SDL_Texture* tex, const Rect& local, const Affine& toScreen, double alpha);
    void applyClip();

    SurfacePtr surface_;  // only for the offscreen canvas; declared before the renderer
    RendererPtr renderer_;
    std::unique_ptr<RasterCache> cache_;
    int outW_ = 0, outH_ = 0;
    double pixelScale_ = 1;
    std::vector<SDL_Rect> clips_;
    struct Layer {
        TexturePtr texture;
        SDL_Texture* previousTarget = nullptr;
    };
    std::vector<Layer> layers_;
    std::vector<TexturePtr> spareLayers_;
    // Uploaded pictures by their owner; owners that are gone are swept at each frame's start.
    struct Upload {
        std::uint64_t version = 0;
        TexturePtr texture;
    };
    std::map<std::weak_ptr<char>, Upload, std::owner_less<>> images_;
};

}  // namespace eng
