#pragma once
#include <filesystem>
#include <atomic>
#include <functional>
#include <map>
#include <optional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/display/DisplayObject.hpp"
#include "engine/time/TimeRunner.hpp"

namespace eng {

class RasterDiskCache;
class Wakeup;

class Library;
class PreparedArt;

// Loads the modules the application ships: each has a module file,
// <assets>/modules/<name>.json, naming the library symbols it shows first; loading rasterises
// their art over several frames (reporting progress as it goes), then makes the module's
// content with the factory the program registered under that name.
class ModuleLoader {
public:
    using Factory = std::function<std::unique_ptr<DisplayObject>()>;
    struct Callbacks {
        std::function<void(std::size_t loaded, std::size_t total)> progress;
        std::function<void(std::unique_ptr<DisplayObject> content)> complete;
        std::function<void()> failed;
    };

    ModuleLoader(Library& library, TimeRunner& time, PreparedArt& prepared);

    void registerModule(const std::string& name, Factory factory);
    // Starts a load; progress, completion and failure all come from later frames.
    void load(const std::string& name, Callbacks callbacks);
    // Stops a load under way; its callbacks are not called. Joins its workers, so the frame
    // that cancels may wait for the one picture each is rasterising.
    void cancel(const std::string& name);
    // The module's content is gone: its art is dropped from the prepared pictures and the
    // raster cache (the content's own destructor stops its sounds and video).
    void unload(const std::string& name);
    [[nodiscard]] bool loading(const std::string& name) const { return loads_.contains(name); }
    // How many loads have handed over their content so far.
    [[nodiscard]] std::size_t completedLoads() const { return completed_; }
    // How many of them put it on the display tree (a screen, not content kept for later).
    [[nodiscard]] std::size_t shownLoads() const { return shown_; }

    // The scale art is drawn at on this screen, for rasterising ahead.
    // Also sizes what the art threads may rasterise at once.
    void setScreenScale(double s);
    [[nodiscard]] double screenScale() const { return screenScale_; }
    // Pictures a load prepares are read from, and kept in, this disk cache.
    void setDiskCache(RasterDiskCache* disk) { disk_ = disk; }
    // Notified (from a worker) when a load's last picture is ready, so its frame need not
    // wait for the loop's next frame boundary.
    void setWakeup(Wakeup* wakeup) { wakeup_ = wakeup; }
    // The most a frame spends rasterising for loads, in ms.
    static constexpr double kFrameBudgetMs = 6.0;
    // Under the test driver a load takes a fixed number of frames, whatever the machine's
    // speed, so that scripts replay exactly: this many pictures a frame.
    void setFixedPace(bool fixed) { fixedPace_ = fixed; }
    static constexpr std::size_t kFixedPicturesPerFrame = 3;
    // While a window's first screen is still to be presented, a load asked for while another
    // is under way waits until it has been: the first screen's pictures are read alone, and a
    // screen loaded alongside (the more-games list) does not add its reading to the start.
    // Meanwhile a load's pictures already in the disk cache are not read ahead either: the
    // first frames read the ones they draw from the disk themselves, and the rest (an exit
    // pop-up's full-screen picture), with every touch mask, are read on a worker once the
    // first screen has been presented.
    void setFirstScreenPending(bool pending);

private:
    struct Load {
        Callbacks callbacks;
        std::vector<std::filesystem::path> art;
        std::size_t done = 0;
        bool failed = false;
        TaskToken task;
        // With a free core, pictures are rasterised on worker threads while frames go on;
        // the frame only reports how many are ready.
        std::atomic<std::size_t> claimed{0};
        std::atomic<std::size_t> ready{0};
        // A load asked for while another's pictures are still being claimed waits for them
        // (and, before the first screen is presented, for that): the first screen's pictures
        // come first.
        bool workersWaiting = false;
        std::vector<std::jthread> workers;  // last: joined before the rest goes
    };
    void startWorkers(Load& l);
    [[nodiscard]] bool mustWait(const Load& load) const;
    // Without workers: as many pictures as the frame's budget allows.
    void rasteriseSome(Load& l);
    void step(const std::string& name);
    [[nodiscard]] std::vector<std::filesystem::path> artOf(const std::vector<std::string>& symbols) const;

    // The symbols a module's file names; nullopt when the file is missing or broken.
    [[nodiscard]] std::optional<std::vector<std::string>> symbolsOf(const std::string& name) const;
    // One picture rasterised for the screen and its hit mask made (any thread).
    // `onWorker`: from an art thread, which waits for the art threads' gate.
    void prepareOne(const std::filesystem::path& art, int bucket, double scale, bool onWorker);
    // Before the first screen is presented, a picture the disk cache holds is left there (and
    // noted, to be read after): true when it was.
    bool leftOnDisk(const std::filesystem::path& art, const std::filesystem::path& file, int bucket, double scale);

    Library& library_;
    TimeRunner& time_;
    PreparedArt& prepared_;
    RasterDiskCache* disk_ = nullptr;
    Wakeup* wakeup_ = nullptr;
    std::map<std::string, Factory> factories_;
    std::map<std::string, std::unique_ptr<Load>> loads_;
    double screenScale_ = 1.0;
    bool fixedPace_ = false;
    std::size_t completed_ = 0;
    std::size_t shown_ = 0;
    struct LeftOnDisk {
        std::filesystem::path art;
        int bucket = 0;
        double scale = 1;
    };
    // The flag is read by the load's workers; it changes, and the list is taken, under the lock.
    std::mutex leftMutex_;
    std::atomic<bool> firstScreenPending_{false};
    std::vector<LeftOnDisk> leftOnDisk_;
    std::jthread readLeft_;  // last: joined before the rest goes
};

}  // namespace eng
