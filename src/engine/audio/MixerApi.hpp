#pragma once
// SDL_mixer, loaded when the sound device is first opened rather than with the program: it
// brings some twenty libraries (its decoders, a synthesiser, sound servers' clients) whose
// loading and constructors would otherwise come before the first frame.
#include <SDL_mixer.h>

namespace eng {

struct MixerApi {
    decltype(&Mix_Init) init;
    decltype(&Mix_Quit) quit;
    decltype(&Mix_OpenAudio) openAudio;
    decltype(&Mix_CloseAudio) closeAudio;
    decltype(&Mix_QuerySpec) queryFormat;
    decltype(&Mix_AllocateChannels) allocateChannels;
    decltype(&Mix_ChannelFinished) channelFinished;
    decltype(&Mix_HaltChannel) haltChannel;
    decltype(&Mix_LoadWAV_RW) loadWavRw;
    decltype(&Mix_QuickLoad_RAW) quickLoadRaw;
    decltype(&Mix_FreeChunk) freeChunk;
    decltype(&Mix_Volume) volume;
    decltype(&Mix_SetPanning) setPanning;
    decltype(&Mix_PlayChannelTimed) playChannelTimed;
};

// Loaded once (any thread); null when SDL_mixer cannot be loaded (said once on standard
// error): the game then plays silently.
[[nodiscard]] const MixerApi* mixerApi();

}  // namespace eng
