/*
 * Exercises a Library from reading manifests to elements placed on a Stage. Some tests use the
 * shared unit fixtures; others write a small library into a temporary folder whose name carries
 * the process id, so that runs side by side do not share files, and remove it at the end. Problems
 * in manifests come back as a list of strings, while a symbol missed during building is told on
 * standard error, so the tests read these two channels separately.
 */
#include "engine/library/Library.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include <unistd.h>
#include <string>

#include "UnitLibrary.hpp"
#include "engine/display/Stage.hpp"

namespace eng {
namespace {

namespace fs = std::filesystem;

// Counts newline characters, so text after the last newline adds nothing: "a\nb" gives 1. A report
// must end its line to be counted.
int lineCount(const std::string& s) {
    int n = 0;
    for (char ch : s) n += ch == '\n';
    return n;
}

TEST(Library, LoadsEveryManifestOfTheFolder) {
    auto lib = unitlib::load();
    for (const char* s : {"UnitStar", "UnitDot", "UnitToggle", "UnitBlink", "UnitSpin"})
        EXPECT_TRUE(lib->has(s)) << s;
    const SymbolDef* star = lib->find("UnitStar");
    ASSERT_NE(star, nullptr);
    // The picture's size comes from the SVG; its origin from the manifest.
    EXPECT_EQ(star->frames.at(0).artWidth, 100);
    // Half of the width to the left of the origin, so the picture spans -50 to 50. The point tests
    // below compute with this.
    EXPECT_EQ(star->frames.at(0).artX, -50);

    Library none(unitlib::fixtureDir() / "art");
    EXPECT_EQ(none.load().size(), 1u);  // no library folder there
}

TEST(Library, LaterManifestsParseOnTheFirstMissedSymbol) {
    const fs::path dir = fs::temp_directory_path() / ("boutique_later_" + std::to_string(::getpid()));
    fs::create_directories(dir / "library" / "later");
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before the Library reads it.
    std::ofstream(dir / "library" / "first.json")
        << R"({"symbols": {"Early": {"frames": [{"children": [{"name": "late", "symbol": "Late"}]}]}}})";
    std::ofstream(dir / "library" / "later" / "shop.json")
        << R"({"symbols": {"Late": {"frames": [{}, {}]}}})";
    Library lib(dir);
    // Early names a symbol that no manifest read so far describes; that alone is not a problem of
    // loading.
    EXPECT_TRUE(lib.load().empty());
    EXPECT_FALSE(lib.has("Late")) << "not parsed at start";
    // Building Early misses Late, and that miss is what parses the later folder. The has() above
    // did not.
    auto early = lib.create("Early");
    EXPECT_TRUE(lib.has("Late"));
    auto* late = early->child<Clip>("late");
    ASSERT_NE(late, nullptr);
    // Two frames prove that this is the real Late: the element standing in for an unknown symbol
    // has one.
    EXPECT_EQ(late->totalFrames(), 2);
    EXPECT_TRUE(lib.loadAllLater().empty()) << "parsed once";
    fs::remove_all(dir);
}

TEST(Library, BrokenManifestsAreReportedOncePerProblemAndTheRestLoads) {
    // load() is not called here: each manifest is read on its own, so the problems can be counted
    // per file.
    Library lib(unitlib::fixtureDir() / "broken");
    const fs::path dir = unitlib::fixtureDir() / "broken" / "library";

    const auto truncated = lib.loadManifest(dir / "truncated.json");
    ASSERT_EQ(truncated.size(), 1u);
    EXPECT_NE(truncated[0].find("truncated.json"), std::string::npos);

    const auto mixed = lib.loadManifest(dir / "mixed.json");
    // Asserted, not expected, because the next lines index the list. They also fix the order of
    // the two reports.
    ASSERT_EQ(mixed.size(), 2u);
    EXPECT_NE(mixed[0].find("UnitBadFrames"), std::string::npos);
    EXPECT_NE(mixed[1].find("UnitMissingArt"), std::string::npos);
    EXPECT_TRUE(lib.has("UnitGood"));

    EXPECT_EQ(lib.loadManifest(dir / "absent.json").size(), 1u);
}

TEST(Library, MissingSymbolGivesAnEmptyElementAndOneLineOnStandardError) {
    auto lib = unitlib::load();
    ::testing::internal::CaptureStderr();
    auto ghost = lib->create("UnitNothing");
    auto again = lib->create("UnitNothing", "second");
    const std::string err = ::testing::internal::GetCapturedStderr();
    ASSERT_NE(ghost, nullptr);
    // Without an instance name, the element takes the name of the symbol.
    EXPECT_EQ(ghost->name(), "UnitNothing");
    EXPECT_EQ(again->name(), "second");
    EXPECT_EQ(ghost->totalFrames(), 1);
    EXPECT_EQ(ghost->numChildren(), 0u);
    // Two creates, one line: the second miss of the same symbol stays silent.
    EXPECT_EQ(lineCount(err), 1) << err;
    EXPECT_NE(err.find("UnitNothing"), std::string::npos);

    // A child naming an unknown symbol is an empty element in its place.
    ::testing::internal::CaptureStderr();
    auto holder = lib->create("UnitHolder");
    const std::string childErr = ::testing::internal::GetCapturedStderr();
    ASSERT_NE(holder->child("mcGhost"), nullptr);
    EXPECT_EQ(holder->child("mcGhost")->numChildren(), 0u);
    EXPECT_EQ(lineCount(childErr), 1) << childErr;
}

// EXPECT_EXIT runs the block in a process of its own, so endless recursion would fail this test
// without ending the whole run. _Exit hands over the verdict without running destructors, and the
// empty pattern accepts whatever is written to standard error.
TEST(Library, SymbolsContainingThemselvesAreABrokenAssetNotACrash) {
    // UnitLoopA holds a UnitLoopB, which holds a UnitLoopA: building it must end.
    EXPECT_EXIT(
        {
            Library lib(unitlib::fixtureDir() / "broken");
            (void)lib.load();
            auto loop = lib.create("UnitLoopA");
            std::_Exit(loop != nullptr ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

// The star's picture is 100 × 100 with its centre at the element's origin; its corners and
// the notches between its arms are transparent.
TEST(Library, PointTestsSeeTheTransparentPartsOfTheArt) {
    auto lib = unitlib::load();
    Stage stage;
    auto& ground = stage.add(lib->create("UnitDot"));  // opaque 40 × 40 square behind it
    // Grown to 400 × 400 so that it lies under the sampled points, and added first so that the
    // star is in front of it.
    ground.setScale(10);
    auto& star = stage.add(lib->create("UnitStar"));
    star.setPosition(200, 200);
    // The star now covers 100 to 300 on both axes. The stage point (106, 106) is (-47, -47) from
    // its origin, which is 3 units inside the picture's corner.
    star.setScale(2);

    struct Case {
        const char* where;
        Point stage;
        bool onArt;
    };
    for (const Case& c : {Case{"centre", {200, 200}, true},
                          Case{"near the top tip", {200, 120}, true},
                          Case{"top-left corner", {106, 106}, false},
                          Case{"bottom-right corner", {294, 294}, false},
                          Case{"notch between the lower arms", {200, 284}, false}}) {
        EXPECT_TRUE(star.hitTestPoint(c.stage)) << c.where;  // the box holds them all
        EXPECT_EQ(star.hitTestPoint(c.stage, true), c.onArt) << c.where;
        // A touch on a transparent part falls through the star to what lies behind it.
        EXPECT_EQ(stage.touchTargetAt(c.stage), c.onArt ? &star : &ground) << c.where;
    }
    EXPECT_FALSE(star.hitTestPoint({310, 200}, true));  // off the picture altogether

    // Turned over, the transparent notch is at the top.
    star.setRotation(180);
    // The half turn takes the notch from 84 below the centre to 84 above it, 200 - 84 = 116, and
    // the upper tip from 120 to 280.
    EXPECT_FALSE(star.hitTestPoint({200, 116}, true));
    EXPECT_TRUE(star.hitTestPoint({200, 280}, true));
}

}  // namespace
}  // namespace eng

namespace eng {
namespace {

// Both symbols use the same picture, 40 wide. Right states that size and Stale states 80, so just
// one of them can disagree with the file.
TEST(Library, ASizeWrittenInTheManifestIsTakenAsItIsAndTheArtCheckHoldsItToThePicture) {
    const fs::path dir = fs::temp_directory_path() / ("libsize_" + std::to_string(::getpid()));
    fs::create_directories(dir / "library");
    fs::create_directories(dir / "art");
    {
        std::ofstream(dir / "art" / "box.svg")
            << R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="30"><rect width="40" height="30"/></svg>)";
        std::ofstream(dir / "library" / "m.json")
            << R"({"symbols": {"Right": {"frames": [{"art": "box.svg", "size": [40, 30]}]},)"
            << R"( "Stale": {"frames": [{"art": "box.svg", "size": [80, 30]}]}}})";
    }
    Library lib(dir);
    EXPECT_TRUE(lib.load().empty());
    EXPECT_EQ(lib.find("Stale")->frames.at(0).artWidth, 80) << "taken from the manifest, no file opened";
    // Loading accepted the wrong size without a word; it is this check that compares it with the
    // picture.
    const auto problems = lib.checkAll(1.0);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("Stale"), std::string::npos) << problems[0];
    // With an error code, a failed clean-up does not throw and so cannot fail the test.
    std::error_code ec;
    fs::remove_all(dir, ec);
}

}  // namespace
}  // namespace eng
