/*
 * Checks how sound files are measured and found. Lengths are read from WAV and Ogg Vorbis files
 * that the tests assemble byte by byte, with the Ogg ones built from oggPage() around a packet
 * from vorbisIdentification(). Broken input has to yield an empty result, not a guess. The lookup
 * test lays out a small folder tree and tries names that would lead out of it.
 */
#include "engine/audio/SoundFiles.hpp"

#include <gtest/gtest.h>

#include "SoundFixtures.hpp"

namespace eng {
namespace {

using test::putLe;
using test::ScratchDir;
using test::WavShape;

TEST(SoundFiles, WavLengthComesFromItsHeader) {
    const ScratchDir dir("wav-length");
    struct Case {
        const char* what;
        WavShape shape;
        double expectMs;
    };
    const Case cases[] = {
        {"8-bit mono", {8000, 1, 8, 500, false, {}}, 500},
        {"16-bit stereo", {44100, 2, 16, 1000, false, {}}, 1000},
        {"odd chunk before the data", {8000, 1, 8, 250, true, {}}, 250},
        // A streamed file claims the largest size; only what the file holds plays.
        {"streamed size", {8000, 1, 8, 300, false, 0xFFFFFFFFu}, 300},
    };
    // The same path is rewritten for each case, so a length remembered by file name would fail
    // here.
    for (const Case& c : cases) {
        const auto file = dir.path() / "s.wav";
        test::writeWav(file, c.shape);
        const auto ms = soundFileDurationMs(file);
        ASSERT_TRUE(ms) << c.what;
        EXPECT_NEAR(*ms, c.expectMs, 0.5) << c.what;
    }
}

// An Ogg page carrying the given packets, with a CRC of zero: the reader only needs the
// headers, and a wrong checksum must not make it give up.
std::string oggPage(std::uint64_t granule, std::uint32_t serial, std::uint32_t seq,
                    const std::string& packet) {
    // A page is a fixed header, a table of segment lengths and then the data. The fields must be
    // written in exactly this order, numbers with the low byte first.
    std::string page = "OggS";
    page += '\0';
    // Flag 0x02 marks the first page of a stream, so sequence number 0 gets it and later pages do
    // not.
    page += static_cast<char>(seq == 0 ? 0x02 : 0x00);
    putLe(page, granule, 8);
    putLe(page, serial, 4);
    putLe(page, seq, 4);
    putLe(page, 0, 4);
    std::string lacing;
    std::size_t left = packet.size();
    // A packet's length is stored as a run of 255s closed by a smaller value: 300 becomes 255, 45.
    // An exact multiple of 255 needs a closing 0. The count of these values must fit one byte, so
    // a packet here may have at most 65024 bytes.
    while (left >= 255) {
        lacing += static_cast<char>(255);
        left -= 255;
    }
    lacing += static_cast<char>(left);
    page += static_cast<char>(lacing.size());
    return page + lacing + packet;
}

std::string vorbisIdentification(std::uint32_t rate) {
    // The hex escape ends at the v, which is not a hex digit, so this is the byte 1 followed by
    // the word.
    std::string p = "\x01vorbis";
    putLe(p, 0, 4);     // version
    p += '\x02';        // channels
    putLe(p, rate, 4);
    for (int i = 0; i < 3; ++i) putLe(p, 0, 4);  // bitrates
    p += '\xB8';        // block sizes
    p += '\x01';        // framing
    return p;
}

TEST(SoundFiles, OggVorbisLengthIsTheLastGranuleOverTheRate) {
    const ScratchDir dir("ogg-length");
    const auto file = dir.path() / "m.ogg";
    const std::uint32_t serial = 77;
    std::string bytes = oggPage(0, serial, 0, vorbisIdentification(22050));
    bytes += oggPage(0, serial, 1, std::string(300, 'x'));
    bytes += oggPage(22050, serial, 2, std::string(4000, 'y'));
    // A page on which no packet ends carries no granule and must be passed over.
    bytes += oggPage(~std::uint64_t{0}, serial, 3, std::string(200, 'z'));
    bytes += oggPage(33075, serial, 4, std::string(100, 'w'));
    // The file ends on a page without a granule too, so looking at the final page alone is not
    // enough. The length comes from page 4: 33075 / 22050 = 1.5 s.
    bytes += oggPage(~std::uint64_t{0}, serial, 5, std::string(60, 'v'));
    test::writeFile(file, bytes);
    const auto ms = soundFileDurationMs(file);
    ASSERT_TRUE(ms);
    EXPECT_NEAR(*ms, 1500, 0.01);
}

TEST(SoundFiles, UnreadableFilesHaveNoLength) {
    const ScratchDir dir("bad-sounds");
    // Thirty bytes end inside the format chunk: 20 go to the RIFF header and the chunk's own
    // header, which leaves 10 of its 16 bytes.
    const std::pair<const char*, std::string> cases[] = {
        {"garbage", "hello, this is not a sound"},
        {"cut short", test::wavBytes({}).substr(0, 30)},
        {"Ogg that is not Vorbis", oggPage(0, 1, 0, "OpusHead and so on")},
        {"empty", ""},
    };
    for (const auto& [what, bytes] : cases) {
        test::writeFile(dir.path() / "x.wav", bytes);
        EXPECT_FALSE(soundFileDurationMs(dir.path() / "x.wav")) << what;
    }
    EXPECT_FALSE(soundFileDurationMs(dir.path() / "missing.wav"));
}

TEST(SoundFiles, FindsOggBeforeWavAndNothingOutsideTheFolder) {
    const ScratchDir dir("find-sounds");
    const auto sounds = dir.path() / "sounds";
    test::writeWav(sounds / "click.wav", {});
    // Holds WAV bytes under an Ogg name, which does not matter to the lookup.
    test::writeWav(sounds / "click.ogg", {});
    test::writeWav(sounds / "only.wav", {});
    // A real file one level up, so that "../outside" would be found if names were simply joined to
    // the folder.
    test::writeWav(dir.path() / "outside.wav", {});

    EXPECT_EQ(findSoundFile(sounds, "click"), sounds / "click.ogg");
    EXPECT_EQ(findSoundFile(sounds, "only"), sounds / "only.wav");
    // An absolute name is a case of its own, because joining it to a path with std::filesystem
    // drops the folder altogether. "./click" and "click/" point at a sound that exists and are
    // still refused.
    for (const char* name : {"", "missing", "../outside", "a/../../outside", "\\outside",
                             "/tmp/outside", "./click", "click/"})
        EXPECT_FALSE(findSoundFile(sounds, name)) << name;
}

}  // namespace
}  // namespace eng
