/*
 * Checks that the pictures and touch masks of a scene can be made before a frame needs them.
 * picturesOf answers at once with art names and scale buckets, whereas prepare and prepareMasks
 * start a job, so the tests call wait before they look for results in the prepared store and the
 * library's masks. Each test gets a fresh library, store and scene.
 */
#include "engine/app/ArtAhead.hpp"

#include <gtest/gtest.h>

#include "engine/library/Library.hpp"
#include "engine/render/PreparedArt.hpp"
#include "engine/render/RasterCache.hpp"

namespace eng {
namespace {

struct Ahead : ::testing::Test {
    Ahead() : library(BOUTIQUE_TEST_DIR "/fixtures/assets"), ahead(library, prepared) {
        EXPECT_TRUE(library.load().empty());
        scene = library.create("TestScene");
    }
    [[nodiscard]] bool hasPicture(const std::vector<ArtAhead::Picture>& ps, const char* art, int bucket) const {
        for (const auto& p : ps)
            if (p.art == art && p.bucket == bucket) return true;
        return false;
    }
    Library library;
    PreparedArt prepared;
    // Takes the library and the store in its constructor, so it is declared after both; members
    // die in reverse order, so it also goes before them.
    ArtAhead ahead;
    std::unique_ptr<Clip> scene;
};

TEST_F(Ahead, PicturesAreTakenAtTheScaleTheyWillBeDrawnAtHiddenOnesToo) {
    // Hidden before the query, yet ball.svg is still expected below: being invisible does not
    // leave a clip out.
    scene->childByName("mcBall")->setVisible(false);
    const Affine future = Affine::fromTransform(0, 0, 2, 2, 0);
    const auto ps = ahead.picturesOf(*scene, future, 1.0, false);
    const int two = RasterCache::bucketFor(2.0);
    EXPECT_TRUE(hasPicture(ps, "panel.svg", two));
    // A clip's own scale multiplies that of the future transform: at a scaleX of 0.5 the ball
    // would be wanted at 2 * 0.5 = 1.
    EXPECT_TRUE(hasPicture(ps, "ball.svg", RasterCache::bucketFor(2.0 * scene->childByName("mcBall")->scaleX())));
    EXPECT_TRUE(hasPicture(ps, "spark_1.svg", RasterCache::bucketFor(2.0 * scene->childByName("mcSpark")->scaleX())));
    EXPECT_FALSE(hasPicture(ps, "spark_2.svg", RasterCache::bucketFor(2.0 * scene->childByName("mcSpark")->scaleX())))
        << "only the state shown";
    // True as the last argument also brings in states that are not showing, such as spark_3.
    const auto all = ahead.picturesOf(*scene, future, 1.0, true);
    EXPECT_TRUE(hasPicture(all, "spark_3.svg", RasterCache::bucketFor(2.0 * scene->childByName("mcSpark")->scaleX())));
    EXPECT_TRUE(hasPicture(all, "button_2.svg", RasterCache::bucketFor(2.0 * scene->childByName("btGo")->scaleX())));
    // A screen drawn at twice the stage's size takes them a step of two larger.
    EXPECT_TRUE(hasPicture(ahead.picturesOf(*scene, future, 2.0, false), "panel.svg", RasterCache::bucketFor(4.0)));
}

TEST_F(Ahead, AJobFillsThePreparedStoreAndTheTouchMasks) {
    ahead.prepare(*scene, Affine{}, 1.0, false);
    ahead.wait();
    EXPECT_TRUE(prepared.has(library.artPath("panel.svg"), RasterCache::bucketFor(1.0)));
    EXPECT_NE(library.hitMask("panel.svg"), nullptr);
    // A second request while one runs, and an engine going away mid-job, are both fine.
    ahead.prepare(*scene, Affine::fromTransform(0, 0, 3, 3, 0), 1.0, true);
    ahead.prepare(*scene, Affine::fromTransform(0, 0, 1.5, 1.5, 0), 1.0, true);
}

TEST_F(Ahead, MasksAloneLeaveThePicturesToTheFrame) {
    ahead.prepareMasks(*scene);
    ahead.wait();
    // The job has ended, so a picture that is absent was not made, rather than being late.
    EXPECT_FALSE(prepared.has(library.artPath("panel.svg"), RasterCache::bucketFor(1.0)));
    EXPECT_NE(library.hitMask("star.svg"), nullptr);
}

TEST_F(Ahead, PicturesMadeAheadThatNoFrameTookDoNotStayForever) {
    ahead.prepare(*scene, Affine{}, 1.0, false);
    ahead.wait();
    const auto panel = library.artPath("panel.svg");
    const int one = RasterCache::bucketFor(1.0);
    prepared.put(library.artPath("star.svg"), 99, Image{}, false);  // a module's: waits to be drawn
    prepared.sweep(std::chrono::hours(1));
    EXPECT_TRUE(prepared.has(panel, one));
    // A limit of zero drops the picture made ahead, while the entry put with false outlives the
    // same sweep.
    prepared.sweep(std::chrono::seconds(0));
    EXPECT_FALSE(prepared.has(panel, one));
    EXPECT_TRUE(prepared.has(library.artPath("star.svg"), 99));
}

}  // namespace
}  // namespace eng
