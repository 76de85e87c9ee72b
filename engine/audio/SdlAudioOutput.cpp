#include "engine/audio/SdlAudioOutput.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/audio/Mixer.h"

namespace engine {

namespace {
// SDL_mixer's post-mix hook: the stream arrives silent (we play nothing through SDL_mixer itself).
void SDLCALL PostMix(void* user, Uint8* stream, int bytes) {
    auto* out = reinterpret_cast<float*>(stream);
    const int frames = bytes / static_cast<int>(sizeof(float) * Mixer::kChannels);
    static_cast<Mixer*>(user)->Mix(out, frames);
    for (int i = 0; i < frames * Mixer::kChannels; ++i) out[i] = out[i] > 1 ? 1 : (out[i] < -1 ? -1 : out[i]);
}
}  // namespace

bool SdlAudioOutput::Open(Mixer& mixer) {
    Close();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error_ = SDL_GetError();
        return false;
    }
    // No format changes allowed: SDL converts to the hardware, so clips decoded in the mixer's
    // format stay valid whatever device opens.
    if (Mix_OpenAudioDevice(Mixer::kRate, AUDIO_F32SYS, Mixer::kChannels, kBufferFrames, nullptr, 0) != 0) {
        error_ = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_SetPostMix(&PostMix, &mixer);
    open_ = true;
    error_.clear();
    return true;
}

void SdlAudioOutput::Close() {
    if (!open_) return;
    open_ = false;
    Mix_SetPostMix(nullptr, nullptr);  // takes SDL's audio lock: the hook is not running after this
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace engine
