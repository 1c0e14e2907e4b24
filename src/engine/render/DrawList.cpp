/*
 * Records a frame's drawing calls as ops, each with its bounds and a hash, and compares two
 * recordings to find the output pixels that differ. The recording methods append an op, copy its
 * vertices, indices or cells into shared buffers and end in finish, which cuts the bounds and
 * hashes the content. Damage::between looks ops up by hash, confirms them with DrawList::same and
 * gathers the bounds of those without an in-order partner into a few rectangles. reset has to come
 * before recording, because finish cuts bounds to the output size it stores.
 */
#include "engine/render/DrawList.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace eng {

namespace {

// 64-bit FNV-1a: each byte is xored in before the multiplication, so the order of the bytes
// matters.
class Fnv {
public:
    void bytes(const void* p, std::size_t n) {
        const auto* b = static_cast<const unsigned char*>(p);
        for (std::size_t i = 0; i < n; ++i) h_ = (h_ ^ b[i]) * 1099511628211ull;
    }
    // Hashes the raw memory of `v`, so T must have no padding bytes; otherwise equal values could
    // hash differently.
    template <class T>
    void value(const T& v) {
        bytes(&v, sizeof v);
    }
    [[nodiscard]] std::uint64_t get() const { return h_; }

private:
    std::uint64_t h_ = 14695981039346656037ull;
};

// The pixels a shape spanning [x0, x1) × [y0, y1) may reach: a pixel of margin for
// filtering and for the renderer's rounding of edges.
SDL_Rect pixelSpan(double x0, double y0, double x1, double y1) {
    // Far past any output, yet safe to turn into an int.
    auto clampPx = [](double v) { return std::clamp(v, -double(1 << 28), double(1 << 28)); };
    // The ends may come in either order, as with a negative width. Spanning 10.2 to 20.5 gives l =
    // 9 and r = 22, a width of 13. The clamp also keeps r - l within an int.
    const int l = static_cast<int>(std::floor(clampPx(std::min(x0, x1)))) - 1;
    const int t = static_cast<int>(std::floor(clampPx(std::min(y0, y1)))) - 1;
    const int r = static_cast<int>(std::ceil(clampPx(std::max(x0, x1)))) + 1;
    const int b = static_cast<int>(std::ceil(clampPx(std::max(y0, y1)))) + 1;
    return {l, t, r - l, b - t};
}

// A miss gives the all-zero rectangle, whatever SDL left in `out`, so empty bounds have one form,
// which Damage::add ignores.
SDL_Rect intersection(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect out{0, 0, 0, 0};
    if (!SDL_IntersectRect(&a, &b, &out)) return {0, 0, 0, 0};
    return out;
}

bool sameRect(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

// The zero test comes first because an empty vector's data() may be null, which memcmp must not be
// given.
bool sameBytes(const void* a, const void* b, std::size_t n) { return n == 0 || std::memcmp(a, b, n) == 0; }

}  // namespace

void DrawList::reset(Colour background, int outputW, int outputH) {
    background_ = background;
    outW_ = outputW;
    outH_ = outputH;
    clearOps();
}

// The ops hold offsets into the shared buffers, so all of them are emptied together.
void DrawList::clearOps() {
    ops_.clear();
    vertices_.clear();
    indices_.clear();
    cells_.clear();
    layers_ = 0;
}

// Runs last in each recording method: it reads the op's fields and its data in the shared buffers,
// which must be in place by then.
void DrawList::finish(DrawOp& op, const SDL_Rect* clip) {
    if (clip != nullptr) {
        op.clipped = true;
        op.clip = *clip;
        op.bounds = intersection(op.bounds, *clip);
    }
    // An op clipped away entirely ends with empty bounds and so never causes damage.
    op.bounds = intersection(op.bounds, SDL_Rect{0, 0, outW_, outH_});
    // Ops that `same` would accept must hash alike, since Damage::between only looks among equal
    // hashes. The buffer offsets and the texture pointer are therefore left out: the same call may
    // have others in the next frame.
    Fnv h;
    h.value(op.kind);
    h.value(op.alpha);
    h.value(op.serial);
    if (op.clipped) h.value(op.clip);
    if (op.kind == DrawOp::Kind::Copy) h.value(op.dst);
    if (op.kind == DrawOp::Kind::Geometry) {
        h.bytes(vertices_.data() + op.first, op.count * sizeof(SDL_Vertex));
        h.bytes(indices_.data() + op.firstIndex, op.indexCount * sizeof(int));
    }
    if (op.kind == DrawOp::Kind::EndLayer) h.bytes(cells_.data() + op.first, op.count * sizeof(SDL_Rect));
    op.hash = h.get();
}

const DrawOp& DrawList::copy(SDL_Texture* tex, std::uint64_t serial, int texW, int texH,
                             const SDL_FRect& dst, std::uint8_t alpha, const SDL_Rect* clip,
                             bool stretchIsInexact) {
    // The reference, also the one returned, holds only until the next op is added, which may move
    // the vector's storage.
    DrawOp& op = ops_.emplace_back();
    op.kind = DrawOp::Kind::Copy;
    op.texture = tex;
    op.serial = serial;
    op.dst = dst;
    op.alpha = alpha;
    // The software renderer takes whole pixels of the destination's size, as SDL does.
    const bool stretched = static_cast<int>(dst.w) != texW || static_cast<int>(dst.h) != texH;
    // Sizes are compared after truncation: a texture 64 wide drawn 64.7 wide counts as
    // unstretched, drawn 65 wide as stretched.
    op.clipExact = !(stretched && stretchIsInexact);
    op.bounds = pixelSpan(dst.x, dst.y, static_cast<double>(dst.x) + dst.w, static_cast<double>(dst.y) + dst.h);
    finish(op, clip);
    return op;
}

const DrawOp& DrawList::geometry(SDL_Texture* tex, std::uint64_t serial, const SDL_Vertex* v,
                                 int n, const int* idx, int ni, const SDL_Rect* clip,
                                 bool textureIsInexact) {
    DrawOp& op = ops_.emplace_back();
    op.kind = DrawOp::Kind::Geometry;
    op.texture = tex;
    op.serial = serial;
    // Offsets are taken before the data is appended. Indices are stored as given, so they count
    // from the op's own first vertex, not from the start of the buffer.
    op.first = static_cast<std::uint32_t>(vertices_.size());
    op.count = static_cast<std::uint32_t>(std::max(0, n));
    op.firstIndex = static_cast<std::uint32_t>(indices_.size());
    op.indexCount = static_cast<std::uint32_t>(std::max(0, ni));
    vertices_.insert(vertices_.end(), v, v + op.count);
    if (idx != nullptr) indices_.insert(indices_.end(), idx, idx + op.indexCount);
    // A textured quad may be handed to the stretching blitter by the software renderer.
    op.clipExact = tex == nullptr || !textureIsInexact;
    // Starting inside out lets the first vertex set all four limits. With no vertices they would
    // stay inverted, hence the separate empty case below.
    double x0 = std::numeric_limits<double>::max(), y0 = x0, x1 = -x0, y1 = -x0;
    for (std::uint32_t i = 0; i < op.count; ++i) {
        x0 = std::min<double>(x0, v[i].position.x);
        y0 = std::min<double>(y0, v[i].position.y);
        x1 = std::max<double>(x1, v[i].position.x);
        y1 = std::max<double>(y1, v[i].position.y);
    }
    op.bounds = op.count > 0 ? pixelSpan(x0, y0, x1, y1) : SDL_Rect{0, 0, 0, 0};
    finish(op, clip);
    return op;
}

const DrawOp& DrawList::beginLayer(const SDL_Rect* clip) {
    DrawOp& op = ops_.emplace_back();
    op.kind = DrawOp::Kind::BeginLayer;
    op.bounds = {0, 0, outW_, outH_};
    // Only beginnings are counted and endLayer takes nothing off: hasLayers asks whether the frame
    // used a layer at all, not whether one is open.
    ++layers_;
    finish(op, clip);
    return op;
}

const DrawOp& DrawList::endLayer(const std::vector<SDL_Rect>& cells, std::uint8_t alpha,
                                 const SDL_Rect* clip) {
    DrawOp& op = ops_.emplace_back();
    op.kind = DrawOp::Kind::EndLayer;
    op.alpha = alpha;
    op.first = static_cast<std::uint32_t>(cells_.size());
    op.count = static_cast<std::uint32_t>(cells.size());
    cells_.insert(cells_.end(), cells.begin(), cells.end());
    op.bounds = {0, 0, outW_, outH_};
    finish(op, clip);
    return op;
}

// `a` must belong to this list and `b` to `other`, as each one's offsets are resolved in its own
// buffers. The hash turns away most differing ops cheaply; the full comparison guards against
// collisions. Counts are compared first so that both sides have the same number of bytes to read.
bool DrawList::same(const DrawOp& a, const DrawList& other, const DrawOp& b) const {
    if (a.hash != b.hash || a.kind != b.kind || a.alpha != b.alpha || a.serial != b.serial ||
        a.clipped != b.clipped || a.count != b.count || a.indexCount != b.indexCount)
        return false;
    if (a.clipped && !sameRect(a.clip, b.clip)) return false;
    switch (a.kind) {
        // Comparing bytes makes 0.0 and -0.0 differ, which costs at most a needless redraw.
        case DrawOp::Kind::Copy: return sameBytes(&a.dst, &b.dst, sizeof a.dst);
        case DrawOp::Kind::Geometry:
            return sameBytes(vertices(a), other.vertices(b), a.count * sizeof(SDL_Vertex)) &&
                   sameBytes(indices(a), other.indices(b), a.indexCount * sizeof(int));
        case DrawOp::Kind::EndLayer: return sameBytes(cells(a), other.cells(b), a.count * sizeof(SDL_Rect));
        case DrawOp::Kind::BeginLayer: return true;
    }
    return false;
}

// --- damage ---------------------------------------------------------------------------------

void Damage::setWhole(int outputW, int outputH) {
    // While whole, the rectangle list stays empty, so callers have to ask whole() before relying
    // on rects().
    whole_ = true;
    outW_ = outputW;
    outH_ = outputH;
    rects_.clear();
}

void Damage::between(const DrawList& before, const DrawList& now) {
    rects_.clear();
    whole_ = false;
    outW_ = now.outputW();
    outH_ = now.outputH();
    if (before.outputW() != now.outputW() || before.outputH() != now.outputH() ||
        !(before.background() == now.background()) || before.hasLayers() || now.hasLayers()) {
        setWhole(now.outputW(), now.outputH());
        return;
    }
    const auto& old = before.ops();
    byHash_.clear();
    // Sorting by hash and then index puts identical ops next to each other in their old drawing
    // order, so repeats are paired off first to first.
    for (std::uint32_t i = 0; i < old.size(); ++i) byHash_.emplace_back(old[i].hash, i);
    std::sort(byHash_.begin(), byHash_.end());
    matched_.assign(old.size(), false);
    // A pixel is drawn the same when the same ops cover it in the same order. Ops found in
    // both lists are kept while they come in the old order; any that breaks it, and any op
    // in only one list, marks its pixels.
    long long lastKept = -1;
    // With old ops A B C and new ops B A C, B is kept (index 1), A (index 0) comes too late and
    // marks its bounds, and C (index 2) is kept. Marking A alone is enough, because swapping A and
    // B only shows where both cover.
    for (const DrawOp& op : now.ops()) {
        long long found = -1;
        auto it = std::lower_bound(byHash_.begin(), byHash_.end(), std::make_pair(op.hash, std::uint32_t{0}));
        for (; it != byHash_.end() && it->first == op.hash; ++it)
            if (!matched_[it->second] && before.same(old[it->second], now, op)) {
                found = it->second;
                break;
            }
        if (found < 0) {
            add(op.bounds);
            continue;
        }
        // Set even when the op turns out to be out of order, so that the final loop doesn't add it
        // again. It also stops one old op from matching two identical new ones.
        matched_[static_cast<std::size_t>(found)] = true;
        if (found < lastKept)
            add(op.bounds);
        else
            lastKept = found;
    }
    // Old ops without a partner mark the place they have left. An op that moved thus damages both
    // its new bounds, above, and its old ones here.
    for (std::size_t i = 0; i < old.size(); ++i)
        if (!matched_[i]) add(old[i].bounds);
}

long long Damage::area() const {
    // Widened before multiplying, so that a large output can't overflow an int.
    if (whole_) return static_cast<long long>(outW_) * outH_;
    long long a = 0;
    for (const SDL_Rect& r : rects_) a += static_cast<long long>(r.w) * r.h;
    return a;
}

void Damage::add(const SDL_Rect& r) {
    if (whole_ || r.w <= 0 || r.h <= 0) return;
    // Rectangles this close are drawn as one: a second pass over the ops costs more than the
    // few pixels between them.
    constexpr int kNear = 16;
    SDL_Rect grown = r;
    bool merged = true;
    while (merged) {
        merged = false;
        // The scan starts over after each merge because the grown rectangle may now reach ones
        // already passed. Every merge removes an entry, so it ends. For a rectangle spanning x 0
        // to 10, one starting at 25 is merged and one starting at 26 is not.
        for (std::size_t i = 0; i < rects_.size(); ++i) {
            const SDL_Rect& q = rects_[i];
            const SDL_Rect nearQ{q.x - kNear, q.y - kNear, q.w + 2 * kNear, q.h + 2 * kNear};
            if (SDL_HasIntersection(&nearQ, &grown)) {
                SDL_Rect u;
                // The union is taken before the erase, which leaves `q` and the loop's index
                // stale; hence the break.
                SDL_UnionRect(&q, &grown, &u);
                grown = u;
                rects_.erase(rects_.begin() + static_cast<std::ptrdiff_t>(i));
                merged = true;
                break;
            }
        }
    }
    rects_.push_back(grown);
    while (rects_.size() > kMaxRects) mergeClosestPair();
}

// Joins the two rectangles whose union adds the fewest pixels. Needs at least two entries, which
// holds because add calls it only above kMaxRects.
void Damage::mergeClosestPair() {
    std::size_t bi = 0, bj = 1;
    long long best = std::numeric_limits<long long>::max();
    for (std::size_t i = 0; i < rects_.size(); ++i)
        for (std::size_t j = i + 1; j < rects_.size(); ++j) {
            SDL_Rect u;
            SDL_UnionRect(&rects_[i], &rects_[j], &u);
            // Two 10 × 10 squares at x = 0 and x = 30 have a 40 × 10 union, so joining them adds
            // 400 - 200 = 200 pixels.
            const long long growth = static_cast<long long>(u.w) * u.h -
                                     static_cast<long long>(rects_[i].w) * rects_[i].h -
                                     static_cast<long long>(rects_[j].w) * rects_[j].h;
            if (growth < best) {
                best = growth;
                bi = i;
                bj = j;
            }
        }
    SDL_Rect u;
    SDL_UnionRect(&rects_[bi], &rects_[bj], &u);
    // bj is the larger index, so erasing it first leaves bi valid.
    rects_.erase(rects_.begin() + static_cast<std::ptrdiff_t>(bj));
    rects_.erase(rects_.begin() + static_cast<std::ptrdiff_t>(bi));
    // The union may now reach others: merge it in as a new one.
    add(u);
}

}  // namespace eng
