/*
 * Reads symbol definitions from JSON manifests and builds Clips from them. load() either takes a
 * valid index, which only tells which manifest owns which symbol, or parses everything at once.
 * With an index, find() parses the owning manifest on first request, and create() and definition()
 * go on to the later folder when a name is still unknown. An unknown symbol becomes a shared empty
 * definition, reported once. pendingMutex_ covers the deferred manifests and lookups, while
 * hitMaskMutex_ covers the separate cache of touch masks.
 */
#include "engine/library/Library.hpp"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <future>
#include <iterator>
#include <iostream>

#include <nlohmann/json.hpp>

#include "engine/library/ManifestIndex.hpp"
#include "engine/render/SvgRasterizer.hpp"
#include "engine/render/SvgSize.hpp"

namespace eng {

namespace {

using nlohmann::json;

// Takes an integer or a "#rrggbb" string, so "#3a2e39" is read as hexadecimal 0x3A2E39. Other
// forms throw, which makes parseManifest drop and report the symbol being read.
Colour parseColour(const json& j) {
    if (j.is_number_unsigned() || j.is_number_integer()) return Colour::fromRgb(j.get<unsigned>());
    const std::string s = j.get<std::string>();
    if (s.size() == 7 && s[0] == '#') return Colour::fromRgb(static_cast<unsigned>(std::stoul(s.substr(1), nullptr, 16)));
    throw std::runtime_error("bad colour " + s);
}

// Keys that are absent keep the value from base, so the caller chooses the defaults.
Placement parsePlacement(const json& j, Placement base) {
    base.x = j.value("x", base.x);
    base.y = j.value("y", base.y);
    // The common scale is applied first so that a single axis can override it: scale 2 with scaleX
    // 3 gives 3 across and 2 down.
    if (j.contains("scale")) base.scaleX = base.scaleY = j["scale"].get<double>();
    base.scaleX = j.value("scaleX", base.scaleX);
    base.scaleY = j.value("scaleY", base.scaleY);
    base.rotation = j.value("rotation", base.rotation);
    base.alpha = j.value("alpha", base.alpha);
    base.visible = j.value("visible", base.visible);
    return base;
}

TextDef parseText(const json& j) {
    TextDef t;
    t.text = j.value("text", std::string{});
    t.style.fontFile = BOUTIQUE_FONT;
    t.style.size = j.value("size", 20.0);
    t.style.colour = j.contains("colour") ? parseColour(j["colour"]) : Colour{58, 46, 57, 255};
    const std::string align = j.value("align", std::string("left"));
    // An unknown word falls back to left without a report.
    t.style.align = align == "centre" ? TextAlign::Centre
                    : align == "right" ? TextAlign::Right
                                       : TextAlign::Left;
    t.style.bold = j.value("bold", true);
    t.style.fitMin = j.value("fitMin", 0.0);
    t.width = j.value("width", 100.0);
    t.height = j.value("height", 30.0);
    t.multiline = j.value("multiline", false);
    return t;
}

ChildDef parseChild(const json& j) {
    ChildDef c;
    c.name = j.value("name", std::string{});
    c.symbol = j.value("symbol", std::string{});
    if (j.contains("text")) c.text = parseText(j["text"]);
    c.at = parsePlacement(j, {});
    // The end placement starts from the child's own: with x 10, y 5 and a `to` of only x 50, the
    // child moves across and y stays 5.
    if (j.contains("to")) c.to = parsePlacement(j["to"], c.at);
    c.state = j.value("state", 1);
    c.touchEnabled = j.value("touch", true);
    return c;
}

}  // namespace

Library::Library(std::filesystem::path assetDir) : assetDir_(std::move(assetDir)) {
    // Clip reads frames.front() and clamps to 1..totalFrames(), so even the empty definition needs
    // one frame.
    empty_.frames.emplace_back();
}

std::vector<std::string> Library::load() {
    std::vector<std::string> problems;
    const auto dir = assetDir_ / "library";
    std::error_code ec;
    if (!std::filesystem::is_directory(dir, ec)) {
        problems.push_back(dir.string() + ": no library folder");
        return problems;
    }
    std::vector<std::filesystem::path> files;
    // Not recursive, so manifests in the later folder below this one are not picked up here.
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec))
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    // Directory order is unspecified. Sorting fixes which manifest wins when two describe the same
    // symbol, and gives the files the order that the stamps and the index rely on.
    std::sort(files.begin(), files.end());
    const auto stamps = indexFile_.empty() && builtIndexFile_.empty() ? std::nullopt : stampManifests(files);
    // The first index that can be read against the present stamps is used; if neither can,
    // everything is parsed below.
    for (const auto* file : {&indexFile_, &builtIndexFile_}) {
        if (!stamps || file->empty()) continue;
        auto index = readManifestIndex(*file, *stamps);
        if (!index) continue;
        const std::lock_guard lock(pendingMutex_);
        for (std::size_t i = 0; i < files.size(); ++i) {
            // Position i in pending_ is position i in files, and owners_ stores that same number.
            // Problems in these manifests come to light only when takePending reads them, and are
            // printed there instead of being returned.
            pending_.push_back({files[i], {}, false});
            // A later manifest overwrites an earlier owner: if files 0 and 3 both list a symbol, 3
            // owns it, the same winner as in a full parse.
            for (auto& symbol : (*index)[i]) owners_[std::move(symbol)] = i;
        }
        return problems;
    }
    // Without an index every manifest is read before the first frame: each is parsed on a
    // thread of its own, then they are taken in in name order, so the result is the same as
    // one after another.
    std::vector<std::future<ParsedManifest>> parsing;
    parsing.reserve(files.size());
    for (const auto& f : files)
        parsing.push_back(std::async(std::launch::async, [this, f] { return parseManifest(f); }));
    std::vector<std::vector<std::string>> described;
    for (auto& p : parsing) {
        // get() waits for that file's thread, so a slow manifest delays the later ones but cannot
        // change their order.
        ParsedManifest m = p.get();
        problems.insert(problems.end(), m.problems.begin(), m.problems.end());
        // One list per file, in file order, to match the stamps when the index is written. Symbols
        // that failed to parse are not in it.
        auto& names = described.emplace_back();
        for (auto& [name, def] : m.symbols) {
            names.push_back(name);
            symbols_[name] = std::move(def);
        }
    }
    // A failed write costs only time at the next start, so it is printed and not counted among the
    // problems.
    if (stamps && !indexFile_.empty() && !writeManifestIndex(indexFile_, *stamps, described))
        std::cerr << "boutique: " << indexFile_.string() << ": cannot be written; the next start parses every manifest\n";
    return problems;
}

