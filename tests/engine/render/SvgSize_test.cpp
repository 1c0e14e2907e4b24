/*
 * Checks the size read from SVG text alone, where an unclear size must give no result rather than
 * a guess.
 */
#include <gtest/gtest.h>

#include "engine/render/SvgRasterizer.hpp"
#include "engine/render/SvgSize.hpp"

namespace eng {
namespace {

TEST(SvgSize, ReadsPlainSizesAndRefusesWhatItCannotBeSureOf) {
    struct Case {
        const char* svg;
        double w, h;  // 0 = not read
    };
    // Width and height win over the viewBox, as 12.5 by 7 shows. Inches, percentages and a lone
    // width are refused, and stroke-width must not be taken for width.
    const Case cases[] = {
        {R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="80">)", 200, 80},
        {R"(<?xml version="1.0"?><svg width='12.5px' height='7px' viewBox="0 0 1 1">)", 12.5, 7},
        {R"(<svg viewBox="-50 -50 100 60" xmlns="http://www.w3.org/2000/svg">)", 100, 60},
        {R"(<svg viewBox="0,0,30,40">)", 30, 40},
        {R"(<svg width="2in" height="1in">)", 0, 0},
        {R"(<svg width="100%" height="50">)", 0, 0},
        {R"(<svg width="100">)", 0, 0},
        {R"(<svg stroke-width="3" viewBox="0 0 10 20">)", 10, 20},
        {R"(<html>)", 0, 0},
    };
    for (const Case& c : cases) {
        const auto got = declaredSvgSizeOf(c.svg);
        // A width of 0 marks the cases where no size may come back.
        if (c.w == 0) {
            EXPECT_FALSE(got) << c.svg;
        } else {
            ASSERT_TRUE(got) << c.svg;
            EXPECT_DOUBLE_EQ(got->width, c.w) << c.svg;
            EXPECT_DOUBLE_EQ(got->height, c.h) << c.svg;
        }
    }
}

}  // namespace
}  // namespace eng
