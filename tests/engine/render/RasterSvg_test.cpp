/*
 * Renders small SVGs, from strings or from files, and checks the pixels, the image size, the
 * reported origin and the errors. svg() wraps attributes and a body into a document, so each case
 * spells out only what it varies. Tests that need files use the fixture's folder; the others pass
 * the text straight to rasteriseSvgData. Colours are compared as straight RGBA, and sizes are
 * rounded up after scaling.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <unistd.h>

#include "engine/render/SvgRasterizer.hpp"

namespace eng {
namespace {

namespace fs = std::filesystem;

// A scratch folder per test so parallel runs never share files.
class RasterSvgFiles : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id and test name together keep both parallel processes and tests within one
        // process apart.
        dir_ = fs::temp_directory_path() /
               ("raster_svg_" + std::to_string(::getpid()) + "_" + info->name());
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    fs::path write(const std::string& name, const std::string& text) {
        const fs::path p = dir_ / name;
        // The temporary stream closes at the end of this statement, so the file is complete before
        // its path is returned.
        std::ofstream(p) << text;
        return p;
    }
    fs::path dir_;
};

std::string svg(const std::string& attrs, const std::string& body) {
    return R"(<svg xmlns="http://www.w3.org/2000/svg" )" + attrs + ">" + body + "</svg>";
}

// The rectangle covers pixel columns 5 to 14 and rows 2 to 7 at scale 1, with whole-number edges,
// so no edge pixel is blended.
const std::string kRoseRect = svg(R"(width="20" height="10")",
                                  R"(<rect x="5" y="2" width="10" height="6" fill="#E85D9A"/>)");

TEST(RasterSvg, OpaqueRectKeepsItsColourAndPlaceAtEveryScale) {
    for (const int scale : {1, 2}) {
        SCOPED_TRACE(scale);
        std::string error;
        const auto img = rasteriseSvgData(kRoseRect, scale, &error);
        ASSERT_TRUE(img) << error;
        EXPECT_EQ(img->width, 20 * scale);
        EXPECT_EQ(img->height, 10 * scale);
        // Rows are packed without padding: width * height * 4 bytes exactly.
        EXPECT_EQ(img->rgba.size(), static_cast<std::size_t>(img->width * img->height * 4));
        // Inside, including the first pixel rows/columns of the rect; R and B distinct to
        // catch a BGRA/RGBA mix-up.
        for (const auto& [x, y] : {std::pair{10, 5}, std::pair{5, 2}, std::pair{14, 7}})
            EXPECT_EQ(img->pixelAt(x * scale, y * scale), (Colour{0xE8, 0x5D, 0x9A, 255}));
        // Takes the last device pixel of each art pixel. At scale 2, (4, 5) becomes (9, 11),
        // directly left of the rectangle's edge at 10, so colour spilling over by one pixel is
        // caught.
        for (const auto& [x, y] : {std::pair{0, 0}, std::pair{4, 5}, std::pair{15, 5},
                                  std::pair{10, 1}, std::pair{10, 8}, std::pair{19, 9}})
            EXPECT_EQ(img->alphaAt(x * scale + scale - 1, y * scale + scale - 1), 0)
                << x << "," << y;
    }
}

TEST(RasterSvg, TranslucentFillComesBackStraightNotPremultiplied) {
    const auto img = rasteriseSvgData(
        svg(R"(width="4" height="4")",
            R"(<rect width="4" height="4" fill="#E85D9A" fill-opacity="0.5"/>)"),
        1);
    ASSERT_TRUE(img);
    const Colour c = img->pixelAt(2, 2);
    EXPECT_NEAR(c.a, 128, 1);
    // Premultiplied red would be about 116 at half opacity instead of 0xE8, which is 232.
    EXPECT_NEAR(c.r, 0xE8, 2);
    EXPECT_NEAR(c.g, 0x5D, 2);
    EXPECT_NEAR(c.b, 0x9A, 2);
}

TEST(RasterSvg, ImageSizeIsTheCeilingOfTheScaledIntrinsicSize) {
    struct Case { std::string attrs; double scale; int w, h; };
    // Each side is scaled first, then rounded up: 10 * 1.25 = 12.5 gives 13, and 3 * 1.25 = 3.75
    // gives 4. The body is empty, so a drawing without shapes must still yield an image.
    const Case cases[] = {
        {R"(width="10.5" height="3")", 1, 11, 3},
        {R"(width="10" height="3")", 1.25, 13, 4},
        {R"(viewBox="0 0 30 15")", 1.5, 45, 23},           // viewBox alone gives the size
        {R"(width="40" height="20" viewBox="0 0 4 2")", 1, 40, 20},
        {R"(width="1in" height="72pt")", 1, 96, 96},       // CSS px are points
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.attrs);
        std::string error;
        const auto img = rasteriseSvgData(svg(c.attrs, ""), c.scale, &error);
        ASSERT_TRUE(img) << error;
        EXPECT_EQ(img->width, c.w);
        EXPECT_EQ(img->height, c.h);
    }
}

TEST_F(RasterSvgFiles, InfoGivesSizeAndTheArtOriginOfTheTopLeft) {
    struct Case { std::string attrs; double w, h, ox, oy; };
    // The origin is the viewBox corner in output units. In the third case 200 / 100 and 100 / 50
    // both scale by 2, so (-50, -25) becomes (-100, -50). Without a viewBox it is (0, 0).
    const Case cases[] = {
        {R"(width="20" height="10")", 20, 10, 0, 0},
        {R"(width="100" height="100" viewBox="-50 -50 100 100")", 100, 100, -50, -50},
        {R"(width="200" height="100" viewBox="-50 -25 100 50")", 200, 100, -100, -50},
        {R"(viewBox="10 20 30 40")", 30, 40, 10, 20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.attrs);
        std::string error;
        // The same file is overwritten for each case, so a size remembered by path alone would
        // fail here.
        const auto info = svgInfo(write("art.svg", svg(c.attrs, "")), &error);
        ASSERT_TRUE(info) << error;
        EXPECT_DOUBLE_EQ(info->width, c.w);
        EXPECT_DOUBLE_EQ(info->height, c.h);
        EXPECT_DOUBLE_EQ(info->originX, c.ox);
        EXPECT_DOUBLE_EQ(info->originY, c.oy);
    }
}

TEST_F(RasterSvgFiles, FileRendersLikeTheSameData) {
    const auto fromFile = rasteriseSvg(write("rect.svg", kRoseRect), 2);
    const auto fromData = rasteriseSvgData(kRoseRect, 2);
    ASSERT_TRUE(fromFile && fromData);
    EXPECT_EQ(fromFile->width, fromData->width);
    EXPECT_EQ(fromFile->rgba, fromData->rgba);
}

TEST_F(RasterSvgFiles, BrokenOrMissingArtFailsWithItsName) {
    const fs::path garbage = write("garbage.svg", "this is <not an svg");
    // Valid SVG, but with neither width and height nor a viewBox there is no size to render at.
    const fs::path sizeless = write("sizeless.svg", svg("", ""));
    const fs::path missing = dir_ / "missing.svg";
    for (const auto& file : {garbage, sizeless, missing}) {
        SCOPED_TRACE(file.string());
        std::string error;
        EXPECT_FALSE(rasteriseSvg(file, 1, &error));
        EXPECT_NE(error.find(file.string()), std::string::npos) << error;
        // Cleared so that the message from rasteriseSvg cannot satisfy the check on svgInfo.
        error.clear();
        EXPECT_FALSE(svgInfo(file, &error));
        EXPECT_NE(error.find(file.filename().string()), std::string::npos) << error;
    }
    std::string error;
    EXPECT_FALSE(rasteriseSvgData("garbage", 1, &error));
    // Data in memory has no path, so the message names it as "SVG data".
    EXPECT_NE(error.find("SVG data"), std::string::npos) << error;
    EXPECT_FALSE(rasteriseSvgData("", 1));
    // A scale must be above zero; zero and negative values are refused even for good art.
    EXPECT_FALSE(rasteriseSvgData(kRoseRect, 0));
    EXPECT_FALSE(rasteriseSvgData(kRoseRect, -1));
    EXPECT_FALSE(rasteriseSvg(garbage, 1));  // no error pointer: still no crash
}

}  // namespace
}  // namespace eng
