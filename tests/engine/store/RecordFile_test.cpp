#include "engine/store/RecordFile.hpp"
#include "engine/store/RecordStore.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>

#include "../../support/MemoryFileSystem.hpp"

namespace eng {
namespace {

using nlohmann::json;
using testsupport::MemoryFileSystem;

const std::filesystem::path kDir = "/data";
const RecordPaths kPaths = RecordPaths::of(kDir, "save");
const json kGood = {{"coins", 920}, {"name", "Ada"}};
const json kOlder = {{"coins", 500}};

std::string nested(int depth) {
    return std::string(static_cast<std::size_t>(depth), '[') + std::string(static_cast<std::size_t>(depth), ']');
}

// A store on `fs`, which the test keeps looking at after the store took it over.
struct StoreOn {
    MemoryFileSystem* fs;
    std::unique_ptr<RecordStore> store;
    explicit StoreOn(MemoryFileSystem seed = {}) {
        auto owned = std::make_unique<MemoryFileSystem>(std::move(seed));
        fs = owned.get();
        store = std::make_unique<RecordStore>(kDir, std::move(owned));
    }
};

TEST(RecordFileTest, EveryByteIsCheckedAndOlderFilesStillRead) {
    const std::string file = serialiseRecord(kGood);
    EXPECT_EQ(decodeRecord(file), kGood);
    EXPECT_EQ(decodeRecord(kGood.dump()), kGood);  // written before the header existed

    // A digit changed so the JSON stays valid: 920 coins must not read as 930.
    std::string flipped = file;
    flipped.replace(flipped.find("920"), 3, "930");
    EXPECT_EQ(decodeRecord(flipped), std::nullopt);

    const std::string payload = file.substr(file.find('\n') + 1);
    const std::string bad[] = {
        file.substr(0, file.size() - 1),                     // truncated
        file + " ",                                          // grown
        "BHREC1 " + std::to_string(payload.size()) + "\n" + payload,  // no checksum
        "BHREC1 +" + recordHeader(payload).substr(7) + payload,       // a sign in the length
        recordHeader(payload).substr(0, 7) + "0" + recordHeader(payload).substr(7) + payload,
        "BHREC1 18446744073709551616 00000000\n{}",          // length past 64 bits
        recordHeader("[1]") + "[1]",                         // verified, but not an object
        "",
    };
    for (const auto& b : bad) EXPECT_EQ(decodeRecord(b), std::nullopt) << b;
}

TEST(RecordFileTest, DeepOrHugeFilesAreDamageAndTheCopyIsRead) {
    // 100,000 deep once crashed every start, beside a good copy; a valid file past 1 MiB once
    // took half a minute to read and then pushed the good copy out.
    const std::string deep = "{\"a\":" + nested(100000) + "}";
    std::string huge = "{\"pad\":\"" + std::string(kMaxRecordBytes, 'x') + "\"}";
    const std::string justDeepEnough = "{\"a\":" + nested(15) + "}";
    for (const std::string& main : {deep, recordHeader(deep) + deep, huge, recordHeader(huge) + huge}) {
        MemoryFileSystem fs;
        fs.files[kPaths.main] = main;
        fs.files[kPaths.backup] = serialiseRecord(kGood);
        const RecordLoad load = loadRecordFile(fs, kPaths);
        EXPECT_EQ(load.from, RecordLoad::From::Backup);
        EXPECT_EQ(load.data, kGood);
        ASSERT_EQ(load.damaged.size(), 1u);

        // The next save keeps the good copy: the damaged file never becomes it.
        ASSERT_TRUE(saveRecordFile(fs, kPaths, serialiseRecord({{"coins", 1}})).ok);
        EXPECT_EQ(decodeRecord(fs.files[kPaths.backup]), kGood);
    }
    EXPECT_TRUE(decodeRecord(justDeepEnough).has_value());
    EXPECT_FALSE(decodeRecord("{\"a\":" + nested(16) + "}").has_value());
    // Brackets inside texts are not nesting.
    EXPECT_TRUE(decodeRecord("{\"a\":\"" + std::string(100, '[') + "\\\"[\"}").has_value());

    // Nor is such a record written: the last good file stays.
    StoreOn s;
    s.fs->files[kPaths.main] = serialiseRecord(kGood);
    Record& rec = s.store->open("save");
    json deepValue = json::array();
    for (int i = 0; i < 20; ++i) deepValue = json::array({deepValue});
    rec.set("deep", deepValue);
    testing::internal::CaptureStderr();
    EXPECT_TRUE(s.store->flush());
    EXPECT_NE(testing::internal::GetCapturedStderr().find("not saved"), std::string::npos);
    EXPECT_EQ(decodeRecord(s.fs->files[kPaths.main]), kGood);
}

TEST(RecordFileTest, AnUnreadableFileIsNeverWrittenOver) {
    MemoryFileSystem seed;
    seed.files[kPaths.main] = serialiseRecord(kGood);
    seed.files[kPaths.backup] = serialiseRecord(kOlder);
    seed.unreadable.insert(kPaths.main);
    testing::internal::CaptureStderr();
    {
        StoreOn s(seed);
        Record& rec = s.store->open("save");
        EXPECT_EQ(rec.data(), kOlder);  // the session goes on from the copy
        EXPECT_FALSE(rec.persistent());
        rec.set("coins", 1);
        EXPECT_TRUE(s.store->flush());
        EXPECT_EQ(s.fs->files[kPaths.main], seed.files[kPaths.main]);
        EXPECT_EQ(s.fs->files[kPaths.backup], seed.files[kPaths.backup]);
        EXPECT_FALSE(s.fs->files.contains(kPaths.damaged));
    }
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("cannot be read"), std::string::npos) << err;
    EXPECT_EQ(err.find("damaged"), std::string::npos) << err;

