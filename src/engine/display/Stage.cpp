#include "engine/display/Stage.hpp"

#include <utility>

namespace eng {

Stage::~Stage() {
    // Children first: their destructors may still look at the stage's disposals.
    removeChildren();
    endFrame();
}

void Stage::dispose(std::unique_ptr<DisplayObject> o) {
    if (o) graveyard_.push_back(std::move(o));
}

bool Stage::removeAndDispose(DisplayObject& o) {
    auto owned = o.removeFromParent();
    if (!owned) return false;
    dispose(std::move(owned));
    return true;
}

void Stage::advanceTimelines() {
    // Collected first: a timeline's frame signal may rebuild any part of the tree.
    timelineItems_.clear();
    struct Collect {
        static void walk(DisplayObject& o, std::vector<Item>& out) {
            for (std::size_t i = 0; i < o.numChildren(); ++i) {
                DisplayObject* c = o.childAt(i);
                out.push_back({c, c->lifetime()});
                walk(*c, out);
            }
        }
    };
    Collect::walk(*this, timelineItems_);
    // Index loop over a copy-free list: advanceFrame never re-enters this function.
    for (std::size_t i = 0; i < timelineItems_.size(); ++i) {
        const Item& it = timelineItems_[i];
        if (!it.life.expired() && contains(it.node)) it.node->advanceFrame();
    }
}

void Stage::endFrame() {
    struct Count {
        static std::size_t of(const DisplayObject& o) {
            std::size_t n = 1;
            for (std::size_t i = 0; i < o.numChildren(); ++i) n += of(*o.childAt(i));
            return n;
        }
    };
    freedLastFrame_ = 0;
    // An element may dispose of another while it is freed (a screen takes its pop-up with
    // it): that one goes in the next round, never into the list being cleared.
    while (!graveyard_.empty()) {
        auto dead = std::exchange(graveyard_, {});
        for (const auto& o : dead) freedLastFrame_ += Count::of(*o);
        dead.clear();
    }
    if (freedLastFrame_ >= kScreenSizedFree) ++screensGone_;
}

}  // namespace eng
