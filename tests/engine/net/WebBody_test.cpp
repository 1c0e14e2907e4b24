/*
 * Checks how the bytes of a web answer become a WebResult, either text, which must be valid UTF-8,
 * or a picture, which must be a whole PNG. The pictures start from a good file made by the
 * fixtures, and the failing ones change or cut a few bytes of it, so each aims at one check.
 */
#include "engine/net/WebBody.hpp"

#include <gtest/gtest.h>

#include "WebFixtures.hpp"

namespace eng {
namespace {

// The two sequences starting with F4 stand on either side of the upper end: 8F BF BF is the last
// code point and 90 80 80 the one after it.
TEST(WebBody, Utf8IsCheckedStrictly) {
    const std::pair<std::string, bool> cases[] = {
        {"", true},
        {"plain {\"a\": 1}", true},
        {"caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x91\x97", true},
        {"\xF4\x8F\xBF\xBF", true},              // U+10FFFF, the last one
        {"\xC0\xAF", false},                     // overlong '/'
        {"\xE0\x80\xAF", false},                 // overlong, three bytes
        {"\xED\xA0\x80", false},                 // a surrogate
        {"\xF4\x90\x80\x80", false},             // past U+10FFFF
        {"\xE2\x82", false},                     // cut off
        {"ok\x80", false},                       // a stray continuation byte
        {"\xC3(", false},                        // a lead byte without its continuation
        {"\xFF", false},
    };
    for (const auto& [text, valid] : cases) EXPECT_EQ(isValidUtf8(text), valid) << text;
}

TEST(WebBody, PicturesArePngsDecodedToRgba) {
    const std::string png = test::pngBytes(3, 2);
    ASSERT_FALSE(png.empty());
    WebResult r = decodeWebBody(WebKind::Picture, png, {});
    ASSERT_TRUE(r.ok) << r.error;
    ASSERT_TRUE(r.picture);
    EXPECT_EQ(r.picture->width, 3);
    EXPECT_EQ(r.picture->height, 2);
    // Row 1, column 2 of a picture 3 wide: (1 * 3 + 2) * 4 = 20, the last pixel of 24 bytes. Its
    // red is the column and its green the row, so swapped axes or channels would show.
    const auto* px = r.picture->rgba.data() + (1 * 3 + 2) * 4;
    EXPECT_EQ(px[0], 2);
    EXPECT_EQ(px[1], 1);
    EXPECT_EQ(px[2], 200);
}

TEST(WebBody, BrokenOrHostileAnswersAreErrors) {
    const std::string png = test::pngBytes(3, 2);
    std::string huge = png;
    // The width follows the 8-byte signature and the header chunk's length and type, highest byte
    // first.
    huge[16] = 0x00, huge[17] = 0x01, huge[18] = 0x00, huge[19] = 0x00;  // 65536 wide
    std::string notIhdr = png;
    // Bytes 12 to 15 hold the type of the first chunk, which has to be IHDR.
    notIhdr[12] = 'X';
    std::string overlong = png;  // the chunk after the header claims 2 GiB
    // The signature and the header chunk take 8 + 25 bytes, so byte 33 is the highest byte of the
    // next chunk's length.
    overlong[33] = 0x7F;
    WebLimits small;
    small.maxTextBytes = 4;
    // The closing IEND chunk is 12 bytes long: cutting 12 removes it whole, and cutting 1 leaves
    // its checksum short.
    const struct {
        const char* what;
        WebKind kind;
        std::string body;
        WebLimits limits;
    } cases[] = {
        {"text as a picture", WebKind::Picture, "hello", {}},
        {"a GIF", WebKind::Picture, "GIF89a\x01\x00\x01\x00\x00\x00\x00;", {}},
        {"a PNG cut short", WebKind::Picture, png.substr(0, png.size() / 2), {}},
        {"a PNG too wide to unpack", WebKind::Picture, huge, {}},
        {"a PNG without its header chunk", WebKind::Picture, notIhdr, {}},
        {"a PNG signature only", WebKind::Picture, png.substr(0, 8), {}},
        {"a PNG without its end chunk", WebKind::Picture, png.substr(0, png.size() - 12), {}},
        {"a PNG whose end chunk is cut", WebKind::Picture, png.substr(0, png.size() - 1), {}},
        {"a chunk longer than the file", WebKind::Picture, overlong, {}},
        {"binary as text", WebKind::Text, "\x89PNG\xFF\xFE", {}},
        {"text past the cap", WebKind::Text, "12345", small},
    };
    for (const auto& c : cases) {
        const WebResult r = decodeWebBody(c.kind, c.body, c.limits);
        // A failure gives a reason and no half-decoded picture.
        EXPECT_FALSE(r.ok) << c.what;
        EXPECT_FALSE(r.error.empty()) << c.what;
        EXPECT_FALSE(r.picture) << c.what;
    }
}

}  // namespace
}  // namespace eng
