/*
 * Each call looks up the current engine's mixer afresh, so no state is kept here. Without an
 * engine the setters do nothing and the getters answer with defaults: volume 1 and not paused.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"

namespace engine {

namespace {
Mixer* CurrentMixer() {
    Engine* e = Engine::current();
    return e ? &e->GetSystem<AudioSystem>().mixer() : nullptr;
}
}  // namespace

float AudioListener::volume() {
    Mixer* m = CurrentMixer();
    return m ? m->masterVolume() : 1.0f;
}

void AudioListener::SetVolume(float volume) {
    if (Mixer* m = CurrentMixer()) m->SetMasterVolume(volume);
}

bool AudioListener::pause() {
    Mixer* m = CurrentMixer();
    return m && m->pausedAll();
}

void AudioListener::SetPause(bool paused) {
    if (Mixer* m = CurrentMixer()) m->SetPausedAll(paused);
}

}  // namespace engine
