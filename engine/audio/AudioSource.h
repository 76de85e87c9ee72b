#pragma once
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {

class AudioSystem;
class GameObject;

/// Plays a clip, plus any number of overlapping one-shots, through the engine's mixer.
/// Settings are plain fields: changes reach the sound at the end of the frame, or at the start of
/// the next one when made between frames (Play and PlayOneShot use them at once). isPlaying and time change only between frames. Audio runs on
/// unscaled time. Disabling or destroying the source stops everything it plays.
class AudioSource : public Behaviour {
public:
    AudioSource() = default;
    /// Copies settings only; the copy plays nothing.
    AudioSource(const AudioSource& o) : Behaviour(o) { CopySettings(o); }
    /// Takes the settings of `o`; what this source plays is left alone.
    AudioSource& operator=(const AudioSource& o) {
        Behaviour::operator=(o);
        CopySettings(o);
        return *this;
    }

    /// The clip Play() plays. Assigning another clip (or none) silences the one playing.
    std::shared_ptr<AudioClip> clip;
    /// Play() wraps around at the clip's end (one-shots never loop).
    bool loop = false;
    /// 0..1 (clamped when applied).
    float volume = 1;
    /// Plays on silently (time goes on).
    bool mute = false;
    /// Playback speed and height, 0.1..3 (clamped when applied); 2 plays in half the time.
    float pitch = 1;
    /// Plays the clip each time the source is enabled, at the end of that frame (so that fields
    /// set right after creation, or switched off by another component's Awake, are seen).
    bool playOnAwake = true;

    /// Plays `clip` from the start (the previous play of it stops; one-shots go on). Refused with
    /// a warning while the source is disabled; nothing plays without a clip.
    void Play();
    /// Stops the clip and every one-shot.
    void Stop();
    /// Holds the clip and the one-shots where they are; isPlaying reads false meanwhile.
    void Pause();
    /// Goes on from where Pause() held them.
    void UnPause();
    /// Plays `oneShot` once on top of whatever the source plays, at volume x volumeScale.
    /// A null clip logs an error.
    void PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale = 1.0f);

    /// True while the clip or a one-shot plays (not while paused); false from the frame after a
    /// non-looping clip ends.
    bool isPlaying() const;
    /// Seconds into the clip (0 when it is not playing); held while paused.
    float time() const;

    /// Plays `clip` once at `position` on a new object "One shot audio", which destroys itself
    /// when the clip ends. Returns that object (null without a clip or an engine).
    static GameObject* PlayClipAtPoint(std::shared_ptr<AudioClip> clip, Vector3 position, float volume = 1.0f);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AudioSystem;
    struct OneShot {
        Mixer::VoiceId id;
        float scale;
    };
    void CopySettings(const AudioSource& o);
    VoiceSettings SettingsFor(float scale, bool looping) const;
    bool RefuseWhenDisabled(const char* what) const;
    // Called by the audio system.
    void StartPendingPlay();
    void AfterPublish();
    void PushSettings(Mixer& mixer);

    // The system of the engine this source is enabled in; set between OnEnable and OnDisable,
    // and the system outlives every enabled source.
    AudioSystem* system_ = nullptr;
    Mixer::VoiceId main_ = 0;
    std::shared_ptr<AudioClip> mainClip_;  // the clip main_ reads
    std::vector<OneShot> oneShots_;
    bool pendingPlay_ = false;
    bool destroyWhenDone_ = false;
    bool destroyRequested_ = false;
};

}  // namespace engine
