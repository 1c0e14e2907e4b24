/*
 * Binds SDL_mixer's functions at run time into one table, which is handed out only when it is
 * whole. The first call to mixerApi() opens the library and looks up its symbols; later calls give
 * back the same pointer, or the same null, without another attempt.
 */
#include "engine/audio/MixerApi.hpp"

#include <iostream>
#include <mutex>

#include "engine/core/SharedLibrary.hpp"

namespace eng {

const MixerApi* mixerApi() {
    static std::once_flag once;
    static MixerApi api{};
    static const MixerApi* loaded = nullptr;
    std::call_once(once, [] {
        void* lib = openFirstLibrary({"libSDL2_mixer-2.0.so.0", "libSDL2_mixer.so"});
        // The chain stops at the first symbol that does not bind, so a table with gaps is never
        // published through loaded.
        if (lib != nullptr && bindSymbol(lib, "Mix_Init", api.init) && bindSymbol(lib, "Mix_Quit", api.quit) &&
            bindSymbol(lib, "Mix_OpenAudio", api.openAudio) && bindSymbol(lib, "Mix_CloseAudio", api.closeAudio) &&
            bindSymbol(lib, "Mix_QuerySpec", api.queryFormat) &&
            bindSymbol(lib, "Mix_AllocateChannels", api.allocateChannels) &&
            bindSymbol(lib, "Mix_ChannelFinished", api.channelFinished) &&
            bindSymbol(lib, "Mix_HaltChannel", api.haltChannel) && bindSymbol(lib, "Mix_LoadWAV_RW", api.loadWavRw) &&
            bindSymbol(lib, "Mix_QuickLoad_RAW", api.quickLoadRaw) && bindSymbol(lib, "Mix_FreeChunk", api.freeChunk) &&
            bindSymbol(lib, "Mix_Volume", api.volume) && bindSymbol(lib, "Mix_SetPanning", api.setPanning) &&
            bindSymbol(lib, "Mix_PlayChannelTimed", api.playChannelTimed))
            loaded = &api;
        else
            std::cerr << "sound: SDL_mixer cannot be loaded; the game plays silently\n";
    });
    return loaded;
}

}  // namespace eng
