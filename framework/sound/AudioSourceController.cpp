/*
 * Copies the stored sound switch to the audio source on the same object at each enable; a switch
 * changed while the object stays enabled is not picked up here until the next one.
 */
#include "framework/sound/AudioSourceController.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/Schema.h"
#include "framework/state/SettingsState.h"

void AudioSourceController::OnEnable() {
    auto* source = GetComponent<engine::AudioSource>();
    if (!source) {
        engine::Log::Warning("No AudioSource found on " + gameObject()->name + ". Please attach one if needed.");
        return;
    }
    const bool on = Velmora::Core::SettingsState::SoundState();
    source->volume = on ? 1.0f : 0.0f;
    source->mute = !on;
}

void AudioSourceController::Describe(engine::Schema<AudioSourceController>& s) { s.Base<engine::Behaviour>(); }
