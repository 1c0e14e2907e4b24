/*
 * Opens named records from one folder, keeps them in memory and hands changed ones to a writer
 * thread. open() fills records_ through load(), which also reports bad files; peek() reads the
 * disk the same way but keeps nothing in records_. endOfFrame() turns changed records into bytes
 * on the calling thread, so the writer gets finished strings and not the live JSON. flush() does
 * the same and then waits for the writer.
 */
#include "engine/store/RecordStore.hpp"

#include "engine/store/CrashPoint.hpp"

#include <exception>
#include <iostream>

namespace eng {

namespace {

// The longest suffix, ".json.damaged", has 13 characters, so a full-length name gives 141.
constexpr std::size_t kMaxNameLength = 128;  // leaves room for the suffixes within NAME_MAX

bool nameChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           c == '_' || c == '-' || c == '.';
}

// Quoted and escaped, so a refused name full of control bytes still prints as one line.
std::string printable(std::string_view text) {
    // Without the `replace` handler dump() would throw on bytes that are not valid UTF-8, which a
    // refused name may hold.
    return nlohmann::json(std::string(text)).dump(-1, ' ', true,
                                                  nlohmann::json::error_handler_t::replace);
}

}  // namespace

// writer_ starts its thread here with a reference to *fs_, so fs_ must be built first.
RecordStore::RecordStore(std::filesystem::path dataDir, std::unique_ptr<FileSystem> fs)
    : dataDir_(std::move(dataDir)),
      fs_(fs ? std::move(fs) : diskFromEnvironment()),
      writer_(*fs_) {}

// The writer's own destructor saves only what is already queued, so changes still in records_ have
// to be handed over here.
RecordStore::~RecordStore() { flush(); }

// ".." fails on its leading dot and "a/b" on its slash, while "a..b" passes as a plain file name.
bool RecordStore::validName(std::string_view name) {
    if (name.empty() || name.size() > kMaxNameLength || name.front() == '.') return false;
    for (const char c : name)
        if (!nameChar(c)) return false;
    return true;
}

Record& RecordStore::open(const std::string& name) {
    if (const auto it = records_.find(name); it != records_.end()) return it->second;
    if (!validName(name)) {
        std::cerr << ("record store: refused the record name " + printable(name) +
                      " (letters, digits, '_', '-', '.', not leading '.'); it is kept in memory "
                      "only\n");
        // Storing the refused record too means later calls find it above and the message is not
        // repeated.
        return records_.try_emplace(name, name, nlohmann::json::object(), false).first->second;
    }
    const RecordPaths paths = RecordPaths::of(dataDir_, name);
    RecordLoad loaded = load(name);
    try {
        // The record is not yet in records_, so no save of it can be using the scratch file being
        // removed.
        tidyRecordFiles(*fs_, paths, loaded);
    } catch (const std::exception& e) {
        // Tidying is a courtesy; the record itself is already in memory.
        std::cerr << ("record store: could not tidy " + paths.main.string() + ": " + e.what() +
                      "\n");
    }
    // Saving would replace a file that may be good but that the disk would not give this
    // time; the next start tries again.
    const bool persistent = !loaded.mainUnreadable(paths);
    if (!persistent)
        std::cerr << ("record store: " + paths.main.string() +
                      " cannot be read; this session keeps its changes in memory only\n");
    return records_.try_emplace(name, name, std::move(loaded.data), persistent).first->second;
}

std::optional<nlohmann::json> RecordStore::peek(const std::string& name) {
    if (!validName(name)) return std::nullopt;
    RecordLoad loaded = load(name);
    if (loaded.from == RecordLoad::From::Nothing) return std::nullopt;
    return std::move(loaded.data);
}

RecordLoad RecordStore::load(const std::string& name) {
    RecordLoad loaded = loadRecordFile(*fs_, RecordPaths::of(dataDir_, name));
    for (const auto& file : loaded.damaged) {
        // The set is shared with the loop below and lasts as long as the store, so repeated peek()
        // calls name a bad file once.
        if (!reportedDamage_.insert(file).second) continue;
        const char* fallback = loaded.from == RecordLoad::From::Backup
                                   ? "reading the previous copy"
                                   : "the record starts empty";
        std::cerr << ("record store: " + file.string() + " is damaged; " + fallback + "\n");
    }
    for (const auto& file : loaded.unreadable) {
        if (!reportedDamage_.insert(file).second) continue;
        std::cerr << ("record store: " + file.string() + " cannot be read (left as it is)\n");
    }
    return loaded;
}

void RecordStore::endOfFrame() {
    for (auto& [name, record] : records_) {
        if (!record.dirty()) continue;
        // Cleared before the checks, so a record they refuse is reported once per change and not
        // on every frame.
        record.markSaved();
        if (!record.persistent()) continue;
        if (!record.data().is_object()) {
            // Saving would replace good data on disk with something no load accepts.
            std::cerr << ("record store: record " + printable(name) +
                          " no longer holds a key/value object; not saved\n");
            continue;
        }
        // Size 0 leaves only the depth to check, which must pass before the recursive writer in
        // serialiseRecord() runs.
        if (const auto why = recordOverCaps(record.data(), 0)) {
            std::cerr << ("record store: record " + printable(name) + " is " + *why +
                          "; not saved\n");
            continue;
        }
        std::string bytes = serialiseRecord(record.data());
        if (const auto why = recordOverCaps(record.data(), bytes.size())) {
            std::cerr << ("record store: record " + printable(name) + " is " + *why +
                          "; not saved\n");
            continue;
        }
        writer_.submit(RecordPaths::of(dataDir_, name), std::move(bytes));
    }
}

// The result covers saves that reached the writer; a record endOfFrame() refused does not make it
// false.
bool RecordStore::flush() {
    endOfFrame();
    return writer_.waitIdle();
}

}  // namespace eng
