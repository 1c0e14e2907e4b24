/*
 * Turns a module name into finished content over several frames. load() collects the art its
 * symbols reach and registers a per-frame task; step() then counts the pictures worker threads
 * have made, or makes some itself when there are none, and finally calls the factory. Both ways go
 * through prepareOne(), which fills the prepared store and the hit masks from the disk cache or by
 * rasterising. Until the first screen is presented, pictures already on disk are put on a locked
 * list instead, which one further thread works through afterwards.
 */
#include "engine/app/ModuleLoader.hpp"

#include "engine/render/RasterDiskCache.hpp"
#include "engine/app/Wakeup.hpp"

#include <chrono>
#include <fstream>
#include <iostream>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/display/WeakRef.hpp"
#include "engine/library/Library.hpp"
#include "engine/render/PreparedArt.hpp"
#include "engine/render/RasterCache.hpp"
#include "engine/render/SvgRasterizer.hpp"

namespace eng {

ModuleLoader::ModuleLoader(Library& library, TimeRunner& time, PreparedArt& prepared)
    : library_(library), time_(time), prepared_(prepared) {}

void ModuleLoader::setScreenScale(double s) {
    screenScale_ = s;
    prepared_.gate().setBudget(PreparedArt::inFlightBudgetFor(s));
}

void ModuleLoader::registerModule(const std::string& name, Factory factory) {
    factories_[name] = std::move(factory);
}

// Walks the symbols depth first with a stack of its own. The list is pushed in reverse so the
// first symbol named is popped first and its art leads the result. `visited` ends cycles between
// symbols, and `seen` keeps art shared by several frames from being listed twice.
std::vector<std::filesystem::path> ModuleLoader::artOf(const std::vector<std::string>& symbols) const {
    std::vector<std::filesystem::path> out;
    std::set<std::filesystem::path> seen;
    std::set<std::string> visited;
    std::vector<std::string> todo(symbols.rbegin(), symbols.rend());
    while (!todo.empty()) {
        const std::string sym = todo.back();
        todo.pop_back();
        if (!visited.insert(sym).second) continue;
        const SymbolDef* def = library_.find(sym);
        if (def == nullptr) continue;
        for (const auto& f : def->frames) {
            if (!f.art.empty() && seen.insert(f.art).second) out.push_back(f.art);
            for (const auto& c : f.children)
                if (!c.symbol.empty()) todo.push_back(c.symbol);
        }
    }
    return out;
}

void ModuleLoader::load(const std::string& name, Callbacks callbacks) {
    auto l = std::make_unique<Load>();
    l->callbacks = std::move(callbacks);
    const auto symbols = factories_.contains(name) ? symbolsOf(name) : std::nullopt;
    const bool ok = symbols.has_value();
    if (ok)
        l->art = artOf(*symbols);
    else
        std::cerr << "boutique: module " << name << " cannot be loaded\n";
    l->failed = !ok;
    l->task = time_.eachFrame([this, name] { step(name); });
    if (ok && !fixedPace_) {
        if (mustWait(*l))
            l->workersWaiting = true;
        else
            startWorkers(*l);
    }
    // Assigning over an unfinished load of the same name destroys that one and joins its workers.
    // The new load's workers may already be running with a reference to it, which stays good
    // because only the pointer moves.
    loads_[name] = std::move(l);
}

bool ModuleLoader::mustWait(const Load& load) const {
    // The first screen is on the stage: it is presented before anything else is read.
    if (firstScreenPending_ && shown_ > 0) return true;
    // Another load holds this one back while it has unclaimed pictures: with 7 of 10 claimed this
    // one waits, with 10 claimed it may start although the last are still being made. Before the
    // first screen is presented, having workers at all is enough.
    for (const auto& [name, other] : loads_)
        if (other.get() != &load && !other->workers.empty() &&
            (firstScreenPending_ || other->claimed.load() < other->art.size()))
            return true;
    return false;
}

void ModuleLoader::startWorkers(Load& l) {
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    // One core gives no workers, so step() rasterises on the frame; two cores give one, and four
    // or more give three. An unknown core count, reported as 0, is treated as one.
    const unsigned count = std::min<unsigned>(3, cores > 1 ? cores - 1 : 0);
    // Copied into each worker, so a later setScreenScale() does not mix scales within this load.
    const int bucket = RasterCache::bucketFor(screenScale_);
    const double scale = RasterCache::rasterScaleFor(screenScale_);
    for (unsigned w = 0; w < count; ++w) {
        // Each worker takes the next picture no one has claimed; the list and the prepared
        // store are the only things they share (the store locks itself).
        l.workers.emplace_back([this, &l, bucket, scale](std::stop_token stop) {
            for (;;) {
                const std::size_t i = l.claimed.fetch_add(1);
                if (i >= l.art.size() || stop.stop_requested()) return;
                prepareOne(l.art[i], bucket, scale, true);
                // Counted even when no picture could be made, so a broken file cannot stall the
                // load. fetch_add returns the old value: of 10 pictures, just the worker that gets
                // 9 notifies.
                if (l.ready.fetch_add(1) + 1 == l.art.size() && wakeup_ != nullptr) wakeup_->notify();
            }
        });
    }
}

void ModuleLoader::cancel(const std::string& name) { loads_.erase(name); }

std::optional<std::vector<std::string>> ModuleLoader::symbolsOf(const std::string& name) const {
    const auto file = library_.assetDir() / "modules" / (name + ".json");
    std::ifstream in(file);
    if (!in) return std::nullopt;
    try {
        // A file without a "symbols" key gives an empty list, which loads as a module with no art;
        // malformed JSON throws and fails the load.
        return nlohmann::json::parse(in).value("symbols", std::vector<std::string>{});
    } catch (const std::exception& e) {
        std::cerr << "boutique: " << file.string() << ": " << e.what() << "\n";
        return std::nullopt;
    }
}

void ModuleLoader::unload(const std::string& name) {
    cancel(name);
    std::vector<std::filesystem::path> files;
    for (const auto& art : artOf(symbolsOf(name).value_or(std::vector<std::string>{})))
        files.push_back(library_.artPath(art));
    prepared_.evict(files);
}

void ModuleLoader::setFirstScreenPending(bool pending) {
    std::vector<LeftOnDisk> left;
    {
        // The flag and the list change together, so a worker either gets its picture into this
        // batch or finds the flag cleared and reads it itself.
        const std::lock_guard lock(leftMutex_);
        const bool presented = firstScreenPending_ && !pending;
        firstScreenPending_ = pending;
        if (presented) left.swap(leftOnDisk_);
    }
    if (left.empty()) return;
    readLeft_ = std::jthread([this, left = std::move(left)](const std::stop_token& stop) {
        for (const LeftOnDisk& l : left) {
            if (stop.stop_requested()) return;
            prepareOne(l.art, l.bucket, l.scale, true);
        }
    });
}

bool ModuleLoader::leftOnDisk(const std::filesystem::path& art, const std::filesystem::path& file, int bucket,
                              double scale) {
    if (!firstScreenPending_.load() || disk_ == nullptr || !disk_->has(file, bucket)) return false;
    // The test above runs without the lock to keep the disk lookup outside it. It has to be
    // repeated here, since an entry added after the list was taken would miss that batch.
    const std::lock_guard lock(leftMutex_);
    if (!firstScreenPending_) return false;  // presented meanwhile: read it now
    leftOnDisk_.push_back({art, bucket, scale});
    return true;
}

void ModuleLoader::prepareOne(const std::filesystem::path& art, int bucket, double scale, bool onWorker) {
    const auto file = library_.artPath(art);
    // Neither picture nor mask is made in this case, yet the caller still counts the picture as
    // done, so the load can complete.
    if (leftOnDisk(art, file, bucket, scale)) return;
    RasterGate* gate = onWorker ? &prepared_.gate() : nullptr;
    if (!prepared_.has(file, bucket)) {
        std::optional<Image> img = disk_ != nullptr ? disk_->load(file, bucket) : std::nullopt;
        if (!img) {
            img = rasteriseSvg(file, scale, nullptr, gate);
            if (img && disk_ != nullptr) disk_->store(file, bucket, *img);
        }
        if (img) {
            // On a screen drawn at the masks' scale the picture is the mask's too.
            if (scale == Library::kHitMaskScale) library_.prepareHitMask(art, &*img);
            // put() is handed the image by move, so the mask had to be made from it first.
            prepared_.put(file, bucket, std::move(*img));
        }
    }
    if (scale != Library::kHitMaskScale && disk_ != nullptr && !library_.hasHitMask(art)) {
        // Other screens keep the picture at the masks' scale on disk as well (it is the one a
        // 1:1 screen would draw), so a returning player's masks are read, not rasterised.
        const int maskBucket = RasterCache::bucketFor(Library::kHitMaskScale);
        std::optional<Image> atMaskScale = disk_->load(file, maskBucket);
        if (!atMaskScale) {
            atMaskScale = rasteriseSvg(file, Library::kHitMaskScale, nullptr, gate);
            if (atMaskScale) disk_->store(file, maskBucket, *atMaskScale);
        }
        if (atMaskScale) library_.prepareHitMask(art, &*atMaskScale);
    }
    library_.prepareHitMask(art, nullptr, gate);  // nothing to do when made above
}

void ModuleLoader::rasteriseSome(Load& l) {
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    const int bucket = RasterCache::bucketFor(screenScale_);
    const double scale = RasterCache::rasterScaleFor(screenScale_);
    std::size_t thisFrame = 0;
    while (l.done < l.art.size()) {
        prepareOne(l.art[l.done], bucket, scale, false);
        ++l.done;
        ++thisFrame;
        // Tested after the picture, so each frame makes at least one and may overrun the budget by
        // the last one. At the fixed pace 7 pictures take three frames: 3, 3 and 1.
        const bool spent = fixedPace_ ? thisFrame >= kFixedPicturesPerFrame
                                      : std::chrono::duration<double, std::milli>(Clock::now() - start).count() > kFrameBudgetMs;
        if (spent) break;
    }
}

void ModuleLoader::step(const std::string& name) {
    const auto it = loads_.find(name);
    if (it == loads_.end()) return;
    Load& l = *it->second;
    if (l.failed) {
        // Moved out first, because erasing destroys the load that holds it; the callback may then
        // load the same name again.
        auto failed = std::move(l.callbacks.failed);
        loads_.erase(it);  // ends the task too
        if (failed) failed();
        return;
    }
    if (l.workersWaiting && !mustWait(l)) {
        l.workersWaiting = false;
        startWorkers(l);
    }
    if (l.workersWaiting) {
        l.done = 0;
    } else if (!l.workers.empty()) {
        l.done = std::min(l.ready.load(), l.art.size());
    } else {
        rasteriseSome(l);
    }
    // A module without art reports 0 of 1 rather than 0 of 0, but completes in this same step
    // because the test below uses the real size.
    const std::size_t done = l.done, total = std::max<std::size_t>(1, l.art.size());
    if (l.callbacks.progress) {
        // Called through a copy, since a report that cancels the load would destroy the function
        // while it runs.
        auto progress = l.callbacks.progress;
        progress(std::min(done, total), total);
    }
    // The progress report may have cancelled the load.
    const auto again = loads_.find(name);
    if (again == loads_.end() || done < again->second->art.size()) return;
    Callbacks callbacks = std::move(again->second->callbacks);
    loads_.erase(again);
    auto content = factories_.at(name)();
    ++completed_;
    // The callback takes ownership and may destroy the content, so a weak reference is used to see
    // whether it survived and was given a parent. That count is what mustWait() goes by.
    const WeakRef<DisplayObject> made(content.get());
    if (callbacks.complete) callbacks.complete(std::move(content));
    if (const DisplayObject* c = made.get(); c != nullptr && c->parent() != nullptr) ++shown_;
}

}  // namespace eng
