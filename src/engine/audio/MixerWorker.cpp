/*
 * Runs the worker thread's loop, which opens the sound device once and then decodes queued sounds
 * one at a time. The mutex guards the shared queues and state, and is released during the slow
 * work, so whoever asks for a sound never waits for a decode. Results go back under the lock.
 */
#include "engine/audio/MixerWorker.hpp"

#include <SDL_mixer.h>

#include <iostream>

#include "engine/audio/MixerApi.hpp"

namespace eng {

const MixerApi* openMixerDevice(MixerSoundService::ApiLoader loader, MixerDeviceFormat& deviceFormat,
                                int firstChannels) {
    const MixerApi* api = loader();
    if (api == nullptr) return nullptr;  // the loader said why
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        std::cerr << "sound: no audio (" << SDL_GetError() << "); the game plays silently\n";
        return nullptr;
    }
    // Missing Ogg support is not fatal: the device still opens and WAV files still play.
    if ((api->init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0)
        std::cerr << "sound: no Ogg Vorbis decoder (" << SDL_GetError() << "); only WAV sounds will play\n";
    if (api->openAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        std::cerr << "sound: cannot open the audio device (" << SDL_GetError() << "); the game plays silently\n";
        api->quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    api->queryFormat(&deviceFormat.frequency, &deviceFormat.format, &deviceFormat.channels);
    deviceFormat.mixerChannels = api->allocateChannels(firstChannels);
    return api;
}

Mix_Chunk* decodeSound(const MixerApi& api, const std::filesystem::path& file) {
    // The 1 makes SDL_mixer close the stream itself, whether or not decoding succeeds.
    return api.loadWavRw(SDL_RWFromFile(file.c_str(), "rb"), 1);
}

void MixerWorker::run(const std::stop_token& stop) {
    std::unique_lock lock(mutex);
    for (;;) {
        wake.wait(lock, stop, [&] { return hasWork(); });
        if (stop.stop_requested()) return;
        // Covers the unlocked stretch, when the popped item is in neither queue.
        busy = true;
        if (device == Device::Unknown) {
            lock.unlock();
            MixerDeviceFormat got;
            const MixerApi* opened = openMixerDevice(loader, got, firstChannels);
            lock.lock();
            api = opened;
            deviceFormat = got;
            device = opened != nullptr ? Device::Open : Device::Refused;
            // hasWork() stays false once refused, so these entries would never be taken.
            if (opened == nullptr) decodes.clear();
        } else {
            auto [name, file] = std::move(decodes.front());
            decodes.pop_front();
            lock.unlock();
            Decoded out{std::move(name), MixChunkPtr(decodeSound(*api, file)), {}};
            // SDL keeps its error text per thread, so it is read here.
            if (!out.chunk) out.error = file.string() + ": " + SDL_GetError();
            lock.lock();
            decoded.push_back(std::move(out));
        }
        busy = false;
        news.store(true, std::memory_order_release);
        idle.notify_all();
    }
}

}  // namespace eng
