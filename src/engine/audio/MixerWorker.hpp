#pragma once
// What a window's sound service leaves to a thread of its own: loading SDL_mixer, opening the
// device and decoding sounds, none of which the frames should wait for.
#include <SDL.h>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <mutex>
#include <stop_token>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/audio/MixerSoundService.hpp"

struct Mix_Chunk;

namespace eng {

struct MixerApi;

struct MixerDeviceFormat {
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    int mixerChannels = 0;
};

// Loads the library and opens the device on the calling thread, with `firstChannels` mixer
// channels; null, and why on stderr, when it cannot.
[[nodiscard]] const MixerApi* openMixerDevice(MixerSoundService::ApiLoader loader, MixerDeviceFormat& deviceFormat,
                                              int firstChannels);
// Decodes a sound file to the open device's format; null (SDL_GetError says why) when it cannot.
[[nodiscard]] Mix_Chunk* decodeSound(const MixerApi& api, const std::filesystem::path& file);

// Opens the device when asked, then decodes sounds in the order they are asked for. Everything
// it makes waits under the lock until the service's update() takes it on the main thread.
struct MixerWorker {
    enum class Device { Unknown, Open, Refused };
    struct Decoded {
        std::string name;
        MixChunkPtr chunk;
        std::string error;
    };

    MixerWorker(MixerSoundService::ApiLoader load, int channels) : loader(load), firstChannels(channels) {}

    // Whether there is something the worker can do now.
    [[nodiscard]] bool hasWork() const {
        return (openAsked && device == Device::Unknown) || (device == Device::Open && !decodes.empty());
    }
    void start() {
        thread = std::jthread([this](const std::stop_token& stop) { run(stop); });
    }
    void run(const std::stop_token& stop);

    MixerSoundService::ApiLoader loader;
    int firstChannels;
    std::mutex mutex;
    std::condition_variable_any wake;
    std::condition_variable idle;
    bool openAsked = false;
    bool busy = false;
    std::deque<std::pair<std::string, std::filesystem::path>> decodes;
    Device device = Device::Unknown;
    bool deviceTaken = false;
    const MixerApi* api = nullptr;
    MixerDeviceFormat deviceFormat;
    std::vector<Decoded> decoded;
    // Something was made since update() last looked: saves it the lock in most frames.
    std::atomic<bool> news{false};
    // Last: it is stopped and joined before the rest goes.
    std::jthread thread;
};

}  // namespace eng
