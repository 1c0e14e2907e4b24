#include "engine/app/App.hpp"

#include <SDL.h>

#include <cstdio>
#include <iostream>
#include <system_error>

#include <unistd.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace eng {

namespace {
std::filesystem::path defaultDataDir() {
    // SDL's preference folder is where a phone build keeps its data as well.
    char* pref = SDL_GetPrefPath("BoutiqueHall", "boutique");
    // Without a preference folder the data lands under the working directory, so a start from
    // elsewhere finds other records.
    if (pref == nullptr) return std::filesystem::current_path() / "boutique-data";
    std::filesystem::path p(pref);
    SDL_free(pref);
    return p;
}
}  // namespace

int runApp(int argc, const char* const* argv, const RootFactory& root, const AppPaths& paths) {
#if defined(__GLIBC__)
    // Pictures are rasterised on worker threads and freed on the main one; with an arena a
    // thread, each worker's arena keeps what it once held and the process grows by that
    // much per worker. One arena lets the main thread's frees serve the next pictures.
    mallopt(M_ARENA_MAX, 1);
#endif
    const std::string program = argc > 0 ? std::filesystem::path(argv[0]).filename().string() : "boutique";
    const auto parsed = parseOptions(argc, argv);
    if (const auto* err = std::get_if<OptionsError>(&parsed)) {
        std::fprintf(stderr, "%s: %s\n%s", program.c_str(), err->message.c_str(),
                     usageText(program).c_str());
        return 2;
    }
    const Options& options = std::get<Options>(parsed);
    if (options.help) {
        std::fputs(usageText(program).c_str(), stdout);
        return 0;
    }
    if (options.version) {
        std::printf("Boutique Hall %s\n", BOUTIQUE_VERSION);
        return 0;
    }
    if (options.headless) {
        std::filesystem::path dataDir;
        bool temporary = false;
        if (options.dataDir) {
            dataDir = *options.dataDir;
        } else {
            // A headless run without a folder never touches the player's own records.
            dataDir = std::filesystem::temp_directory_path() /
                      ("boutique-headless-" + std::to_string(::getpid()));
            temporary = true;
        }
        std::error_code ec;
        std::filesystem::create_directories(dataDir, ec);
        const int code = runHeadless(options, root, paths, dataDir);
        if (temporary) std::filesystem::remove_all(dataDir, ec);
        return code;
    }
    const auto dataDir = options.dataDir ? *options.dataDir : defaultDataDir();
    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
    return runWindow(options, root, paths, dataDir);
}

}  // namespace eng
