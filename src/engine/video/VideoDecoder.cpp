/*
 * Binds the program to a video plugin loaded at run time and forwards the decoding work to it
 * through a table of function pointers. The first request from either decoder or soundtrack code
 * triggers the load, and its result, even a failed one, serves the rest of the run. An opened
 * decoder pairs that table with the plugin's state pointer and hands the state back on
 * destruction. Without a plugin, callers get null or nullopt.
 */
#include "engine/video/VideoDecoder.hpp"

#include <dlfcn.h>
#include <unistd.h>

#include <iostream>
#include <mutex>

#include "engine/video/VideoPlugin.hpp"

namespace eng {

namespace {

std::filesystem::path executableDir() {
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path() : exe.parent_path();
}

const VideoPluginApi* load() {
    // The build's own copy first, then one shipped next to the program.
    std::vector<std::filesystem::path> candidates{BOUTIQUE_VIDEO_PLUGIN};
    candidates.push_back(executableDir() / std::filesystem::path(BOUTIQUE_VIDEO_PLUGIN).filename());
    std::string why;
    for (const auto& path : candidates) {
        // RTLD_NOW resolves undefined functions here, so a missing one rejects this candidate
        // instead of failing during playback.
        void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (handle == nullptr) {
            if (const char* e = dlerror()) why = e;
            continue;
        }
        // Kept loaded for the rest of the run: decoders and their threads may use it at exit.
        using Entry = const VideoPluginApi* (*)();
        auto entry = reinterpret_cast<Entry>(dlsym(handle, "boutique_video_plugin"));
        const VideoPluginApi* api = entry != nullptr ? entry() : nullptr;
        // The version is compared before the function pointers are read, since another version may
        // lay the table out differently.
        if (api != nullptr && api->version == VideoPluginApi::kVersion && api->open && api->next && api->close &&
            api->soundtrack)
            return api;
        why = path.string() + ": not this program's video plugin";
        dlclose(handle);
    }
    std::cerr << "boutique: the video plugin cannot be loaded (" << why << "); videos will not play\n";
    return nullptr;
}

}  // namespace

const VideoPluginApi* videoPlugin() {
    static std::once_flag once;
    static const VideoPluginApi* api = nullptr;
    // Threads arriving together wait for one load. A null result is kept too, so the error prints
    // once and nothing retries.
    std::call_once(once, [] { api = load(); });
    return api;
}

VideoDecoder::VideoDecoder(const VideoPluginApi& api, void* state, const VideoInfo& info)
    : api_(&api), s_(state), info_(info) {}

VideoDecoder::~VideoDecoder() {
    if (s_ != nullptr) api_->close(s_);
}

std::unique_ptr<VideoDecoder> VideoDecoder::open(const std::filesystem::path& file, std::string& error,
                                                 const std::atomic<bool>* cancel) {
    const VideoPluginApi* api = videoPlugin();
    if (api == nullptr) {
        error = "no video decoder";
        return nullptr;
    }
    VideoInfo info;
    void* state = api->open(file, error, cancel, info);
    if (state == nullptr) return nullptr;
    // The constructor is private, out of make_unique's reach. From here the destructor owns
    // closing the state.
    return std::unique_ptr<VideoDecoder>(new VideoDecoder(*api, state, info));
}

VideoDecoder::Step VideoDecoder::next(int outW, int outH, VideoFrame& out, std::string& error) {
    return api_->next(s_, outW, outH, out, error);
}

std::optional<PcmTrack> decodeSoundtrack(const std::filesystem::path& file, const std::atomic<bool>* cancel,
                                         double maxSeconds) {
    const VideoPluginApi* api = videoPlugin();
    return api != nullptr ? api->soundtrack(file, cancel, maxSeconds) : std::nullopt;
}

std::optional<VideoInfo> probeVideo(const std::filesystem::path& file) {
    std::string error;
    auto dec = VideoDecoder::open(file, error, nullptr);
    if (!dec) return std::nullopt;
    // The info is copied into the result before `dec` closes the file's decoder.
    return dec->info();
}

}  // namespace eng
