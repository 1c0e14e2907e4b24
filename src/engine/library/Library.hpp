#pragma once
#include <filesystem>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/library/Clip.hpp"
#include "engine/library/SymbolDef.hpp"
#include "engine/render/AlphaMask.hpp"
#include "engine/render/Image.hpp"

namespace eng {

class RasterGate;

// The art library: symbols described by manifests under <assets>/library/*.json, with their
// pictures as SVG files under <assets>/art/. The format is in docs/assets.md.
class Library {
public:
    explicit Library(std::filesystem::path assetDir);

    // Reads every manifest; returns one message per problem (an empty list is a clean load).
    // With an index file set whose index still holds, nothing is parsed here: each manifest
    // is parsed when one of its symbols is first looked up (its problems then go to standard
    // error). Otherwise everything is parsed and the index written for the next run.
    std::vector<std::string> load();
    void setIndexFile(std::filesystem::path file) { indexFile_ = std::move(file); }
    // An index the build made, read when the data folder's does not hold (a first run).
    void setBuiltIndexFile(std::filesystem::path file) { builtIndexFile_ = std::move(file); }
    // Parses the manifests not yet asked for on worker threads (the first screen is shown):
    // a later screen's lookups then find them parsed, or wait only for the rest of one.
    void parseRestAhead();
    // Reads one manifest (also used by tests with their own fixture folders).
    std::vector<std::string> loadManifest(const std::filesystem::path& file);
    // Manifests under <assets>/library/later/ are not read at start: a screen that needs one
    // reads it by name ("levelshoes") before it builds its art; a second call does nothing.
    std::vector<std::string> loadLater(std::string_view manifest);
    // Every manifest under <assets>/library/later/, as the art tools check them. A symbol that
    // create() or definition() misses also reads them (once), so art placed in a first
    // screen's later state (the shop's panel in the lobby) is found without being parsed before
    // the first frame.
    std::vector<std::string> loadAllLater();
    static constexpr const char* kLaterFolder = "later";

    // A missing symbol gives an empty element and one line on standard error, never a crash.
    [[nodiscard]] std::unique_ptr<Clip> create(std::string_view symbol, std::string name = {});
    [[nodiscard]] const SymbolDef* find(std::string_view symbol) const;
    // For a game class that is itself a library element: the symbol's definition, or the
    // empty one (said once on standard error) when the art lacks it.
    [[nodiscard]] const SymbolDef* definition(std::string_view symbol);
    [[nodiscard]] bool has(std::string_view symbol) const { return find(symbol) != nullptr; }
    [[nodiscard]] std::vector<std::string> symbols() const;

    [[nodiscard]] std::filesystem::path artPath(const std::filesystem::path& art) const;
    // The art's coverage for point tests, rasterised once at a fixed scale; nullptr when the
    // art cannot be read.
    [[nodiscard]] const AlphaMask* hitMask(const std::filesystem::path& art);
    // Makes the mask ahead (a module load does, on any thread), so the first touch of a
    // picture does not wait for it. Given the picture already made at the mask's scale (a
    // load's, read from the disk cache), the mask is taken from it: no rasterising again.
    // An art thread passes its gate (see RasterGate) for a mask it must rasterise.
    void prepareHitMask(const std::filesystem::path& art, const Image* atMaskScale = nullptr,
                        RasterGate* gate = nullptr);
    [[nodiscard]] bool hasHitMask(const std::filesystem::path& art) const;
    static constexpr double kHitMaskScale = 1.0;

    // Rasterises every frame of every symbol at `scale`; one message per failure.
    [[nodiscard]] std::vector<std::string> checkAll(double scale) const;

    [[nodiscard]] const std::filesystem::path& assetDir() const { return assetDir_; }
    // The one-frame empty symbol that stands in for missing ones and plain containers.
    [[nodiscard]] const SymbolDef& empty() const { return empty_; }

private:
    struct ParsedManifest {
        std::vector<std::pair<std::string, SymbolDef>> symbols;
        std::vector<std::string> problems;
    };
    // Touches nothing of the library but its asset folder, so manifests parse side by side.
    [[nodiscard]] ParsedManifest parseManifest(const std::filesystem::path& file) const;

    std::filesystem::path assetDir_;
    mutable std::map<std::string, SymbolDef, std::less<>> symbols_;
    std::map<std::filesystem::path, std::unique_ptr<AlphaMask>> hitMasks_;  // by art; never erased
    mutable std::mutex hitMaskMutex_;
    std::set<std::string, std::less<>> reportedMissing_;
    std::set<std::string, std::less<>> loadedLater_;
    bool laterSearched_ = false;  // a missed symbol has had every later manifest read
    [[nodiscard]] const SymbolDef* findOrReadLater(std::string_view symbol);
    // Symbols being built now: a symbol that contains itself is a broken asset, not a loop.
    std::set<std::string, std::less<>> building_;
    SymbolDef empty_;

    // Manifests the index names that are not parsed yet, and which one describes each symbol
    // (the last in name order, as a whole parse would take it). Lookups may come from any
    // thread; the lock covers these and the symbols taken in from them.
    struct Pending {
        std::filesystem::path file;
        std::future<ParsedManifest> parsing;  // started by parseRestAhead
        bool taken = false;
    };
    void takePending(std::size_t i) const;
    void takeAllPending() const;
    std::filesystem::path indexFile_;
    std::filesystem::path builtIndexFile_;
    mutable std::mutex pendingMutex_;
    mutable std::vector<Pending> pending_;  // last: its parses end before the rest goes
    std::map<std::string, std::size_t, std::less<>> owners_;
};

}  // namespace eng
