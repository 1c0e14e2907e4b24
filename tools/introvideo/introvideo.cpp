// Makes the game's opening video from our own SVG scenes and a synthesised tune.
//   introvideo OUT.mp4                         the intro: 800 x 480, 25 fps, 10 s, with sound
//   introvideo --clip OUT.mp4 W H SECONDS [--silent | --sound-only]
//                                              a short clip of the same scene, for tests
// The output is the same for the same input, and appears only once it is complete.
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>

extern "C" {
#include <libavutil/log.h>
}

#include "Encoder.hpp"
#include "Raster.hpp"
#include "Scene.hpp"
#include "Tune.hpp"

namespace fs = std::filesystem;
using namespace introvideo;

namespace {

int usage() {
    std::cerr << "usage: introvideo OUT.mp4\n"
                 "       introvideo --clip OUT.mp4 W H SECONDS [--silent | --sound-only]\n";
    return 2;
}

bool make(const fs::path& out, const EncoderSettings& cfg, double seconds) {
    fs::path part = out;
    part += ".part";
    std::error_code ec;
    fs::create_directories(out.parent_path().empty() ? fs::path(".") : out.parent_path(), ec);
    {
        auto enc = Encoder::create(part, cfg);
        if (!enc) return false;
        if (cfg.sound) {
            const Tune tune = composeTune(seconds);
            if (!enc->addSound(tune.left, tune.right)) return false;
        }
        if (cfg.video) {
            const int frames = static_cast<int>(std::lround(seconds * cfg.fps));
            for (int i = 0; i < frames; ++i) {
                const double t = static_cast<double>(i) / cfg.fps;
                const auto picture = rasterise(sceneAt(t, seconds, cfg.width, cfg.height), cfg.width, cfg.height);
                if (!picture || !enc->addPicture(*picture)) return false;
            }
        }
        if (!enc->finish()) return false;
    }
    fs::rename(part, out, ec);
    if (ec) {
        std::cerr << "introvideo: cannot write " << out.string() << ": " << ec.message() << '\n';
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    av_log_set_level(AV_LOG_ERROR);
    if (argc == 2 && std::string(argv[1]).rfind("--", 0) != 0) {
        EncoderSettings cfg;
        return make(argv[1], cfg, 10.0) ? 0 : 1;
    }
    if ((argc == 6 || argc == 7) && std::string(argv[1]) == "--clip") {
        EncoderSettings cfg;
        cfg.width = std::atoi(argv[3]);
        cfg.height = std::atoi(argv[4]);
        const double seconds = std::atof(argv[5]);
        if (cfg.width < 16 || cfg.height < 16 || cfg.width % 2 != 0 || cfg.height % 2 != 0 ||
            !(seconds > 0 && seconds <= 60))
            return usage();
        if (argc == 7) {
            const std::string opt = argv[6];
            if (opt == "--silent")
                cfg.sound = false;
            else if (opt == "--sound-only")
                cfg.video = false;
            else
                return usage();
        }
        return make(argv[2], cfg, seconds) ? 0 : 1;
    }
    return usage();
}
