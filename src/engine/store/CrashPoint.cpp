/*
 * Picks from the environment either the plain disk or a wrapper that forwards to it while
 * counting, tracing and, at a chosen point, ending the process. Each changing call runs change(),
 * then the real operation, then done(), so the kill check and first trace line come before the
 * disk is touched and the result line after. Reads and existence checks pass straight through
 * uncounted. Writes advance two counters, the one for all changes and their own.
 */
#include "engine/store/CrashPoint.hpp"

#include "engine/store/PosixFileSystem.hpp"

#include <charconv>
#include <csignal>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include <fcntl.h>
#include <unistd.h>

namespace eng {

namespace {

struct Plan {
    std::optional<long> step;        // kill before this change
    std::optional<long> writeIndex;  // cut this staged write short...
    std::size_t bytes = 0;           // ...after this many bytes
    int traceFd = -1;
};

// Takes a whole non-negative decimal number only: "12" gives 12, while "", "-1", "3x" or a value
// too big for long give nothing, which leaves the setting off.
std::optional<long> number(std::string_view text) {
    long value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc{} || end != text.data() + text.size() || value < 0) return std::nullopt;
    return value;
}

Plan planFromEnvironment() {
    Plan plan;
    if (const char* point = std::getenv("BOUTIQUE_CRASH_POINT")) {
        const std::string_view p = point;
        if (p.starts_with("step:")) {
            plan.step = number(p.substr(5));
        } else if (p.starts_with("bytes:")) {
            // "bytes:2:10" gives writeIndex 2 and bytes 10: the third write stops after 10 bytes.
            const std::string_view rest = p.substr(6);
            const std::size_t colon = rest.find(':');
            if (colon != std::string_view::npos) {
                plan.writeIndex = number(rest.substr(0, colon));
                // Both numbers must parse; a bad byte count takes the write index back, or that
                // write would be cut at 0 bytes.
                if (const auto b = number(rest.substr(colon + 1))) plan.bytes = static_cast<std::size_t>(*b);
                else plan.writeIndex.reset();
            }
        }
    }
    if (const char* trace = std::getenv("BOUTIQUE_RECORD_TRACE"))
        plan.traceFd = ::open(trace, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    return plan;
}

[[noreturn]] void killSelf() {
    ::kill(::getpid(), SIGKILL);
    std::_Exit(137);  // not reached
}

class CrashPointFileSystem final : public FileSystem {
public:
    explicit CrashPointFileSystem(Plan plan) : plan_(plan) {}
    ~CrashPointFileSystem() override {
        if (plan_.traceFd >= 0) ::close(plan_.traceFd);
    }
    CrashPointFileSystem(const CrashPointFileSystem&) = delete;
    CrashPointFileSystem& operator=(const CrashPointFileSystem&) = delete;

    bool writeDurable(const std::filesystem::path& file, std::string_view bytes) override {
        change("write", file);
        const long index = writes_++;
        // The short content goes through the real writeDurable(), so it is synced before the kill;
        // a count beyond the content's size is clamped, and the whole content is written.
        if (plan_.writeIndex && *plan_.writeIndex == index) {
            (void)real_.writeDurable(file, bytes.substr(0, std::min(plan_.bytes, bytes.size())));
            killSelf();
        }
        return done(real_.writeDurable(file, bytes));
    }
    std::optional<std::string> read(const std::filesystem::path& file) override { return real_.read(file); }
    FileRead readCapped(const std::filesystem::path& file, std::size_t maxBytes) override {
        return real_.readCapped(file, maxBytes);
    }
    bool exists(const std::filesystem::path& file) override { return real_.exists(file); }
    bool rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
        change("rename", from);
        return done(real_.rename(from, to));
    }
    bool remove(const std::filesystem::path& file) override {
        change("remove", file);
        return done(real_.remove(file));
    }
    bool syncDir(const std::filesystem::path& dir) override {
        change("sync", dir);
        return done(real_.syncDir(dir));
    }
    bool makeDirs(const std::filesystem::path& dir) override {
        change("mkdir", dir);
        return done(real_.makeDirs(dir));
    }

private:
    void change(std::string_view op, const std::filesystem::path& file) {
        // Compared before counting, so "step:2" lets changes 0 and 1 through and dies ahead of the
        // third, which leaves no line in the trace.
        if (plan_.step && *plan_.step == steps_) killSelf();
        ++steps_;
        // Appended piece by piece: GCC 12 warns falsely (-Wrestrict) on "literal" + string.
        std::string line;
        line.append("+").append(op).append(" ").append(file.string()).append("\n");
        trace(line);
    }
    bool done(bool ok) {
        trace(ok ? "-ok\n" : "-failed\n");
        return ok;
    }
    void trace(const std::string& line) const {
        if (plan_.traceFd >= 0) (void)!::write(plan_.traceFd, line.data(), line.size());
    }

    Plan plan_;
    long steps_ = 0;  // the record writer is the only thread that changes the disk
    long writes_ = 0;
    PosixFileSystem real_;
};

}  // namespace

std::unique_ptr<FileSystem> diskFromEnvironment() {
    Plan plan = planFromEnvironment();
    if (!plan.step && !plan.writeIndex && plan.traceFd < 0) return std::make_unique<PosixFileSystem>();
    // Copying the plan copies only the descriptor's number; the wrapper's destructor is the one
    // place that closes it.
    return std::make_unique<CrashPointFileSystem>(plan);
}

}  // namespace eng
