/*
 * Checks that rasterised pictures and texts kept in a folder come back to the exact pixel, and
 * that an entry which is damaged, or was made for other art, another scale step or another text,
 * is not used. The next run of the program is played by a new RasterDiskCache on the same folder
 * and a new canvas, whose memory starts empty, so the canvas's counts tell whether something was
 * rasterised or read. Entries are flushed before the tests look for them in the folder.
 */
#include "engine/render/RasterDiskCache.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "engine/render/SdlCanvas.hpp"

namespace eng {
namespace {

namespace fs = std::filesystem;

// gtest builds a new fixture for each test, so each starts with an emptied folder and a fresh
// box.svg. The process id keeps test programs that run at the same time out of each other's
// folder.
struct DiskCache : ::testing::Test {
    DiskCache() {
        dir = fs::temp_directory_path() / ("rastercache_" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir / "art");
        svg = dir / "art" / "box.svg";
        writeSvg("#E85D9A");
    }
    ~DiskCache() override {
        // Taking an error code keeps a failed removal from throwing out of the destructor, which
        // would end the program.
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    void writeSvg(const char* fill) {
        // The unnamed stream closes at the end of this statement, so the file is complete when the
        // method returns.
        std::ofstream(svg) << R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="10"><rect width="20" height="10" fill=")"
                           << fill << R"("/></svg>)";
    }
    static Image sample() {
        Image img = Image::blank(4, 3);
        // Gives 48 bytes that all differ, since 7 and 256 have no common factor; the last is 47 *
        // 7 = 329, stored as 329 - 256 = 73. A shifted or swapped byte therefore shows.
        for (std::size_t i = 0; i < img.rgba.size(); ++i) img.rgba[i] = static_cast<std::uint8_t>(i * 7);
        return img;
    }
    fs::path dir;
    fs::path svg;
};

TEST_F(DiskCache, APictureComesBackWholeAndOnlyForTheSameArtAndStep) {
    RasterDiskCache cache(dir / "cache");
    EXPECT_FALSE(cache.load(svg, 0));
    cache.store(svg, 0, sample());
    cache.flush();
    const auto back = cache.load(svg, 0);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->width, 4);
    EXPECT_EQ(back->rgba, sample().rgba);
    EXPECT_FALSE(cache.load(svg, 1)) << "another scale step";
    // The new fill is two characters longer, so the file's size changes even if its time stamp
    // doesn't.
    writeSvg("#6B2D5CFF");  // the art changed (another size)
    EXPECT_FALSE(cache.load(svg, 0));
}

TEST_F(DiskCache, ADamagedEntryIsIgnoredAndAnEmptyFolderTurnsItOff) {
    RasterDiskCache cache(dir / "cache");
    cache.store(svg, 0, sample());
    cache.flush();
    for (const auto& e : fs::directory_iterator(dir / "cache")) fs::resize_file(e.path(), fs::file_size(e.path()) - 1);
    EXPECT_FALSE(cache.load(svg, 0));
    // One byte was cut and two are added, so an entry still there is now one byte too long instead
    // of too short.
    for (const auto& e : fs::directory_iterator(dir / "cache")) std::ofstream(e.path(), std::ios::app) << "xx";
    EXPECT_FALSE(cache.load(svg, 0));
    // The braces matter: with round brackets this line would declare a function.
    RasterDiskCache off{fs::path()};
    off.store(svg, 0, sample());
    off.flush();
    EXPECT_FALSE(off.load(svg, 0));
}

TEST_F(DiskCache, TheNextRunsFirstFrameDrawsWithoutRasterising) {
    auto draw = [&](RasterDiskCache& disk) {
        auto canvas = SdlCanvas::offscreen(100, 50);
        canvas->cache().setDiskCache(&disk);
        canvas->beginFrame(Colour{0, 0, 0, 255});
        canvas->drawArt(svg, {0, 0, 20, 10}, Affine{}, 1.0);
        canvas->endFrame();
        return canvas->cache().stats().artRasterised;
    };
    RasterDiskCache first(dir / "cache");
    EXPECT_EQ(draw(first), 1u);
    first.flush();
    RasterDiskCache second(dir / "cache");
    EXPECT_EQ(draw(second), 0u);
}

// A screen that goes lets its pictures go from memory; when it comes back they are read from
// the disk to the same pixels, not rasterised. Without a folder of its own nothing is dropped
// for that, since nothing could be read back.
TEST_F(DiskCache, APictureDroppedFromMemoryComesBackFromTheDiskToThePixel) {
    const fs::path big = dir / "art" / "big.svg";
    // Only the top left 100 x 50 pixels land on the canvas. The circle, 25 to 55 across and 5 to
    // 35 down, lies inside them, so its smooth edge is compared as well.
    std::ofstream(big) << R"(<svg xmlns="http://www.w3.org/2000/svg" width="1600" height="1600"><rect width="1600" height="1600" fill="#6B2D5C"/><circle cx="40" cy="20" r="15" fill="#E85D9A"/></svg>)";
    for (const bool withFolder : {true, false}) {
        SCOPED_TRACE(withFolder ? "with a folder" : "without");
        fs::remove_all(dir / "cache");
        RasterDiskCache disk(withFolder ? dir / "cache" : fs::path());
        auto canvas = SdlCanvas::offscreen(100, 50);
        RasterCache& cache = canvas->cache();
        cache.setDiskCache(&disk);
        // Room for the big picture on its own only while the disk can give it back.
        cache.setArtBudget(RasterCache::kMinArtBudgetBytes * RasterCache::kArtBudgetFrames /
                           RasterCache::kDiskArtBudgetFrames);
        auto frames = [&](const fs::path& art, double side, std::uint64_t n) {
            for (std::uint64_t i = 0; i < n; ++i) {
                canvas->beginFrame(Colour{0, 0, 0, 255});
                canvas->drawArt(art, {0, 0, side, side}, Affine{}, 1.0);
                canvas->endFrame();
            }
            return canvas->readPixels();
        };
        const Image shown = frames(big, 1600, RasterCache::kKeepFrames + 2);
        // The entry has to be on the disk before the next frames push the picture out of memory.
        disk.flush();
        frames(svg, 20, RasterCache::kKeepFrames + 2);
        EXPECT_EQ(cache.artEntries(), withFolder ? 1u : 2u) << "the big picture went only with a folder";
        EXPECT_EQ(frames(big, 1600, 1).rgba, shown.rgba);
        // The two are the big picture and the box, once each; the big one's return came from the
        // disk or, without a folder, from memory.
        EXPECT_EQ(cache.stats().artRasterised, 2u) << "nothing rasterised again";
        EXPECT_EQ(cache.stats().artFromDisk, withFolder ? 1u : 0u);
    }
}

// The build's folder is read when the player's lacks an entry, and never written.
TEST_F(DiskCache, TheBuiltFolderIsReadWhenThePlayersLacksAnEntryAndNeverWritten) {
    {
        RasterDiskCache built(dir / "built");
        built.store(svg, 0, sample());
    }  // flushed
    const auto countIn = [](const fs::path& folder) {
        // With an error code, a folder that is missing counts as 0 entries instead of throwing.
        std::error_code ec;
        return std::distance(fs::directory_iterator(folder, ec), fs::directory_iterator());
    };
    RasterDiskCache cache(dir / "cache");
    cache.setSeed(dir / "built");
    const auto back = cache.load(svg, 0);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->rgba, sample().rgba);
    EXPECT_FALSE(cache.load(svg, 1));
    cache.store(svg, 1, sample());
    cache.flush();
    EXPECT_EQ(countIn(dir / "built"), 1) << "the build's folder is not written";
    // This is the entry for step 1 alone: the picture read from the build's folder was not copied
    // here.
    EXPECT_EQ(countIn(dir / "cache"), 1);
    writeSvg("#6B2D5CFF");  // the art changed since the build
    EXPECT_FALSE(cache.load(svg, 0));
}

