// The kill harness: runs the real game binary on driver scripts that save records, kills it
// (SIGKILL) inside the saves, and checks after every kill that each record reads as its old or
// its new content: never absent once saved, never a mix of two saves, never set aside as damage.
//
// Kills come three ways: at each step of a save and at byte offsets of its staged write, through
// the binary's crash-point setting (engine/store/CrashPoint.hpp), and at random moments timed
// from the binary's trace of its saves. Only kills that land inside a save are counted.
//
// Then it sends SIGTERM (every fourth time SIGINT) at random moments of such runs, `--terms`
// times: each must exit by itself (128 + the signal) or finish, with every save it began done,
// and a game in the middle of a long wait must stop at once with its save written.
//
//   killharness BINARY WORKDIR [--kills N] [--seed S] [--byte-step B] [--terms T]
//
// CI runs 300 kills (byte offsets every 25); the full run is the defaults, 1,000 kills with
// byte offsets every 5: build/tests/killharness build/boutique /tmp/kills
// Exits 0 when N kills inside saves left every record whole, 1 at the first record that was not.
#include "engine/store/PosixFileSystem.hpp"
#include "engine/store/RecordFile.hpp"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

const char* const kRecords[] = {"GuestDressup", "introDressup"};
constexpr int kRecordCount = 2;

struct Options {
    fs::path binary;
    fs::path work;
    long kills = 1000;
    unsigned seed = 1;
    std::size_t byteStep = 5;
    long terms = 100;
};

// One run of the binary; true when it was killed (by itself or by us).
struct Run {
    bool killed = false;
    bool stopped = false;  // exited by itself, saying a stop signal ended it
    bool exitedBadly = false;
    std::string trace;
};

std::string readAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// A save is under way from its staged write until its folder sync has finished.
bool killedInsideASave(const std::string& trace) {
    bool inside = false;
    bool syncing = false;
    std::istringstream lines(trace);
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("+write")) inside = true;
        if (line.starts_with("+sync")) syncing = true;
        if (line.starts_with("-") && syncing) {
            inside = false;
            syncing = false;
        }
    }
    return inside;
}

class Harness {
public:
    explicit Harness(Options o) : o_(std::move(o)), random_(o_.seed) {
        fs::remove_all(o_.work);
        fs::create_directories(data());
    }

    int run() {
        // One clean save of each record first, so "absent" is a failure from then on. It also
        // times the binary's start up to its first save: random moments count from there, so
        // a slower build (the sanitizers' starts take about three times as long) still lands
        // its kills inside saves.
        long startUs = 0;
        if (once(script(1, 0, 1), {}, std::nullopt, SIGKILL, {}, &startUs).exitedBadly || !check())
            return fail("the first clean run did not save both records");
        startUs_ = startUs * 3 / 4;
        long counted = 0;
        long value = 1;
        long deterministic = 0;
        // Every step of a save (four changes for each of the two records) and byte offsets
        // of the staged write, the first record alternating so both are cut.
        const std::size_t fileSize = eng::serialiseRecord(content(1000000)).size();
        std::vector<std::string> points;
        for (int step = 0; step < 8; ++step) points.push_back("step:" + std::to_string(step));
        for (std::size_t b = 0; b < fileSize; b += o_.byteStep) points.push_back("bytes:0:" + std::to_string(b));
        for (const std::string& point : points) {
            if (counted >= o_.kills) break;
            ++value;
            const Run r = once(script(value, value % 2, 1), point, std::nullopt);
            if (r.exitedBadly) return fail("the binary failed at " + point);
            if (!check()) return fail("after a kill at " + point);
            if (r.killed) {
                ++counted;
                ++deterministic;
            }
        }
        // The rest at random moments of a longer run of saves.
        long randomKills = 0;
        long attempts = 0;
        while (counted < o_.kills) {
            if (++attempts > o_.kills * 20) return fail("too few random kills landed inside saves");
            const long first = value + 1;
            value += 30;
            std::uniform_int_distribution<long> delayUs(startUs_, startUs_ + 40000);
            const Run r = once(script(first, attempts % 2, 30), {}, delayUs(random_));
            if (r.exitedBadly) return fail("the binary failed in a random run");
            if (!check()) return fail("after a random kill");
            if (r.killed && killedInsideASave(r.trace)) {
                ++counted;
                ++randomKills;
            }
        }
        std::cout << "killharness: " << counted << " kills inside saves (" << deterministic
                  << " at set points, " << randomKills << " at random moments of "
                  << attempts << " runs, from " << startUs_ / 1000 << " ms after the start on); "
                  << "every record read old or new\n";
        return terminations(value);
    }

