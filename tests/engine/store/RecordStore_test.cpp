/*
 * Exercises records and their store against real temporary folders, from single values up to saves
 * cut off half-way. Several tests hand the store a file system that wraps the real one and obeys a
 * plan which the test keeps a pointer to, so a test can stop the disk, hold a write or list the
 * staged writes. The plan has no lock: set it up before the store exists, and look at it only
 * after flush() has returned. Reopening the folder with a second store is how the tests show that
 * content reached the disk.
 */
#include "engine/store/PosixFileSystem.hpp"
#include "engine/store/RecordFile.hpp"
#include "engine/store/RecordStore.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace eng {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// A fresh folder per test, gone afterwards.
class TempDir {
public:
    // mkdtemp overwrites the X's in place, so it needs a mutable string, and pattern holds the
    // real folder name afterwards. If it fails, the throw keeps the destructor from running, so
    // remove_all never gets an empty path.
    TempDir() {
        std::string pattern = (fs::temp_directory_path() / "record_store_XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
    }
    // Two copies would both delete the same folder.
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    // The error_code overload keeps a failed cleanup from throwing out of a destructor. Declare
    // the TempDir before any store that uses it: locals die in reverse order, so the store's last
    // save comes before the folder goes.
    ~TempDir() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    [[nodiscard]] const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

// The stream is a temporary, so it is flushed and closed by the end of the statement and the next
// line can already read the file.
void writeFile(const fs::path& file, const std::string& bytes) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// A missing file gives nullopt and an empty one gives "", a difference the damage cases compare
// directly.
std::optional<std::string> readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The object a file holds, or nothing when it is missing or would not load.
std::optional<json> readObject(const fs::path& file) {
    const auto text = readFile(file);
    if (!text) return std::nullopt;
    // decodeRecord takes bare JSON as well as text with a header, so this reads both seeded files
    // and files the store wrote.
    return decodeRecord(*text);
}

// The search resumes one character after each hit, so overlapping matches count too: "aa" occurs
// twice in "aaa".
int countOf(const std::string& text, const std::string& word) {
    int n = 0;
    for (auto at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) ++n;
    return n;
}

// ---------------------------------------------------------------------------------------------
// A disk that stops part-way through a save: at mutating step `stopAt` it tears the write it
// was doing (half the bytes, as a power cut would) and from then on refuses everything.

struct CrashInjected : std::runtime_error {
    CrashInjected() : std::runtime_error("crash injected") {}
};

// How a refused call looks to the store: an exception out of the file system, or a plain false.
// Both have to end as a failed flush().
enum class StopMode { Throw, Fail };

// Shared by pointer because the store takes ownership of the file system, while the test still
// needs to steer and inspect it.
struct FaultPlan {
    // Counts from zero over mutating calls: with 2, two calls go through and the third is the
    // stop. Empty means the disk never stops.
    std::optional<int> stopAt;
    StopMode mode = StopMode::Throw;
    // Calls let through so far. It no longer moves once the stop is reached.
    int steps = 0;
    bool stopped = false;
    std::vector<std::string> tempWrites;  // file names of every staged write that went through
    // When set, the first staged write waits here until the test lets it go.
    std::optional<std::promise<void>> entered;
    // Must hold a valid future whenever `entered` is set, since the held write waits on it.
    std::shared_future<void> release;
};

// Forwards to the real file system, so what a stopped save leaves behind is really on disk for the
// next store to find.
class FaultyFileSystem final : public FileSystem {
public:
    explicit FaultyFileSystem(std::shared_ptr<FaultPlan> plan) : plan_(std::move(plan)) {}

    bool writeDurable(const fs::path& file, std::string_view bytes) override {
        // Clearing the promise makes this a one-time gate; a second set_value on it would throw.
        // The wait comes before the step is counted, so a held write has not touched the disk yet.
        if (plan_->entered) {
            plan_->entered->set_value();
            plan_->entered.reset();
            plan_->release.wait();
        }
        // False comes back only in Fail mode after the stop; in Throw mode step() has already
        // thrown.
        if (!step()) return false;
        // Getting here with `stopped` set means this very call tripped it, so the write is torn:
        // 11 bytes leave 5 in the file.
        if (plan_->stopped) {
            (void)real_.writeDurable(file, bytes.substr(0, bytes.size() / 2));
            return stop();
        }
        // Noted before the real write runs, so an entry means the plan let the write pass,
        // whatever the disk then answers.
        plan_->tempWrites.push_back(file.filename().string());
        return real_.writeDurable(file, bytes);
    }
    // Reads and existence checks are not steps: they keep working on a stopped disk and do not
    // shift the step numbers.
    std::optional<std::string> read(const fs::path& file) override { return real_.read(file); }
    bool exists(const fs::path& file) override { return real_.exists(file); }
    // step() has to run first because it may set `stopped`. Unlike a write, a rename has no
    // half-done form here: at the stop it is not carried out at all. The same holds for the three
    // calls below.
    bool rename(const fs::path& from, const fs::path& to) override {
        return step() && (plan_->stopped ? stop() : real_.rename(from, to));
    }
    bool remove(const fs::path& file) override {
        return step() && (plan_->stopped ? stop() : real_.remove(file));
    }
    bool syncDir(const fs::path& dir) override {
        return step() && (plan_->stopped ? stop() : real_.syncDir(dir));
    }
    bool makeDirs(const fs::path& dir) override {
        return step() && (plan_->stopped ? stop() : real_.makeDirs(dir));
    }

private:
    // False once stopped; marks the stop when this is step `stopAt`, which the caller then
    // carries out (a torn write) before giving up.
    bool step() {
        if (plan_->stopped) return stop();
        // Compared before counting, so a stopAt of 0 hits the first mutating call.
        if (plan_->stopAt && plan_->steps == *plan_->stopAt) {
            plan_->stopped = true;
            return true;
        }
        ++plan_->steps;
        return true;
    }
    // Returns false when it returns at all, so callers can pass its result on as their own
    // failure.
    bool stop() {
        if (plan_->mode == StopMode::Throw) throw CrashInjected();
        return false;
    }

    std::shared_ptr<FaultPlan> plan_;
    PosixFileSystem real_;
};

std::unique_ptr<FileSystem> faulty(const std::shared_ptr<FaultPlan>& plan) {
    return std::make_unique<FaultyFileSystem>(plan);
}

// ---------------------------------------------------------------------------------------------

TEST(RecordTest, AbsentKeyIsNeverAFalsyValue) {
    // Each of these reads as "nothing" in a careless store; every one must stay a real value.
    const std::vector<std::pair<std::string, json>> falsy = {
        {"zero", 0},          {"zero_fraction", 0.0}, {"false", false},
        {"empty_text", ""},   {"null", nullptr},      {"empty_list", json::array()},
        {"empty_object", json::object()},
    };
    TempDir dir;
    {
        // This store is gone before the second one opens, so the values checked below come from
        // the file.
        RecordStore store(dir.path());
        Record& rec = store.open("falsy");
        EXPECT_EQ(rec.get("missing"), nullptr);
        EXPECT_FALSE(rec.has("missing"));
        for (const auto& [key, value] : falsy) rec.set(key, value);
        EXPECT_TRUE(store.flush());
    }
    RecordStore store(dir.path());
    Record& rec = store.open("falsy");
    for (const auto& [key, value] : falsy) {
        const json* stored = rec.get(key);
        ASSERT_NE(stored, nullptr) << key;
        // Compared as text because json equality takes 0 and 0.0 as equal numbers, while their
        // dumps differ.
        EXPECT_EQ(stored->dump(), value.dump()) << key;  // 0 stays 0, not false or 0.0
    }
    EXPECT_EQ(rec.get("missing"), nullptr);

    // Removing a key that holds 0 is a real change; code that tested the value instead of the
    // key's presence would miss it.
    rec.erase("zero");
    EXPECT_FALSE(rec.has("zero"));
    EXPECT_TRUE(rec.dirty());
}

TEST(RecordTest, OnlyRealChangesMarkTheRecordDirty) {
    Record rec("memory");
    rec.set("a", 1);
    ASSERT_TRUE(rec.dirty());

    TempDir dir;
    // With no stop set, the plan serves purely as a log of staged writes.
    auto plan = std::make_shared<FaultPlan>();
    RecordStore store(dir.path(), faulty(plan));
    Record& a = store.open("a");
    (void)store.open("untouched");
    a.set("coins", 5);
    ASSERT_TRUE(store.flush());
    EXPECT_FALSE(a.dirty());
    a.set("coins", 5);   // same value
    a.erase("absent");   // nothing to erase
    ASSERT_TRUE(store.flush());
    // One entry for two flushes: the second had nothing to write, and the record that was opened
    // but not changed was not staged either.
    EXPECT_EQ(plan->tempWrites, std::vector<std::string>{"a.json.tmp"});
    EXPECT_FALSE(fs::exists(dir.path() / "untouched.json"));
}

TEST(RecordStoreTest, RoundTripsEveryValueKindThroughTheDisk) {
    TempDir dir;
    const fs::path data = dir.path() / "new" / "folder";  // created on the first save
    // "big" is 2^53 + 1, which a double cannot hold: it would come back as 9007199254740992.
    const json content = {
        {"int", 42},
        {"negative", -7},
        {"big", 9007199254740993LL},
        {"fraction", 0.1},
        {"flag", true},
        {"text", "Ünïcødé ✓ \"quoted\"\n"},
        {"lists", json::array({json::array({1, "a"}), json::array({true, 2.5}), json::array()})},
        {"nested", {{"inner", {{"deep", 1}}}}},
    };
    {
        RecordStore store(data);
        Record& rec = store.open("save");
        for (const auto& [key, value] : content.items()) rec.set(key, value);
        // In-place edits through the mutable view are saved too.
        rec.mutableData()["lists"][0].push_back(3);
        ASSERT_TRUE(store.flush());
        EXPECT_FALSE(rec.dirty());
    }
    json expected = content;
    expected["lists"][0].push_back(3);

    EXPECT_EQ(readObject(data / "save.json"), expected);
    RecordStore store(data);
    // Peeked before the record is opened, so the answer has to come from the file.
    EXPECT_EQ(store.peek("save"), expected);
    EXPECT_EQ(store.peek("never-saved"), std::nullopt);
    const Record& rec = store.open("save");
    EXPECT_EQ(rec.data(), expected);
    // The equality above cannot catch a lost integer: json compares an integer with a float as
    // doubles, where 9007199254740993 rounds to the same value.
    EXPECT_TRUE(rec.get("big")->is_number_integer());
    EXPECT_EQ(&store.open("save"), &rec);  // loaded once, then the same record
}

// ---------------------------------------------------------------------------------------------
// A save stopped at every step in turn, then a fresh start: the record must read as the old
// or the new content, and never as empty when a good copy existed.

struct CrashCase {
    // Becomes part of the test's name, so keep to letters, digits and underscores.
    const char* label;
    std::optional<std::string> main;    // file content before the save
    std::optional<std::string> backup;
    // The main file's content when that is readable, otherwise the backup's: "main_and_backup"
    // expects "old", not "older".
    std::optional<json> old;            // what a load gives before the save, if anything
};

class RecordInterruptedSaveTest : public testing::TestWithParam<std::tuple<CrashCase, StopMode>> {};

TEST_P(RecordInterruptedSaveTest, LeavesOldOrNewContentReadable) {
    const auto& [c, mode] = GetParam();
    const json newContent = {{"v", "new"}};
    bool completed = false;
    // Each round uses a fresh folder and stops one step later, until a save finishes before its
    // stop. The limit of 20 ends the loop if that does not happen, and the check after it then
    // fails.
    for (int k = 0; k < 20 && !completed; ++k) {
        SCOPED_TRACE("stopped at step " + std::to_string(k));
        TempDir dir;
        const fs::path data = dir.path() / "data";
        if (c.main) writeFile(data / "save.json", *c.main);
        if (c.backup) writeFile(data / "save.json.bak", *c.backup);

        auto plan = std::make_shared<FaultPlan>();
        plan->stopAt = k;
        plan->mode = mode;
        {
            testing::internal::CaptureStderr();
            RecordStore store(data, faulty(plan));
            // The plan is already active here, so changes that opening makes on disk count as
            // steps, and a stop among them must neither escape as an exception nor alter the data.
            Record& rec = store.open("save");
            EXPECT_EQ(rec.data(), c.old.value_or(json::object()));
            rec.set("v", "new");
            const bool saved = store.flush();
            completed = !plan->stopped;
            // Wherever the stop fell, flush() must admit the failure, and it must not report one
            // when every step went through.
            EXPECT_EQ(saved, completed);
            const std::string err = testing::internal::GetCapturedStderr();
            if (!completed) {
                EXPECT_EQ(countOf(err, "could not save"), 1) << err;
            }
        }

        // Uses the ordinary file system on the same folder, standing in for a restart after the
        // cut.
        RecordStore after(data);
        const json reread = after.open("save").data();
        if (c.old) {
            // Both are right, depending on whether the stop came before or after the new file took
            // the main name.
            EXPECT_TRUE(reread == *c.old || reread == newContent) << reread;
        } else {
            EXPECT_TRUE(reread == json::object() || reread == newContent) << reread;
        }
        if (completed) {
            EXPECT_EQ(reread, newContent);
        }

        // Saving again from whatever the stop left must land, keeping a good previous copy.
        after.open("save").set("v", "newer");
        ASSERT_TRUE(after.flush());
        EXPECT_EQ(readObject(data / "save.json"), json({{"v", "newer"}}));
        if (c.old) {
            const auto backup = readObject(data / "save.json.bak");
            ASSERT_TRUE(backup.has_value());
            // If the stopped save had already replaced the main file, the copy now holds that
            // content; otherwise it holds the old one. "older" is not accepted, since that would
            // mean a better copy was lost.
            EXPECT_TRUE(*backup == *c.old || *backup == newContent) << *backup;
        }
    }
    EXPECT_TRUE(completed) << "the save never got past the injected stops";
}

// The seeds are bare JSON without a header, so these cases also cover saving over files in the
// older format.
const std::string kOld = R"({"v": "old"})";
const std::string kOlder = R"({"v": "older"})";
const json kOldJson = {{"v", "old"}};

INSTANTIATE_TEST_SUITE_P(
    EveryStep, RecordInterruptedSaveTest,
    testing::Combine(
        testing::Values(CrashCase{"first_save_new_folder", std::nullopt, std::nullopt, std::nullopt},
                        CrashCase{"main_only", kOld, std::nullopt, kOldJson},
                        CrashCase{"main_and_backup", kOld, kOlder, kOldJson},
                        CrashCase{"damaged_main", "{\"v\": \"ol", kOld, kOldJson},
                        CrashCase{"backup_only", std::nullopt, kOld, kOldJson}),
        testing::Values(StopMode::Throw, StopMode::Fail)),
    [](const auto& test) {
        // Gives names such as "main_only_throws". They must be unique, and the five cases times
        // two modes make ten.
        return std::string(std::get<0>(test.param).label) +
               (std::get<1>(test.param) == StopMode::Throw ? "_throws" : "_fails");
    });

// ---------------------------------------------------------------------------------------------

struct DamageCase {
    const char* label;
    std::optional<std::string> main;
    std::optional<std::string> backup;
    json expected;
    // Damage reports expected, not bad files present: a garbage backup beside a good main file
    // counts 0, because the main file is enough.
    int damagedFiles;
};

TEST(RecordStoreTest, DamagedFilesFallBackAndTheNextSaveKeepsAGoodCopy) {
    const std::string good = R"({"coins": 12, "name": "Ada"})";
    const json goodJson = {{"coins", 12}, {"name", "Ada"}};
    const std::vector<DamageCase> cases = {
        {"garbage main", "\x01\x02not json", good, goodJson, 1},
        {"truncated main", R"({"coins": 1)", good, goodJson, 1},
        {"empty main", "", good, goodJson, 1},
        {"main not an object", "[1, 2, 3]", good, goodJson, 1},
        {"main missing", std::nullopt, good, goodJson, 0},
        {"backup damaged, main fine", good, "garbage", goodJson, 0},
        {"both damaged", "garbage", "\"just a text\"", json::object(), 2},
        {"main damaged, no backup", "{{", std::nullopt, json::object(), 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        TempDir dir;
        const fs::path mainFile = dir.path() / "save.json";
        const fs::path backupFile = dir.path() / "save.json.bak";
        if (c.main) writeFile(mainFile, *c.main);
        if (c.backup) writeFile(backupFile, *c.backup);

        RecordStore store(dir.path());
        testing::internal::CaptureStderr();
        // Peeking comes first, while the damaged file is still in place, and shares the capture
        // with open(), so a report from each would be counted twice.
        const auto peeked = store.peek("save");
        Record& rec = store.open("save");
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(rec.data(), c.expected);
        EXPECT_EQ(peeked.value_or(json::object()), c.expected);
        EXPECT_EQ(countOf(err, "damaged"), c.damagedFiles) << err;  // said once, not per read

        // The first damaged file is set aside, the other left: nothing good is ever moved.
        const fs::path damagedFile = dir.path() / "save.json.damaged";
        if (c.damagedFiles > 0) {  // in every such case the main file is among the damaged
            EXPECT_EQ(readFile(damagedFile), c.main);
            EXPECT_FALSE(fs::exists(mainFile));
        } else {
            EXPECT_FALSE(fs::exists(damagedFile));
            EXPECT_EQ(readFile(mainFile), c.main);
        }
        // Loading leaves the backup byte for byte as it was, even when it is garbage; only a save
        // may replace it.
        EXPECT_EQ(readFile(backupFile), c.backup);

        rec.set("after", true);
        ASSERT_TRUE(store.flush());
        json saved = c.expected;
        saved["after"] = true;
        EXPECT_EQ(readObject(mainFile), saved);
        // When nothing good was loaded there is no earlier content to keep, so the backup is not
        // checked.
        if (c.expected != json::object()) {
            EXPECT_EQ(readObject(backupFile), c.expected);
        }
        EXPECT_EQ(RecordStore(dir.path()).open("save").data(), saved);
    }
}

TEST(RecordStoreTest, NamesThatCouldLeaveTheFolderAreRefused) {
    struct NameCase {
        std::string name;
        bool valid;
    };
    // 128 and 129 characters sit on either side of the length limit. The name with a NUL is given
    // its length, as otherwise it would end at the NUL and become the valid "nul".
    const std::vector<NameCase> cases = {
        {"save", true},          {"player_1", true},       {"a-b.c", true},
        {"A9", true},            {"x.", true},             {"a..b", true},
        {std::string(128, 'n'), true},
        {"", false},             {".hidden", false},       {".", false},
        {"..", false},           {"../x", false},          {"/", false},
        {"a/b", false},          {"/tmp/abs", false},      {"a\\b", false},
        {"sp ace", false},       {"na\xc3\xafve", false},  {"line\nbreak", false},
        {std::string("nul\0x", 5), false},                 {std::string(129, 'n'), false},
    };
    TempDir dir;
    // Two levels below the test folder, so a file written through "../x" would still be inside it
    // and show up in the scan at the end.
    const fs::path data = dir.path() / "data" / "deep";
    RecordStore store(data);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.name));
        EXPECT_EQ(RecordStore::validName(c.name), c.valid);
        if (c.valid) continue;

        testing::internal::CaptureStderr();
        Record& rec = store.open(c.name);
        Record& again = store.open(c.name);
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(&rec, &again);
        EXPECT_FALSE(rec.persistent());
        // A single line for both opens, also for the name containing a line break: printing that
        // name raw would make it two.
        EXPECT_EQ(countOf(err, "\n"), 1) << err;
        rec.set("kept", "in memory");
        // A record that is not persistent does not make the flush fail, though nothing is written
        // for it.
        EXPECT_TRUE(store.flush());
        EXPECT_EQ(again.get("kept")->get<std::string>(), "in memory");
        // Peeking does not show the in-memory record, even though it holds data by now.
        EXPECT_EQ(store.peek(c.name), std::nullopt);
    }
    EXPECT_TRUE(store.open("save").persistent());
    // Nothing was written anywhere under the test folder, inside the data folder or out of it.
    for (const auto& entry : fs::recursive_directory_iterator(dir.path()))
        EXPECT_FALSE(entry.is_regular_file()) << entry.path();
}

