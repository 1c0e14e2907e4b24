#pragma once
// A PATH names a display element from the stage down: `game.hud.btPlay`, `**.popExit`,
// `**.scrollDressup.**.bt_0`, `**.btShoe.#0`.
//
// The first part matches a child of the stage. `**` is any chain of zero or more
// descendants, wherever it stands; `#N` is a parent's child by display order, 0 being the
// back-most. The element found is the first match of a depth-first walk (an element before
// its children) that visits children from the front-most to the back-most, so it is the
// one a finger would reach first; `a.**` therefore finds `a` itself.
#include <algorithm>
#include <cstddef>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace eng::script {

struct NamePart {
    std::string name;
    friend bool operator==(const NamePart&, const NamePart&) = default;
};
struct AnyChain {
    friend bool operator==(const AnyChain&, const AnyChain&) = default;
};
struct IndexPart {
    std::size_t index = 0;
    friend bool operator==(const IndexPart&, const IndexPart&) = default;
};
using PathSegment = std::variant<NamePart, AnyChain, IndexPart>;

struct PathPattern {
    std::string text;  // as written, for messages
    std::vector<PathSegment> segments;
    friend bool operator==(const PathPattern&, const PathPattern&) = default;
};

struct PathParse {
    std::optional<PathPattern> pattern;
    std::string error;  // why, when there is no pattern
};

// Refuses an empty path or part (`a..b`), a `*` other than a whole `**` part, and a `#`
// part that is not `#` and digits.
[[nodiscard]] PathParse parsePath(std::string_view text);

namespace detail {

template <class P>
auto* asPointer(P&& p) {
    if constexpr (std::is_pointer_v<std::remove_cvref_t<P>>)
        return p;
    else if constexpr (requires { p.get(); })
        return p.get();
    else
        return std::addressof(p);
}

template <class Node>
using ChildPointer = decltype(asPointer(std::declval<Node&>().childAt(std::size_t{})));

// Runs the pattern as a set of states over the walk rather than by backtracking, so the
// cost is (elements visited) × (pattern length) however many `**` the path holds.
// State i means "segments before i are matched by the chain down to here".
template <class Node>
class PathSearch {
public:
    using Result = ChildPointer<Node>;

    explicit PathSearch(const PathPattern& pattern) : segs_(pattern.segments) {}

    Result run(Node& stage) {
        if (segs_.empty()) return nullptr;
        auto& start = level(0);
        start[0] = 1;
        close(start);
        return walk(stage, 0);
    }

private:
    using States = std::vector<char>;

    States& level(std::size_t depth) {
        while (levels_.size() <= depth) levels_.emplace_back(segs_.size() + 1, 0);
        return levels_[depth];
    }

    // A `**` may also match nothing, so reaching it means reaching what follows it too.
    void close(States& states) const {
        for (std::size_t i = 0; i < segs_.size(); ++i)
            if (states[i] && std::holds_alternative<AnyChain>(segs_[i])) states[i + 1] = 1;
    }

    template <class Child>
    bool step(const States& from, Child& child, std::size_t index, States& to) const {
        std::fill(to.begin(), to.end(), char{0});
        bool any = false;
        for (std::size_t i = 0; i < segs_.size(); ++i) {
            if (!from[i]) continue;
            const PathSegment& seg = segs_[i];
            if (std::holds_alternative<AnyChain>(seg)) {
                to[i] = 1;
                any = true;
            } else if (const auto* part = std::get_if<NamePart>(&seg)) {
                if (std::string_view(child.name()) == part->name) {
                    to[i + 1] = 1;
                    any = true;
                }
            } else if (std::get<IndexPart>(seg).index == index) {
                to[i + 1] = 1;
                any = true;
            }
        }
        if (any) close(to);
        return any;
    }

    template <class Parent>
    Result walk(Parent& parent, std::size_t depth) {
        level(depth + 1);  // deque: growing it keeps references to earlier levels valid
        const States& mine = levels_[depth];
        States& next = levels_[depth + 1];
        for (std::size_t k = parent.numChildren(); k-- > 0;) {
            auto* child = asPointer(parent.childAt(k));
            if (!child) continue;
            if (!step(mine, *child, k, next)) continue;
            if (next[segs_.size()]) return child;
            if (Result found = walk(*child, depth + 1)) return found;
        }
        return nullptr;
    }

    const std::vector<PathSegment>& segs_;
    std::deque<States> levels_;
};

} // namespace detail

// Node needs name() (convertible to std::string_view), numChildren() and childAt(i)
// (0 = back-most) returning a pointer, a smart pointer or a reference to a child.
template <class Node>
[[nodiscard]] detail::ChildPointer<Node> findPath(Node& stage, const PathPattern& pattern) {
    return detail::PathSearch<Node>(pattern).run(stage);
}

} // namespace eng::script
