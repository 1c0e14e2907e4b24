// Record bytes into loadRecordFile, then every typed read of the save record; each input also
// goes in behind a header that verifies, so the fuzzer reaches the JSON past the checksum.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "../support/MemoryFileSystem.hpp"
#include "engine/store/Record.hpp"
#include "engine/store/RecordFile.hpp"
#include "game/reusables/SaveRead.hpp"

namespace {

const eng::RecordPaths kPaths = eng::RecordPaths::of("/data", "GuestDressup");
// Tried on every input, so reads of keys the record lacks are exercised too.
const char* const kKeys[] = {"lifes", "levelStation", "upgradeStation", "blockS", "punctaj",
                             "_timpLifeSec", "_timpLifeMin", "_arrTimpTel", "arrValElem",
                             "arrValElem2", "xp", "level", "day", "_timpLife"};

// The values are thrown away: what counts is that no read crashes, whatever type lies under the
// key.
void readEverything(const eng::Record& rec) {
    const auto readKey = [&](std::string_view key) {
        (void)game::readInt(rec, key);
        (void)game::readReal(rec, key);
        (void)game::readBool(rec, key);
        (void)game::readText(rec, key);
        (void)game::readIntList(rec, key);
        // Indexes 0 to 2 run past the end of short lists, and {i, 1} goes a level deeper into
        // entries that may not be lists.
        for (std::size_t i = 0; i < 3; ++i) {
            (void)game::readIntAt(rec, key, {i});
            (void)game::readRealAt(rec, key, {i});
            (void)game::readIntAt(rec, key, {i, 1});
        }
        (void)game::readBoolAt(rec, key, {0});
        (void)game::readTextAt(rec, key, {0, 0});
    };
    for (const char* key : kKeys) readKey(key);
    // Keys the fuzzer made up, so each typed read meets whatever kind of value it puts there.
    for (const auto& [key, value] : rec.data().items()) readKey(key);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    for (const std::string& file : {std::string(bytes), eng::recordHeader(bytes) + std::string(bytes)}) {
        // A fresh file system for each pass, so nothing the first file left can serve the second.
        testsupport::MemoryFileSystem fs;
        fs.files[kPaths.main] = file;
        const eng::RecordLoad load = eng::loadRecordFile(fs, kPaths);
        // A load that found nothing must not carry data.
        if (load.from == eng::RecordLoad::From::Nothing && !load.data.empty()) std::abort();
        const eng::Record rec("GuestDressup", load.data);
        readEverything(rec);
        // What loads must save and load back as itself.
        if (load.from != eng::RecordLoad::From::Nothing) {
            // A mismatch would mean that saving a loaded record changes it or makes it unreadable.
            const auto again = eng::decodeRecord(eng::serialiseRecord(load.data));
            if (!again || *again != load.data) std::abort();
        }
    }
    return 0;
}
