/*
 * Ties the mixer, its output and the enabled sources together once per frame. EarlyUpdate pushes
 * settings, moves the silent clock, publishes, lets the sources react, then starts waiting plays.
 * EndOfFrame starts plays before it pushes settings, so a voice begun there also gets that frame's
 * last changes.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

AudioSystem::~AudioSystem() {
    output_.Close();
    mixer_.Clear();
}

void AudioSystem::SetBackend(AudioBackend wanted) {
    output_.Close();
    // Null is set before the device is tried, so a failed open leaves the silent back end in use.
    backend_ = AudioBackend::Null;
    if (wanted == AudioBackend::Null) return;
    if (output_.Open(mixer_)) {
        backend_ = AudioBackend::Sdl;
        return;
    }
    if (wanted == AudioBackend::Sdl)
        LogError("The audio device could not be opened ({}); sound is silent", output_.lastError());
    else
        LogWarning("No audio device ({}); sound is silent", output_.lastError());
}

AudioBackend AudioSystem::backend() {
    if (backend_ == AudioBackend::Auto) SetBackend(AudioBackend::Auto);
    return backend_;
}

void AudioSystem::Register(AudioSource* source) {
    if (std::find(sources_.begin(), sources_.end(), source) == sources_.end()) sources_.push_back(source);
}

void AudioSystem::Unregister(AudioSource* source) { std::erase(sources_, source); }

void AudioSystem::StartPendingPlays() {
    // An index stays usable if a call appends a source to the list, where an iterator could
    // dangle.
    for (size_t i = 0; i < sources_.size(); ++i) sources_[i]->StartPendingPlay();
}

void AudioSystem::PushSettings() {
    for (size_t i = 0; i < sources_.size(); ++i) sources_[i]->PushSettings(mixer_);
}

void AudioSystem::EarlyUpdate() {
    PushSettings();  // what changed between frames sounds from now on
    // Audio ignores the time scale: a frozen game still hears its sounds out.
    if (backend_ == AudioBackend::Null) mixer_.Advance(Time::unscaledDeltaTime());
    mixer_.Publish();
    for (size_t i = 0; i < sources_.size(); ++i) sources_[i]->AfterPublish();
    StartPendingPlays();  // sources enabled between frames
}

void AudioSystem::EndOfFrame() {
    StartPendingPlays();
    PushSettings();
}

}  // namespace engine