// Starts background parses without waiting for them; takePending collects each result when it is
// needed. A second call starts nothing twice, because a parse under way keeps its future valid.
void Library::parseRestAhead() {
    const std::lock_guard lock(pendingMutex_);
    for (auto& p : pending_)
        if (!p.taken && !p.parsing.valid())
            p.parsing = std::async(std::launch::async, [this, file = p.file] { return parseManifest(file); });
}

// The caller must hold pendingMutex_, as find() and takeAllPending() do.
void Library::takePending(std::size_t i) const {
    Pending& p = pending_[i];
    if (p.taken) return;
    p.taken = true;
    // Waits for a parse begun ahead, or else parses here on the calling thread.
    ParsedManifest m = p.parsing.valid() ? p.parsing.get() : parseManifest(p.file);
    for (const auto& problem : m.problems) std::cerr << "boutique: " << problem << "\n";
    for (auto& [name, def] : m.symbols) {
        // A symbol a later manifest describes waits for that one; one read since (a later
        // folder's, a test's own manifest) stays, as it would after a whole parse.
        const auto owner = owners_.find(name);
        // Example: manifests 0 and 3 both describe a symbol, so taking 0 skips it and taking 3
        // stores it. emplace leaves a definition that is already there untouched.
        if (owner != owners_.end() && owner->second == i) symbols_.emplace(name, std::move(def));
    }
}

void Library::takeAllPending() const {
    const std::lock_guard lock(pendingMutex_);
    for (std::size_t i = 0; i < pending_.size(); ++i) takePending(i);
}

std::vector<std::string> Library::loadManifest(const std::filesystem::path& file) {
    // Parsed before the lock is taken, so lookups on other threads wait only while the results are
    // stored. Unlike takePending, this replaces definitions of the same name.
    ParsedManifest m = parseManifest(file);
    const std::lock_guard lock(pendingMutex_);
    for (auto& [name, def] : m.symbols) symbols_[name] = std::move(def);
    return std::move(m.problems);
}