// ---------------------------------------------------------------------------------------------

TEST(RecordStoreTest, WriterThreadSavesAfterTheFrameAndAtExit) {
    TempDir dir;
    {
        RecordStore store(dir.path());
        store.open("flushed").set("score", 100);
        store.endOfFrame();
        // Clean here means handed over for saving, not yet on disk, so the file is read only after
        // the flush.
        EXPECT_FALSE(store.open("flushed").dirty());
        ASSERT_TRUE(store.flush());
        EXPECT_EQ(readObject(dir.path() / "flushed.json"), json({{"score", 100}}));

        store.open("at_exit").set("level", 3);  // no frame end, no flush: the destructor saves
    }
    EXPECT_EQ(readObject(dir.path() / "at_exit.json"), json({{"level", 3}}));
}

TEST(RecordStoreTest, SavesQueuedBehindASlowWriteCollapseToTheNewest) {
    TempDir dir;
    auto plan = std::make_shared<FaultPlan>();
    std::promise<void> release;
    plan->release = release.get_future().share();
    // The future is taken before the store exists, because the writer sets and then destroys the
    // promise during the first write.
    std::future<void> entered = plan->entered.emplace().get_future();

    RecordStore store(dir.path(), faulty(plan));
    Record& rec = store.open("save");
    rec.set("v", 1);
    store.endOfFrame();
    // Without this wait, v = 1 could still be queued when the later values arrive and be replaced
    // by them, leaving one write instead of two.
    entered.wait();  // the writer is now inside the first save; frames go on without it
    for (int v = 2; v <= 4; ++v) {
        rec.set("v", v);
        store.endOfFrame();
    }
    // Has to come before the flush, which would otherwise wait on a write that is itself waiting
    // for this.
    release.set_value();
    ASSERT_TRUE(store.flush());
    // The first entry is the held write of v = 1, the second is v = 4; 2 and 3 were replaced while
    // they waited.
    EXPECT_EQ(plan->tempWrites, (std::vector<std::string>{"save.json.tmp", "save.json.tmp"}));
    EXPECT_EQ(readObject(dir.path() / "save.json"), json({{"v", 4}}));
}

TEST(RecordStoreTest, AFailingDiskIsReportedOnceAndTheDataStaysInMemory) {
    TempDir dir;
    auto plan = std::make_shared<FaultPlan>();
    // Refuses from the first mutating call on, so none of the three saves can get through.
    plan->stopAt = 0;
    plan->mode = StopMode::Fail;
    testing::internal::CaptureStderr();
    {
        RecordStore store(dir.path(), faulty(plan));
        Record& rec = store.open("save");
        for (int v = 1; v <= 3; ++v) {
            rec.set("v", v);
            EXPECT_FALSE(store.flush());
        }
        EXPECT_EQ(rec.get("v")->get<int>(), 3);
        // A failed save is not tried again until the record changes, so true here does not mean
        // that the file is up to date.
        EXPECT_TRUE(store.flush());  // nothing left to save
    }
    // Collected after the store is gone, so a second report from its destructor would be counted
    // too.
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(countOf(err, "could not save"), 1) << err;
}

}  // namespace
}  // namespace eng
