// Renders every sound of the game into OUTDIR as WAV files. Deterministic: the same bytes on
// every run, so the build can treat the sounds like any other generated source.
//   soundgen OUTDIR [NAME...]   NAMEs, when given, are the files the build expects.
#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>
#include <vector>

#include "Checks.hpp"
#include "Sound.hpp"
#include "Wave.hpp"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: soundgen OUTDIR [NAME...]\n";
        return 2;
    }
    const std::filesystem::path outDir = argv[1];
    const std::vector<std::string> expected(argv + 2, argv + argc);

    std::vector<soundgen::Sound> sounds = soundgen::effects();
    sounds.push_back(soundgen::music());

    std::vector<std::string> problems = soundgen::problemsAcross(sounds, expected);
    for (const auto& s : sounds) {
        auto more = soundgen::problemsWith(s);
        problems.insert(problems.end(), more.begin(), more.end());
    }
    if (!problems.empty()) {
        for (const auto& p : problems) std::cerr << "soundgen: " << p << "\n";
        std::cerr << "soundgen: " << problems.size() << " problems; no sounds written\n";
        return 1;
    }

    std::error_code ec;
    std::filesystem::create_directories(outDir, ec);
    if (ec) {
        std::cerr << "soundgen: cannot create " << outDir.string() << ": " << ec.message() << "\n";
        return 1;
    }
    for (const auto& s : sounds) {
        if (auto err = soundgen::writeWav(outDir / (s.name + ".wav"), s.wave); !err.empty()) {
            std::cerr << "soundgen: " << err << "\n";
            return 1;
        }
    }
    std::cout << "soundgen: " << sounds.size() << " sounds in " << outDir.string() << "\n";
    return 0;
}