std::vector<std::string> Library::loadLater(std::string_view manifest) {
    // The name is noted before reading, so a manifest that failed is not tried again and a
    // repeated call returns no problems.
    if (!loadedLater_.emplace(manifest).second) return {};
    return loadManifest(assetDir_ / "library" / kLaterFolder / (std::string(manifest) + ".json"));
}

std::vector<std::string> Library::loadAllLater() {
    std::vector<std::string> problems;
    std::error_code ec;
    std::vector<std::filesystem::path> files;
    // With the error code given, a missing folder yields no entries instead of throwing.
    for (const auto& entry : std::filesystem::directory_iterator(assetDir_ / "library" / kLaterFolder, ec))
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    for (const auto& f : files) {
        // Going through loadLater skips the manifests already read one by one.
        auto more = loadLater(f.stem().string());
        problems.insert(problems.end(), more.begin(), more.end());
    }
    return problems;
}

// Writes only to its own result, which lets load() and parseRestAhead() run it on several threads
// at once. An unreadable file or bad JSON gives one problem and no symbols.
Library::ParsedManifest Library::parseManifest(const std::filesystem::path& file) const {
    ParsedManifest out;
    std::vector<std::string>& problems = out.problems;
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        problems.push_back(file.string() + ": cannot be read");
        return out;
    }
    // Parsed from memory: the stream parser reads a character at a time, several times slower
    // on the large manifests, and the library is read before the first frame.
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    json doc;
    try {
        doc = json::parse(text);
    } catch (const std::exception& e) {
        problems.push_back(file.string() + ": " + e.what());
        return out;
    }
    if (!doc.contains("symbols") || !doc["symbols"].is_object()) {
        problems.push_back(file.string() + ": no \"symbols\" object");
        return out;
    }
    for (const auto& [name, sj] : doc["symbols"].items()) {
        // Caught per symbol: a bad one is reported and left out while the rest of the manifest
        // still loads.
        try {
            SymbolDef def;
            def.name = name;
            def.manifest = file;
            def.autoplay = sj.value("autoplay", false);
            def.loop = sj.value("loop", true);
            for (const auto& fj : sj.at("frames")) {
                FrameDef f;
                bool sizeFromManifest = false;
                f.label = fj.value("label", std::string{});
                f.art = fj.value("art", std::string{});
                if (!f.art.empty()) f.artFile = artPath(f.art);
                if (fj.contains("origin")) {
                    f.artX = fj["origin"].at(0).get<double>();
                    f.artY = fj["origin"].at(1).get<double>();
                }
                for (const auto& cj : fj.value("children", json::array())) f.children.push_back(parseChild(cj));
                f.signal = fj.value("signal", std::string{});
                f.stop = fj.value("stop", false);
                // The size comes from the first source that has one: the manifest, then the size
                // declared on the picture's root, then svgInfo. A manifest size is final, even if
                // its width is zero.
                if (!f.art.empty() && fj.contains("size")) {
                    // Written into the manifest by tools/manifest_sizes.py (and held to the
                    // picture by the art check): no file is opened at start.
                    f.artWidth = fj["size"].at(0).get<double>();
                    f.artHeight = fj["size"].at(1).get<double>();
                    sizeFromManifest = true;
                } else if (!f.art.empty()) {
                    // Most art states its size plainly on its root: reading that keeps start
                    // fast; librsvg is asked only when it does not (and the art check
                    // rasterises everything anyway).
                    if (const auto size = declaredSvgSize(artPath(f.art))) {
                        f.artWidth = size->width;
                        f.artHeight = size->height;
                    }
                }
                if (!f.art.empty() && f.artWidth <= 0 && !sizeFromManifest) {
                    std::string err;
                    const auto info = svgInfo(artPath(f.art), &err);
                    if (!info) {
                        // The symbol is still kept; only its size stays unset.
                        problems.push_back(file.string() + ": symbol " + name + ": " + err);
                    } else {
                        f.artWidth = info->width;
                        f.artHeight = info->height;
                    }
                }
                // A span repeats the frame; children with a `to` move across it.
                const int span = std::max(1, fj.value("span", 1));
                // Frame numbers count these copies. A span of 4 gives spanIndex 0 to 3, and a
                // child going from x 0 to 30 stands at 0, 10, 20 and 30.
                for (int i = 0; i < span; ++i) {
                    FrameDef copy = f;
                    copy.spanIndex = i;
                    copy.spanLength = span;
                    // Only the first copy carries the label, so a goto by label lands on the start
                    // of the span; Clip::currentLabel walks back to it from the others.
                    if (i > 0) copy.label.clear();
                    // Signals and stops belong to the span's last frame.
                    if (i + 1 < span) {
                        copy.signal.clear();
                        copy.stop = false;
                    }
                    def.frames.push_back(std::move(copy));
                }
            }
            // A symbol with an empty frame list gets one blank frame, because Clip needs at least
            // one.
            if (def.frames.empty()) def.frames.emplace_back();
            out.symbols.emplace_back(name, std::move(def));
        } catch (const std::exception& e) {
            problems.push_back(file.string() + ": symbol " + name + ": " + e.what());
        }
    }
    return out;
}