    // SIGTERM at random moments, now and then with SIGINT: the run must end by itself, with
    // every save it began finished, and a game that is running must exit at once.
    int terminations(long value) {
        long inside = 0;
        for (long t = 0; t < o_.terms; ++t) {
            const long first = value + 1;
            value += 30;
            std::uniform_int_distribution<int> delayUs(0, 40000);
            const int sig = t % 4 == 3 ? SIGINT : SIGTERM;
            const Run r = once(script(first, t % 2, 30), {}, delayUs(random_), sig);
            if (r.killed) return fail("a run ended by signal " + std::to_string(sig) + " died of it");
            if (!r.stopped && r.exitedBadly) return fail("a run ended by a signal exited badly");
            if (killedInsideASave(r.trace)) return fail("a run ended by a signal left a save unfinished");
            if (!check()) return fail("after a signal");
            if (r.stopped) ++inside;
        }
        // A game on screen, in the middle of a long wait.
        const fs::path scriptFile = o_.work / "game.script";
        std::ofstream(scriptFile, std::ios::trunc) << "set record introDressup bolIntro true\nstart\nwait 360000000\n";
        const auto t0 = std::chrono::steady_clock::now();
        const Run game = once({}, {}, 1500000, SIGTERM, scriptFile);
        const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        if (!game.stopped) return fail("a game waiting a hundred hours did not stop cleanly at SIGTERM");
        if (s > 20) return fail("a game took " + std::to_string(s) + " s to stop at SIGTERM");
        eng::PosixFileSystem disk;
        if (eng::loadRecordFile(disk, eng::RecordPaths::of(data(), "GuestDressup")).from == eng::RecordLoad::From::Nothing)
            return fail("a game stopped at SIGTERM left no save");
        std::cout << "killharness: " << o_.terms << " runs ended by SIGTERM/SIGINT (" << inside
                  << " stopped before their end), each exiting by itself with every save finished; a "
                  << "game in a long wait stopped in " << s << " s with its save written\n";
        return 0;
    }

private:
    fs::path data() const { return o_.work / "data"; }

    static nlohmann::json content(long v) {
        // Two copies of the value: a mix of two saves would show them apart.
        return {{"pair", {{"a", v}, {"pad", std::string(1500, 'p')}, {"b", v}}}};
    }

    // `count` saves of each record with values from `first` up, `order` picking which record
    // goes first.
    std::string script(long first, long order, int count) const {
        std::string s;
        for (int k = 0; k < count; ++k)
            for (int i = 0; i < kRecordCount; ++i) {
                const char* name = kRecords[(i + order) % kRecordCount];
                s += std::string("set record ") + name + " pair " +
                     content(first + k)["pair"].dump() + "\n";
            }
        return s;
    }

