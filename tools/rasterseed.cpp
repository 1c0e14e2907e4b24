// Made by the build from the game's own assets: the pictures its modules load, rasterised at
// 1:1 in the picture cache's own format and under its keys, and the library's index, so that a
// first run draws its intro (or cover) without starting librsvg and parses only the manifests
// its first screen asks for. The engine reads this folder when the player's own cache lacks an
// entry; art or manifests changed since the build simply miss it.
// Usage: rasterseed ASSET_DIR OUT_DIR
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/library/Library.hpp"
#include "engine/render/RasterCache.hpp"
#include "engine/render/RasterDiskCache.hpp"
#include "engine/render/SvgRasterizer.hpp"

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

    std::set<fs::path> art;
    for (const auto& entry : fs::directory_iterator(assets / "modules", ec)) {
        if (entry.path().extension() != ".json") continue;
        try {
            std::ifstream in(entry.path());
            const auto symbols = nlohmann::json::parse(in).value("symbols", std::vector<std::string>{});
            art.merge(artOf(library, symbols));
        } catch (const std::exception& e) {
            std::cerr << "rasterseed: " << entry.path().string() << ": " << e.what() << "\n";
        }
    }

    eng::RasterDiskCache disk(out);
    const int bucket = eng::RasterCache::bucketFor(1.0);
    std::size_t made = 0;
    for (const auto& a : art) {
        const fs::path file = library.artPath(a);
        std::string error;
        const auto image = eng::rasteriseSvg(file, eng::RasterCache::rasterScaleFor(1.0), &error);
        if (!image) {
            std::cerr << "rasterseed: " << error << "\n";
            continue;
        }
        disk.store(file, bucket, *image);
        ++made;
    }
    disk.flush();
    std::ofstream(out / "stamp") << made << " pictures\n";
    return 0;
}