const SymbolDef* Library::find(std::string_view symbol) const {
    const std::lock_guard lock(pendingMutex_);
    auto it = symbols_.find(symbol);
    if (it != symbols_.end()) return &it->second;
    const auto owner = owners_.find(symbol);
    // If the owning manifest has been taken and the symbol is still not stored, its parse did not
    // yield it, so reading again would not help.
    if (owner == owners_.end() || pending_[owner->second].taken) return nullptr;
    // Runs under the lock, so other lookups wait until this manifest is in.
    takePending(owner->second);
    it = symbols_.find(symbol);
    return it == symbols_.end() ? nullptr : &it->second;
}

const SymbolDef* Library::findOrReadLater(std::string_view symbol) {
    if (const SymbolDef* def = find(symbol)) return def;
    if (laterSearched_) return nullptr;
    // The later folder is searched at most once from here; after that an unknown name is answered
    // at once, without touching the disk.
    laterSearched_ = true;
    for (const auto& problem : loadAllLater()) std::cerr << "boutique: " << problem << "\n";
    return find(symbol);
}

std::unique_ptr<Clip> Library::create(std::string_view symbol, std::string name) {
    if (name.empty()) name = std::string(symbol);
    const SymbolDef* def = findOrReadLater(symbol);
    // building_ holds the symbols whose Clip constructor is running now. That constructor calls
    // create() for its children, so meeting a name again means it sits inside itself: with A
    // holding B and B holding A, the inner A becomes an empty element and the recursion ends.
    if (def != nullptr && building_.contains(symbol)) {
        // insert() succeeds only the first time, which limits this to one message per symbol.
        if (reportedMissing_.insert(std::string(symbol)).second)
            std::cerr << "boutique: library symbol \"" << symbol << "\" contains itself; using an empty element\n";
        return std::make_unique<Clip>(std::move(name), &empty_, this);
    }
    if (def == nullptr) {
        if (reportedMissing_.insert(std::string(symbol)).second)
            std::cerr << "boutique: no library symbol \"" << symbol << "\"; using an empty element\n";
        def = &empty_;
    }
    if (def == &empty_) return std::make_unique<Clip>(std::move(name), def, this);
    const std::string key(symbol);
    building_.insert(key);
    auto clip = std::make_unique<Clip>(std::move(name), def, this);
    // Taken off once built, so the same symbol may appear again beside this one.
    building_.erase(key);
    return clip;
}

// Never returns null: an unknown symbol gives the empty definition.
const SymbolDef* Library::definition(std::string_view symbol) {
    if (const SymbolDef* def = findOrReadLater(symbol)) return def;
    if (reportedMissing_.insert(std::string(symbol)).second)
        std::cerr << "boutique: no library symbol \"" << symbol << "\"; using an empty element\n";
    return &empty_;
}

std::vector<std::string> Library::symbols() const {
    // symbols_ lacks whatever has not been parsed yet, so the deferred manifests are read first.
    takeAllPending();
    std::vector<std::string> out;
    for (const auto& [n, s] : symbols_) out.push_back(n);
    return out;
}

std::filesystem::path Library::artPath(const std::filesystem::path& art) const {
    return assetDir_ / "art" / art;
}

