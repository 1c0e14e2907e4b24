/*
 * Tests the search for a display element by a dotted path. parsePath splits the text into names,
 * #index parts and ** chains, and findPath matches them against the tree below a stage, trying
 * front-most children first and returning the first hit or null. The trees here are small fakes
 * that offer name, numChildren and childAt, and the tag in a label shows which of several elements
 * with the same name was found.
 */
#include "engine/app/script/PathQuery.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace eng::script {
namespace {

// A label "name:tag" shows as "name"; the tag tells apart the elements a search could find.
struct FakeNode {
    std::string label;
    std::vector<std::unique_ptr<FakeNode>> kids;  // 0 = back-most

    // Without a colon find gives npos and substr keeps the whole label; ":hud0" gives an empty
    // name. The view points into label, so it lasts only as long as the node.
    std::string_view name() const { return std::string_view(label).substr(0, label.find(':')); }
    std::size_t numChildren() const { return kids.size(); }
    FakeNode* childAt(std::size_t i) const { return kids[i].get(); }
};

// Builds a node with its children in argument order, so the first one is back-most. A parameter
// pack is used because unique_ptrs cannot be moved out of an initializer_list.
template <class... Kids>
std::unique_ptr<FakeNode> n(std::string label, Kids... kids) {
    auto node = std::make_unique<FakeNode>();
    node->label = std::move(label);
    (node->kids.push_back(std::move(kids)), ...);
    return node;
}

PathPattern pattern(std::string_view text) {
    PathParse parsed = parsePath(text);
    EXPECT_TRUE(parsed.pattern) << text << ": " << parsed.error;
    // EXPECT does not stop the function, so a path that failed to parse goes on as an empty
    // pattern instead of an empty optional being read.
    return parsed.pattern.value_or(PathPattern{});
}

std::string found(FakeNode& stage, std::string_view path) {
    const FakeNode* hit = findPath(stage, pattern(path));
    return hit ? hit->label : "none";
}

TEST(PathQueryParse, SplitsIntoParts) {
    const PathPattern p = pattern("**.btShoe.#0");
    EXPECT_EQ(p.text, "**.btShoe.#0");
    EXPECT_EQ(p.segments,
              (std::vector<PathSegment>{AnyChain{}, NamePart{"btShoe"}, IndexPart{0}}));
    EXPECT_EQ(pattern("#12.bt_0").segments,
              (std::vector<PathSegment>{IndexPart{12}, NamePart{"bt_0"}}));
}

TEST(PathQueryParse, RefusesMalformedPaths) {
    for (const char* bad : {"", ".", "a.", ".a", "a..b", "*", "a.*", "a*b", "***", "#", "#x",
                            "#-1", "#1a", "a.#"}) {
        const PathParse parsed = parsePath(bad);
        EXPECT_FALSE(parsed.pattern) << bad;
        EXPECT_NE(parsed.error.find(bad), std::string::npos) << parsed.error;
    }
}

// stage, back-most first:
//   #0 popExit:direct
//   #1 game:back ─ btPlay:inBack
//   #2 hud ─ (unnamed :hud0, :hud1)
//   #3 game:front ─ btPlay:inFront, scrollDressup ─ row ─ bt_0:inScroll, bt_01
//   #4 wrap ─ deeper ─ popExit:nested
class PathQueryFind : public ::testing::Test {
protected:
    std::unique_ptr<FakeNode> stage = n(
        "stage",
        n("popExit:direct"),
        n("game:back", n("btPlay:inBack")),
        n("hud", n(":hud0"), n(":hud1")),
        n("game:front", n("btPlay:inFront"),
          n("scrollDressup", n("row", n("bt_0:inScroll"), n("bt_01")))),
        n("wrap", n("deeper", n("popExit:nested"))));
};

TEST_F(PathQueryFind, PrefersTheFrontMostElement) {
    // Two children are called game; #3 lies in front of #1, so it is tried first.
    EXPECT_EQ(found(*stage, "game"), "game:front");
    EXPECT_EQ(found(*stage, "game.btPlay"), "btPlay:inFront");
    // A deep element in a front subtree comes before a shallow one behind it.
    EXPECT_EQ(found(*stage, "**.popExit"), "popExit:nested");
    // Without ** the first part must be a direct child of the stage, which rules out the nested
    // popExit.
    EXPECT_EQ(found(*stage, "popExit"), "popExit:direct");
}

TEST_F(PathQueryFind, AnyChainMayBeEmptyWherever) {
    EXPECT_EQ(found(*stage, "**.game.btPlay"), "btPlay:inFront");
    EXPECT_EQ(found(*stage, "game.**.btPlay"), "btPlay:inFront");
    EXPECT_EQ(found(*stage, "**.scrollDressup.**.bt_0"), "bt_0:inScroll");
    EXPECT_EQ(found(*stage, "game.**"), "game:front");  // the element itself comes first
    // The stage itself is not a candidate, so the first element met is its front-most child, #4.
    EXPECT_EQ(found(*stage, "**"), "wrap");
    EXPECT_EQ(found(*stage, "**.**.**.row.**"), "row");
}

TEST_F(PathQueryFind, PicksChildrenByDisplayIndex) {
    // Indices count from the back, the opposite of the order in which names are searched.
    EXPECT_EQ(found(*stage, "hud.#0"), ":hud0");
    EXPECT_EQ(found(*stage, "hud.#1"), ":hud1");
    EXPECT_EQ(found(*stage, "#0"), "popExit:direct");
    EXPECT_EQ(found(*stage, "#1.#0"), "btPlay:inBack");
    EXPECT_EQ(found(*stage, "**.row.#1"), "bt_01");
    EXPECT_EQ(found(*stage, "hud.#2"), "none");
}

TEST_F(PathQueryFind, MatchesWholeNamesOnly) {
    EXPECT_EQ(found(*stage, "**.bt_01"), "bt_01");
    // A prefix of both bt_0 and bt_01, so a match by prefix would find something here.
    EXPECT_EQ(found(*stage, "**.bt_"), "none");
    EXPECT_EQ(found(*stage, "game.missing"), "none");
    EXPECT_EQ(found(*stage, "btPlay"), "none");  // the first part is a child of the stage
    EXPECT_EQ(found(*stage, "**.hud.**.row"), "none");
}

TEST(PathQueryFindCost, ManyChainsStayLinear) {
    // A backtracking matcher tries every way to split 200 levels among 30 `**`.
    auto stage = n("stage");
    FakeNode* tip = stage.get();
    for (int i = 0; i < 200; ++i) {
        tip->kids.push_back(n("a"));
        tip->kids.push_back(n("b"));
        // The walk goes down through the "a" just added, giving 200 nested levels; each "b" stays
        // a leaf in front of it.
        tip = tip->kids.front().get();
    }
    std::string path;
    for (int i = 0; i < 30; ++i) path += "**.a.";
    // Failure is the costly case: no split of the levels can be ruled out early by a hit.
    EXPECT_EQ(found(*stage, path + "missing"), "none");
    EXPECT_EQ(found(*stage, path + "b"), "b");
}

// The real display list may hand out references and be searched through a const stage.
struct RefNode {
    std::string label;
    std::vector<RefNode> kids;
    const std::string& name() const { return label; }
    std::size_t numChildren() const { return kids.size(); }
    // Gives a reference where FakeNode gives a pointer; findPath has to accept both.
    const RefNode& childAt(std::size_t i) const { return kids[i]; }
};

TEST(PathQueryFindShape, WorksWithReferenceChildren) {
    // The front "a" has no children, so the search must go back to the one behind it to find x.
    const RefNode stage{"stage", {RefNode{"a", {RefNode{"x", {}}}}, RefNode{"a", {}}}};
    const RefNode* hit = findPath(stage, pattern("a.x"));
    ASSERT_NE(hit, nullptr);
    // Compares addresses, since a copy of the node would carry the same label.
    EXPECT_EQ(hit, &stage.kids[0].kids[0]);
}

} // namespace
} // namespace eng::script
