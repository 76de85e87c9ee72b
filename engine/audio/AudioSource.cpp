/*
 * Plays one main clip and any number of one-shots as mixer voices, of which it keeps only the ids;
 * a main_ of 0 means no main voice. OnEnable binds system_ and OnDisable clears it, so a null
 * system_ marks a disabled source. PushSettings hands the current public settings to running
 * voices, and AfterPublish forgets the voices that have ended.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
constexpr float kMinPitch = 0.1f;
constexpr float kMaxPitch = 3.0f;

float Finite(float v, float fallback) { return std::isfinite(v) ? v : fallback; }
}  // namespace

// Copies the settings alone: voices, a pending play and the system binding stay with each source.
void AudioSource::CopySettings(const AudioSource& o) {
    clip = o.clip;
    loop = o.loop;
    volume = o.volume;
    mute = o.mute;
    pitch = o.pitch;
    playOnAwake = o.playOnAwake;
}

// Volume is clamped to 0..1 but scale only from below, so volume 0.5 with scale 3 gives gain 1.5.
// A NaN volume or scale gives silence and a NaN pitch gives 1, so no such value reaches the mixer.
VoiceSettings AudioSource::SettingsFor(float scale, bool looping) const {
    VoiceSettings s;
    s.gain = mute ? 0.0f : math::Clamp01(Finite(volume, 0)) * std::max(Finite(scale, 0), 0.0f);
    s.pitch = std::clamp(Finite(pitch, 1), kMinPitch, kMaxPitch);
    s.loop = looping;
    return s;
}

bool AudioSource::RefuseWhenDisabled(const char* what) const {
    if (system_) return false;
    LogWarning("{}: the audio source on '{}' is disabled", what, gameObject() ? gameObject()->name : "?");
    return true;
}

void AudioSource::Play() {
    if (RefuseWhenDisabled("Play")) return;
    // Cancels a waiting play-on-awake, which would otherwise restart the clip.
    pendingPlay_ = false;
    system_->backend();  // the first sound picks the back end
    Mixer& m = system_->mixer();
    m.Stop(main_);
    main_ = 0;
    // Remembered so that PushSettings can tell when clip is later replaced.
    mainClip_ = clip;
    // Play also ends an earlier Pause for the one-shots still held.
    for (const auto& s : oneShots_) m.SetPaused(s.id, false);
    if (clip) main_ = m.Start(clip, SettingsFor(1, loop));
    if (main_) system_->soundStarted.Raise(*this, *clip, false);
}

void AudioSource::Stop() {
    // Cleared even when disabled, so a Stop before the first start cancels play-on-awake.
    pendingPlay_ = false;
    if (!system_) return;
    Mixer& m = system_->mixer();
    m.Stop(main_);
    main_ = 0;
    mainClip_.reset();
    for (const auto& s : oneShots_) m.Stop(s.id);
    oneShots_.clear();
}

void AudioSource::Pause() {
    if (!system_) return;
    Mixer& m = system_->mixer();
    m.SetPaused(main_, true);
    for (const auto& s : oneShots_) m.SetPaused(s.id, true);
}

void AudioSource::UnPause() {
    if (!system_) return;
    Mixer& m = system_->mixer();
    m.SetPaused(main_, false);
    for (const auto& s : oneShots_) m.SetPaused(s.id, false);
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale) {
    if (!oneShot) {
        LogError("PlayOneShot on '{}' was called without a clip", gameObject() ? gameObject()->name : "?");
        return;
    }
    if (RefuseWhenDisabled("PlayOneShot")) return;
    system_->backend();
    if (Mixer::VoiceId id = system_->mixer().Start(oneShot, SettingsFor(volumeScale, false))) {
        // The scale is kept because PushSettings works out the gain again from the current volume.
        oneShots_.push_back({id, volumeScale});
        system_->soundStarted.Raise(*this, *oneShot, true);
    }
}

bool AudioSource::isPlaying() const {
    if (!system_) return false;
    const Mixer& m = system_->mixer();
    if (m.IsPlaying(main_)) return true;
    return std::any_of(oneShots_.begin(), oneShots_.end(), [&](const OneShot& s) { return m.IsPlaying(s.id); });
}

float AudioSource::time() const { return system_ ? system_->mixer().Position(main_) : 0.0f; }

GameObject* AudioSource::PlayClipAtPoint(std::shared_ptr<AudioClip> clip, Vector3 position, float volume) {
    if (!clip) {
        Log::Error("PlayClipAtPoint was called without a clip");
        return nullptr;
    }
    if (!Engine::current()) return nullptr;
    GameObject* go = GameObject::Create("One shot audio");
    go->transform()->SetPosition(position);
    auto* source = go->AddComponent<AudioSource>();
    source->clip = std::move(clip);
    source->volume = volume;
    source->destroyWhenDone_ = true;
    // Clip and volume must be set first, as Play reads them. If no voice starts, AfterPublish
    // finds nothing playing and destroys the object.
    source->Play();
    return go;
}

void AudioSource::OnEnable() {
    Engine* e = Engine::current();
    if (!e) return;
    system_ = &e->GetSystem<AudioSystem>();
    system_->Register(this);
    // Only marks the play; StartPendingPlay starts it, so a clip assigned after enabling still
    // counts.
    pendingPlay_ = playOnAwake;
}

void AudioSource::OnDisable() {
    // Must come before system_ is cleared, because Stop reaches the mixer through it and would
    // leave the voices running.
    Stop();
    if (system_) system_->Unregister(this);
    system_ = nullptr;
}

void AudioSource::StartPendingPlay() {
    if (!pendingPlay_) return;
    pendingPlay_ = false;
    if (playOnAwake && clip) Play();
}

void AudioSource::AfterPublish() {
    if (!system_) return;
    const Mixer& m = system_->mixer();
    if (main_ && !m.IsActive(main_)) {
        main_ = 0;
        mainClip_.reset();
    }
    std::erase_if(oneShots_, [&](const OneShot& s) { return !m.IsActive(s.id); });
    // destroyRequested_ keeps a later pass from asking for the destruction again.
    if (destroyWhenDone_ && !destroyRequested_ && main_ == 0 && oneShots_.empty()) {
        destroyRequested_ = true;
        Destroy(gameObject());
    }
}

// A replaced clip is stopped but the new one does not start until Play is called. Unlike the main
// voice, one-shots carry on after the change.
void AudioSource::PushSettings(Mixer& m) {
    if (main_ && clip != mainClip_) {  // the clip was replaced or cleared: the old one falls silent
        m.Stop(main_);
        main_ = 0;
        mainClip_.reset();
    }
    if (main_) m.Set(main_, SettingsFor(1, loop));
    for (const auto& s : oneShots_) m.Set(s.id, SettingsFor(s.scale, false));
}

}  // namespace engine