const AlphaMask* Library::hitMask(const std::filesystem::path& art) {
    {
        std::lock_guard lock(hitMaskMutex_);
        const auto it = hitMasks_.find(art);
        if (it != hitMasks_.end()) return it->second.get();
    }
    prepareHitMask(art);
    std::lock_guard lock(hitMaskMutex_);
    // at() finds an entry because prepareHitMask stores one even on failure. A null mask means the
    // art could not be rasterised, and Clip::contentHit then uses the box.
    return hitMasks_.at(art).get();
}

// Also true for art whose rasterising failed, since the null entry counts.
bool Library::hasHitMask(const std::filesystem::path& art) const {
    const std::lock_guard lock(hitMaskMutex_);
    return hitMasks_.contains(art);
}

void Library::prepareHitMask(const std::filesystem::path& art, const Image* atMaskScale, RasterGate* gate) {
    {
        std::lock_guard lock(hitMaskMutex_);
        if (hitMasks_.contains(art)) return;
    }
    // The given image must be at kHitMaskScale, because Clip::contentHit converts points to mask
    // pixels with that factor.
    if (atMaskScale != nullptr) {
        auto mask = std::make_unique<AlphaMask>(AlphaMask::of(*atMaskScale));
        std::lock_guard lock(hitMaskMutex_);
        hitMasks_.emplace(art, std::move(mask));
        return;
    }
    // Rasterised outside the lock: two threads may both make it; the first one in is kept.
    std::string err;
    auto img = rasteriseSvg(artPath(art), kHitMaskScale, &err, gate);
    std::lock_guard lock(hitMaskMutex_);
    // Looked up again because another thread may have finished meanwhile; leaving before the
    // message also keeps a failure from being printed twice.
    if (hitMasks_.contains(art)) return;
    if (!img) std::cerr << "boutique: " << err << "\n";
    // Failure is stored as null, so bad art is not rasterised again at each touch.
    hitMasks_.emplace(art, img ? std::make_unique<AlphaMask>(AlphaMask::of(*img)) : nullptr);
}

std::vector<std::string> Library::checkAll(double scale) const {
    // The lock is released again before the loop, where find() takes it for itself. find() does
    // not search the later folder, so a child symbol described only there counts as unknown unless
    // that manifest was loaded beforehand.
    takeAllPending();
    std::vector<std::string> problems;
    std::set<std::filesystem::path> done;
    for (const auto& [name, def] : symbols_) {
        for (std::size_t i = 0; i < def.frames.size(); ++i) {
            const FrameDef& f = def.frames[i];
            for (const auto& c : f.children)
                if (!c.symbol.empty() && find(c.symbol) == nullptr)
                    problems.push_back(def.manifest.string() + ": symbol " + name + " frame " +
                                       std::to_string(i + 1) + ": child " + c.name +
                                       " names unknown symbol " + c.symbol);
            if (f.art.empty()) continue;
            // A size written into the manifest must still be the picture's.
            const auto declared = declaredSvgSize(artPath(f.art));
            // The tolerance absorbs rounding: 120.005 against 120 passes, 120.02 is reported. A
            // picture that declares no size skips this test.
            if (declared && (std::abs(declared->width - f.artWidth) > 0.01 || std::abs(declared->height - f.artHeight) > 0.01))
                problems.push_back(def.manifest.string() + ": symbol " + name + " frame " + std::to_string(i + 1) +
                                   ": the manifest gives " + f.art.string() + " the size " + std::to_string(f.artWidth) +
                                   " x " + std::to_string(f.artHeight) + ", the picture says " +
                                   std::to_string(declared->width) + " x " + std::to_string(declared->height));
            // Pictures are shared between frames and symbols, so each is rasterised once, while
            // the size test above runs for every frame that uses it.
            if (!done.insert(f.art).second) continue;
            std::string err;
            const auto img = rasteriseSvg(artPath(f.art), scale, &err);
            if (!img || img->empty())
                problems.push_back(def.manifest.string() + ": symbol " + name + " frame " +
                                   std::to_string(i + 1) + ": " +
                                   (err.empty() ? artPath(f.art).string() + " is empty" : err));
        }
    }
    return problems;
}

}  // namespace eng
