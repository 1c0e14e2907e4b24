#pragma once
// Pictures a screen is about to show, rasterised (with their hit masks) on a worker thread, so
// the frame that first shows them only uploads them and the first touch finds its mask made.
// The pixels are the same whether a worker got there first or the frame did, so nothing a
// player or a script sees depends on the timing.
#include <atomic>
#include <filesystem>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "engine/core/Geometry.hpp"

namespace eng {

class DisplayObject;
class Library;
class PreparedArt;

class ArtAhead {
public:
    ArtAhead(Library& library, PreparedArt& prepared) : library_(library), prepared_(prepared) {}
    ArtAhead(const ArtAhead&) = delete;
    ArtAhead& operator=(const ArtAhead&) = delete;
    // Stops and joins what is still running.
    ~ArtAhead();

    // The pictures of `subtree` (hidden parts too) as they will be drawn when its root stands
    // at `toStage` on a screen of `screenScale`; with `allStates`, every state of each of its
    // library elements, not only the one shown now.
    // With `within`, only pictures that will lie (partly) inside that stage area.
    void prepare(const DisplayObject& subtree, const Affine& toStage, double screenScale, bool allStates,
                 std::optional<Rect> within = std::nullopt);
    // Only the touch masks (for a screen whose first frame draws its pictures anyway).
    void prepareMasks(const DisplayObject& subtree);
    // Blocks until every job so far has finished (for tests and benchmarks).
    void wait();

    struct Picture {
        std::filesystem::path art;  // as the manifest names it
        int bucket = 0;
    };
    // What prepare() would make, without making it.
    [[nodiscard]] std::vector<Picture> picturesOf(const DisplayObject& subtree, const Affine& toStage,
                                                  double screenScale, bool allStates,
                                                  std::optional<Rect> within = std::nullopt) const;

private:
    struct Job {
        std::jthread thread;
        std::shared_ptr<std::atomic<bool>> done;
    };
    void collect(const DisplayObject& o, const Affine& m, double screenScale, bool allStates,
                 const std::optional<Rect>& within, std::vector<Picture>& out) const;

    void run(std::vector<Picture> pictures, bool rasterise);

    Library& library_;
    PreparedArt& prepared_;
    std::vector<Job> jobs_;
};

}  // namespace eng