// The first screen's texts as well: the next run's draws the same pixels without opening the
// font, and a text differing in anything that shapes it is rasterised anew.
TEST_F(DiskCache, TheNextRunsFirstTextsComeBackToThePixelAndOnlyForTheSameText) {
    const TextStyle style{BOUTIQUE_FONT, 24, Colour{107, 45, 92, 255}, TextAlign::Centre, true};
    auto draw = [&](RasterDiskCache& disk, const std::string& text, double size) {
        auto canvas = SdlCanvas::offscreen(200, 60);
        canvas->cache().setDiskCache(&disk);
        canvas->beginFrame(Colour{255, 246, 236, 255});
        TextStyle s = style;
        s.size = size;
        canvas->drawText(s, text, {0, 0, 200, 60}, false, Affine{}, 1.0);
        canvas->endFrame();
        return std::make_pair(canvas->cache().stats().textRasterised, canvas->readPixels());
    };
    RasterDiskCache first(dir / "cache");
    const auto [made, pixels] = draw(first, "Play 100%", 24);
    EXPECT_EQ(made, 1u);
    first.flush();
    RasterDiskCache second(dir / "cache");
    const auto [again, same] = draw(second, "Play 100%", 24);
    EXPECT_EQ(again, 0u);
    EXPECT_EQ(same.rgba, pixels.rgba);
    EXPECT_EQ(draw(second, "Play 10%", 24).first, 1u) << "another text";
    EXPECT_EQ(draw(second, "Play 100%", 25).first, 1u) << "another size";

    // A damaged text entry is rasterised anew.
    for (const auto& e : fs::directory_iterator(dir / "cache"))
        if (e.path().extension() == ".tx") fs::resize_file(e.path(), 20);
    // The entry for this text was flushed by the first cache, so it is among those just cut to 20
    // bytes.
    RasterDiskCache third(dir / "cache");
    EXPECT_EQ(draw(third, "Play 100%", 24).first, 1u);
}

}  // namespace
}  // namespace eng