    // The save itself refuses too, whoever calls it.
    MemoryFileSystem fs = seed;
    EXPECT_FALSE(saveRecordFile(fs, kPaths, serialiseRecord({{"coins", 1}})).ok);
    EXPECT_EQ(fs.files[kPaths.main], seed.files[kPaths.main]);

    // Once the disk gives it again, the next start reads it.
    seed.unreadable.clear();
    StoreOn later(seed);
    EXPECT_EQ(later.store->open("save").data(), kGood);
}

TEST(RecordFileTest, ADamagedFileIsSetAsideOnceAndStaleScratchGoes) {
    MemoryFileSystem seed;
    seed.files[kPaths.main] = "{\"coins\": 9";
    seed.files[kPaths.damaged] = "an older damaged file";
    seed.files[kPaths.backup] = serialiseRecord(kGood);
    seed.folders.insert(kPaths.temp);  // a folder where the scratch file goes failed every save
    StoreOn s(seed);
    testing::internal::CaptureStderr();
    Record& rec = s.store->open("save");
    (void)testing::internal::GetCapturedStderr();
    EXPECT_EQ(rec.data(), kGood);
    EXPECT_EQ(s.fs->files[kPaths.damaged], "{\"coins\": 9");
    EXPECT_FALSE(s.fs->files.contains(kPaths.main));
    EXPECT_FALSE(s.fs->folders.contains(kPaths.temp));

    rec.set("coins", 921);
    ASSERT_TRUE(s.store->flush());
    EXPECT_EQ(decodeRecord(s.fs->files[kPaths.main]), json({{"coins", 921}, {"name", "Ada"}}));
    EXPECT_EQ(decodeRecord(s.fs->files[kPaths.backup]), kGood);

    // A scratch folder appearing mid-session is cleared by the save that meets it.
    s.fs->folders.insert(kPaths.temp);
    rec.set("coins", 922);
    EXPECT_TRUE(s.store->flush());
    EXPECT_EQ(decodeRecord(s.fs->files[kPaths.main])->at("coins"), 922);
}

TEST(RecordFileTest, AFullDiskKeepsTheLastGoodFileAndTheNextChangeRetries) {
    StoreOn s;
    Record& rec = s.store->open("save");
    rec.set("coins", 920);
    ASSERT_TRUE(s.store->flush());
    const std::string good = s.fs->files[kPaths.main];

    s.fs->diskFull = true;
    testing::internal::CaptureStderr();
    rec.set("coins", 925);
    EXPECT_FALSE(s.store->flush());
    rec.set("coins", 930);
    EXPECT_FALSE(s.store->flush());
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(s.fs->files[kPaths.main], good);
    EXPECT_FALSE(s.fs->files.contains(kPaths.temp));

    s.fs->diskFull = false;
    rec.set("coins", 931);
    EXPECT_TRUE(s.store->flush());
    EXPECT_EQ(decodeRecord(s.fs->files[kPaths.main])->at("coins"), 931);
    EXPECT_EQ(decodeRecord(s.fs->files[kPaths.backup])->at("coins"), 920);
}

}  // namespace
}  // namespace eng
