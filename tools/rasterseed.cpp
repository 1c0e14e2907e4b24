// Made by the build from the game's own assets: the pictures its modules load, rasterised at
// 1:1 in the picture cache's own format and under its keys, the first screens' texts (the
// modules' own, the ad layer's banner and consent card, and the load percentage at each
// count of a module's pictures) and the library's index, so that a first run draws its intro (or cover) without
// starting librsvg or opening a font, and parses only the manifests its first screen asks for.
// The engine reads this folder when the player's own cache lacks an entry; art, fonts or
// manifests changed since the build simply miss it.
// Usage: rasterseed ASSET_DIR OUT_DIR
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/ads/HouseAdService.hpp"
#include "engine/library/Clip.hpp"
#include "engine/library/Library.hpp"
#include "engine/render/Canvas.hpp"
#include "engine/render/RasterCache.hpp"
#include "engine/render/RasterDiskCache.hpp"
#include "engine/render/SdlCanvas.hpp"
#include "engine/render/SvgRasterizer.hpp"
#include "game/LoadPercent.hpp"

namespace fs = std::filesystem;

namespace {

// Every picture reachable from the module's symbols, as a module load collects them.
std::set<fs::path> artOf(const eng::Library& library, const std::vector<std::string>& symbols) {
    std::set<fs::path> art;
    std::set<std::string> visited;
    std::vector<std::string> todo(symbols.begin(), symbols.end());
    while (!todo.empty()) {
        const std::string symbol = todo.back();
        todo.pop_back();
        if (!visited.insert(symbol).second) continue;
        const eng::SymbolDef* def = library.find(symbol);
        if (def == nullptr) continue;
        for (const auto& frame : def->frames) {
            if (!frame.art.empty()) art.insert(frame.art);
            for (const auto& child : frame.children)
                if (!child.symbol.empty()) todo.push_back(child.symbol);
        }
    }
    return art;
}

// What a screen's walk would ask the picture cache for, drawing nothing: each text with
// everything that keys it, and each picture with the scale step it is drawn at.
class Recorder final : public eng::Canvas {
public:
    struct Text {
        eng::TextStyle style;
        std::string text;
        double box = 0;
        bool multiline = false;
        double scale = 1;
    };
    void drawArt(const fs::path& file, const eng::Rect&, const eng::Affine& m, double) override {
        art.emplace(file, eng::RasterCache::bucketFor(m.maxScale()));
    }
    void drawText(const eng::TextStyle& style, const std::string& text, const eng::Rect& box, bool multiline,
                  const eng::Affine& m, double) override {
        texts.push_back({style, text, box.w, multiline, m.maxScale()});
    }
    void drawLines(const std::vector<eng::LineSegment>&, const eng::Affine&, double) override {}
    void fillRect(const eng::Rect&, eng::Colour, const eng::Affine&, double) override {}
    void drawImage(const eng::Image&, const std::weak_ptr<char>&, std::uint64_t, const eng::Rect&,
                   const eng::Affine&, double) override {}
    void pushClip(const eng::Rect&) override {}
    void popClip() override {}
    void beginLayer() override {}
    void endLayer(const std::vector<eng::Rect>&, double) override {}
    [[nodiscard]] double pixelScale() const override { return 1.0; }

    std::set<std::pair<fs::path, int>> art;
    std::vector<Text> texts;
};

// A symbol as the library makes it, in each of its frames when `everyFrame` (the banner
// shows one sister game a frame, picked at random).
void record(eng::Library& library, const std::string& symbol, bool everyFrame, Recorder& into) {
    const auto clip = library.create(symbol);
    if (!clip) return;
    const int frames = everyFrame ? clip->totalFrames() : 1;
    for (int f = 1; f <= frames; ++f) {
        clip->gotoAndStop(f);
        clip->draw(into, eng::Affine{}, 1.0);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: rasterseed ASSET_DIR OUT_DIR\n";
        return 2;
    }
    const fs::path assets = argv[1], out = argv[2];
    std::error_code ec;
    fs::remove_all(out, ec);
    fs::create_directories(out, ec);

    eng::Library library(assets);
    library.setIndexFile(out / "library-index");
    for (const auto& problem : library.load()) std::cerr << "rasterseed: " << problem << "\n";

    const int bucket = eng::RasterCache::bucketFor(1.0);
    std::set<std::pair<fs::path, int>> art;
    Recorder first;
    const auto percent = game::makeLoadPercent();
    for (const auto& entry : fs::directory_iterator(assets / "modules", ec)) {
        if (entry.path().extension() != ".json") continue;
        try {
            std::ifstream in(entry.path());
            const auto symbols = nlohmann::json::parse(in).value("symbols", std::vector<std::string>{});
            const auto pictures = artOf(library, symbols);
            for (const auto& a : pictures) art.emplace(library.artPath(a), bucket);
            for (const auto& symbol : symbols) record(library, symbol, false, first);
            // The percentage at each count of pictures ready, as the root shows it.
            const std::size_t total = std::max<std::size_t>(1, pictures.size());
            for (std::size_t ready = 0; ready <= total; ++ready) {
                percent->setText(game::loadPercentText(ready, total));
                percent->draw(first, eng::Affine{}, 1.0);
            }
        } catch (const std::exception& e) {
            std::cerr << "rasterseed: " << entry.path().string() << ": " << e.what() << "\n";
        }
    }
    record(library, eng::HouseAdService::kBannerSymbol, true, first);
    record(library, eng::HouseAdService::kConsentSymbol, false, first);
    art.merge(first.art);

    eng::RasterDiskCache disk(out);
    std::size_t made = 0;
    for (const auto& [file, step] : art) {
        std::string error;
        const auto image = eng::rasteriseSvg(file, std::exp2(step / 4.0), &error);
        if (!image) {
            std::cerr << "rasterseed: " << error << "\n";
            continue;
        }
        disk.store(file, step, *image);
        ++made;
    }
    // Through the picture cache itself, so each text is keyed and laid out as a frame would.
    std::size_t texts = 0;
    if (auto canvas = eng::SdlCanvas::offscreen(1, 1)) {
        canvas->cache().setDiskCache(&disk);
        for (const auto& t : first.texts)
            if (!t.text.empty()) (void)canvas->cache().text(t.style, t.text, t.box, t.multiline, t.scale);
        texts = canvas->cache().textEntries();
    } else {
        std::cerr << "rasterseed: no canvas for the texts: " << SDL_GetError() << "\n";
    }
    disk.flush();
    std::ofstream(out / "stamp") << made << " pictures, " << texts << " texts\n";
    return 0;
}