    // `startUs`, when given, receives the time from the start to the first save's trace.
    Run once(const std::string& text, const std::string& crashPoint, std::optional<long> killAfterUs,
             int sig = SIGKILL, fs::path scriptFile = {}, long* startUs = nullptr) {
        if (scriptFile.empty()) {
            scriptFile = o_.work / "run.script";
            std::ofstream(scriptFile, std::ios::trunc) << text;
        }
        const fs::path traceFile = o_.work / "trace";
        fs::remove(traceFile);
        const auto forked = std::chrono::steady_clock::now();
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::setenv("SDL_VIDEODRIVER", "dummy", 1);
            ::setenv("SDL_AUDIODRIVER", "dummy", 1);
            ::setenv("BOUTIQUE_RECORD_TRACE", traceFile.c_str(), 1);
            if (!crashPoint.empty()) ::setenv("BOUTIQUE_CRASH_POINT", crashPoint.c_str(), 1);
            const std::string bin = o_.binary.string();
            const std::string scriptArg = scriptFile.string();
            const std::string dataArg = data().string();
            ::execl(bin.c_str(), bin.c_str(), "--headless", "--script", scriptArg.c_str(),
                    "--data-dir", dataArg.c_str(), static_cast<char*>(nullptr));
            std::_Exit(127);
        }
        if (killAfterUs) {
            // A stop signal counts from the first save on: before the binary has set up its
            // handler, a signal ends any process.
            if (sig != SIGKILL)
                for (int i = 0; i < 400 && !fs::exists(traceFile); ++i)
                    std::this_thread::sleep_for(std::chrono::milliseconds(5));
            std::this_thread::sleep_for(std::chrono::microseconds(*killAfterUs));
            ::kill(pid, sig);
        }
        int status = 0;
        if (startUs != nullptr) {
            *startUs = 0;
            while (::waitpid(pid, &status, WNOHANG) == 0) {
                if (*startUs == 0 && fs::exists(traceFile))
                    *startUs = std::chrono::duration_cast<std::chrono::microseconds>(
                                   std::chrono::steady_clock::now() - forked).count();
                std::this_thread::sleep_for(std::chrono::microseconds(200));
            }
        } else {
            ::waitpid(pid, &status, 0);
        }
        Run r;
        r.killed = WIFSIGNALED(status);
        r.stopped = WIFEXITED(status) && WEXITSTATUS(status) == 128 + sig && sig != SIGKILL;
        r.exitedBadly = !r.killed && !(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        r.trace = readAll(traceFile);
        return r;
    }

    // Each record present, whole, and no older than at the last check.
    bool check() {
        eng::PosixFileSystem disk;
        for (int i = 0; i < kRecordCount; ++i) {
            const auto paths = eng::RecordPaths::of(data(), kRecords[i]);
            const eng::RecordLoad load = eng::loadRecordFile(disk, paths);
            if (load.from == eng::RecordLoad::From::Nothing || !load.damaged.empty() ||
                !load.unreadable.empty() || fs::exists(paths.damaged)) {
                problem_ = std::string(kRecords[i]) + " absent or damaged";
                return false;
            }
            const auto& pair = load.data.value("pair", nlohmann::json::object());
            const long a = pair.value("a", -1L);
            const long b = pair.value("b", -2L);
            if (a != b || a < last_[i]) {
                problem_ = std::string(kRecords[i]) + " reads " + pair.dump() + ", last " +
                           std::to_string(last_[i]);
                return false;
            }
            last_[i] = a;
        }
        return true;
    }

    int fail(const std::string& what) const {
        std::cerr << "killharness: " << what << ": " << problem_ << "\n";
        return 1;
    }

    Options o_;
    std::mt19937 random_;
    long startUs_ = 0;  // three quarters of the binary's start, up to its first save
    long last_[kRecordCount] = {0, 0};
    std::string problem_;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: killharness BINARY WORKDIR [--kills N] [--seed S] [--byte-step B] [--terms T]\n";
        return 2;
    }
    Options o;
    o.binary = argv[1];
    o.work = argv[2];
    for (int i = 3; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        if (flag == "--kills") o.kills = std::atol(argv[i + 1]);
        else if (flag == "--seed") o.seed = static_cast<unsigned>(std::atol(argv[i + 1]));
        else if (flag == "--terms") o.terms = std::atol(argv[i + 1]);
        else if (flag == "--byte-step") o.byteStep = static_cast<std::size_t>(std::max(1L, std::atol(argv[i + 1])));
    }
    return Harness(o).run();
}
