/*
 * Saves an image as PNG and reads it back, expecting identical bytes, then checks that failed
 * reads and writes return a false value with a message naming the file. Each test works in a
 * folder named after the process and the test, removed when it ends.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <unistd.h>

#include "engine/render/PngWriter.hpp"

namespace eng {
namespace {

namespace fs = std::filesystem;

class PngFile : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir_ = fs::temp_directory_path() /
               ("png_file_" + std::to_string(::getpid()) + "_" + info->name());
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    fs::path dir_;
};

TEST_F(PngFile, WriteThenReadGivesTheSamePixels) {
    // Odd width so a padded row pitch would show; translucent pixels so premultiplying would.
    Image img = Image::blank(5, 3);
    for (std::size_t i = 0; i < img.rgba.size(); ++i)
        img.rgba[i] = static_cast<std::uint8_t>(i * 37 + 11);
    // Bytes 3 and 7 are the alphas of the first two pixels. The first becomes fully transparent
    // but keeps its colour 11, 48, 85, which premultiplying would lose.
    img.rgba[3] = 0;
    img.rgba[7] = 255;

    const fs::path file = dir_ / "pixels.png";
    std::string error;
    ASSERT_TRUE(writePng(img, file, &error)) << error;
    const auto back = readPng(file, &error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->width, 5);
    EXPECT_EQ(back->height, 3);
    EXPECT_EQ(back->rgba, img.rgba);
}

TEST_F(PngFile, FailuresAreValuesNamingTheFile) {
    const fs::path notPng = dir_ / "art.svg";
    std::ofstream(notPng) << "<svg xmlns=\"http://www.w3.org/2000/svg\"/>";
    for (const auto& file : {dir_ / "missing.png", notPng}) {
        std::string error;
        EXPECT_FALSE(readPng(file, &error));
        EXPECT_NE(error.find(file.string()), std::string::npos) << error;
    }
    std::string error;
    EXPECT_FALSE(writePng(Image{}, dir_ / "empty.png", &error));
    EXPECT_NE(error.find("empty.png"), std::string::npos) << error;
    // The parent folders do not exist, and writePng is expected to fail rather than create them.
    const fs::path noDir = dir_ / "no" / "such" / "dir.png";
    EXPECT_FALSE(writePng(Image::blank(2, 2), noDir, &error));
    EXPECT_NE(error.find(noDir.string()), std::string::npos) << error;
}

}  // namespace
}  // namespace eng
