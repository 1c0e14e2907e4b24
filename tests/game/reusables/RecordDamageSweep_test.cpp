// Every truncation and a seeded sweep of bit flips of the game's own records, with and
// without the previous copy: each load must give the copy or an empty record, never a mix,
// never other values, never a crash.
#include "engine/store/Record.hpp"
#include "engine/store/RecordFile.hpp"
#include "game/reusables/SaveRecord.hpp"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "../../support/MemoryFileSystem.hpp"

namespace game {
namespace {

using nlohmann::json;

// A record's name, which decides its file paths, and the contents that are written and then
// damaged.
struct Sample {
    const char* name;
    json data;
};

// Filled by the game's own functions, so the sweep runs over the contents the game really stores;
// the small intro record adds a short file.
std::vector<Sample> samples() {
    eng::Record save(kSaveRecordName);
    fillSaveRecord(save, 14);
    writeDefaultTasks(save);
    fillPriceTables(save);
    save.set("punctaj", 920);
    eng::Record intro(kIntroRecordName);
    intro.set("skipped", false);
    return {{kSaveRecordName, save.data()}, {kIntroRecordName, intro.data()}};
}

// Loads `damaged` as the main file, with or without `copy` beside it.
void expectCopyOrEmpty(const eng::RecordPaths& paths, const std::string& damaged,
                       const json* copy, const std::string& what) {
    // A new file system for each case keeps one case's files out of the next. A failed ASSERT
    // leaves only this helper, so the sweep goes on and `what` names the case.
    testsupport::MemoryFileSystem fs;
    fs.files[paths.main] = damaged;
    if (copy != nullptr) fs.files[paths.backup] = eng::serialiseRecord(*copy);
    const eng::RecordLoad load = eng::loadRecordFile(fs, paths);
    // Only the main file counts as damaged: the copy is intact, and a missing copy is not damage.
    ASSERT_EQ(load.damaged.size(), 1u) << what;
    if (copy != nullptr) {
        ASSERT_EQ(load.from, eng::RecordLoad::From::Backup) << what;
        ASSERT_EQ(load.data, *copy) << what;
    } else {
        ASSERT_EQ(load.from, eng::RecordLoad::From::Nothing) << what;
        ASSERT_EQ(load.data, json::object()) << what;
    }
}

TEST(RecordDamageSweepTest, EveryTruncationAndSeededBitFlipIsDamage) {
    constexpr int kFlips = 4000;
    int cases = 0;
    for (const Sample& s : samples()) {
        SCOPED_TRACE(s.name);
        const auto paths = eng::RecordPaths::of("/data", s.name);
        const std::string written = eng::serialiseRecord(s.data);
        // The undamaged text must decode to the same data, or the refusals below would prove
        // nothing.
        ASSERT_EQ(eng::decodeRecord(written), s.data);
        // Unlike either sample, so data taken from the damaged main file cannot pass for the copy.
        const json copy = {{"the", "previous copy"}};
        for (const json* withCopy : {&copy, static_cast<const json*>(nullptr)}) {
            // Starts at 0, so an empty file counts as damage too, and stops one byte short of the
            // whole text.
            for (std::size_t len = 0; len < written.size(); ++len, ++cases)
                expectCopyOrEmpty(paths, written.substr(0, len), withCopy,
                                  "truncated to " + std::to_string(len));
            // Seeded anew on each pass, so the runs with and without the copy meet the same flips.
            std::mt19937 random(12);
            std::uniform_int_distribution<std::size_t> byte(0, written.size() - 1);
            std::uniform_int_distribution<int> bit(0, 7);
            for (int i = 0; i < kFlips; ++i, ++cases) {
                std::string flipped = written;
                const std::size_t at = byte(random);
                const int b = bit(random);
                // Changes exactly one bit, so the text always differs from what was written: bit 1
                // turns 'A' (0x41) into 'C' (0x43).
                flipped[at] = static_cast<char>(flipped[at] ^ (1 << b));
                expectCopyOrEmpty(paths, flipped, withCopy,
                                  "bit " + std::to_string(b) + " of byte " + std::to_string(at));
            }
        }
    }
    RecordProperty("cases", cases);
}

}  // namespace
}  // namespace game
