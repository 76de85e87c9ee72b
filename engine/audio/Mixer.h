#pragma once
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace engine {

class AudioClip;

/// How one voice sounds; changed while it plays.
struct VoiceSettings {
    /// Linear gain (source volume x one-shot scale; 0 when muted).
    float gain = 1;
    /// Playback speed: 2 reads the clip twice as fast (and an octave higher).
    float pitch = 1;
    /// Wraps to the start at the end instead of ending.
    bool loop = false;
};

/// Our own mixer: voices reading clips at a fractional position with linear interpolation, summed
/// into interleaved stereo float at kRate. Mix() runs on the audio thread (or is never called in the
/// silent back end, where Advance() moves voices by the frame clock); everything else runs on the
/// main thread. One mutex guards the voices, held only for a buffer's mix or a short update.
///
/// What the main thread reads (IsActive, Position) is the state at the last Publish(), once a
/// frame, so it changes only at frame boundaries; ended voices are removed there.
class Mixer {
public:
    /// Output sample frames per second.
    static constexpr int kRate = 44100;
    /// Output channels (interleaved left, right).
    static constexpr int kChannels = 2;
    /// Names one voice; 0 is never used.
    using VoiceId = std::uint32_t;

    Mixer() = default;
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    /// Starts a voice at the clip's beginning; 0 (and nothing plays) for a null or empty clip.
    VoiceId Start(std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings);
    /// Removes a voice at once.
    void Stop(VoiceId id);
    /// Changes how a voice sounds from the next buffer on.
    void Set(VoiceId id, const VoiceSettings& settings);
    /// A paused voice keeps its position and neither sounds nor advances.
    void SetPaused(VoiceId id, bool paused);

    /// Started and not stopped, nor seen ended at the last Publish (a paused voice is active).
    bool IsActive(VoiceId id) const;
    /// Active and not paused.
    bool IsPlaying(VoiceId id) const;
    /// Seconds into the clip at the last Publish (0 for unknown voices).
    float Position(VoiceId id) const;

    /// Adds every playing voice into `out` (interleaved stereo, `frames` frames) and advances
    /// them. Audio thread. Does not clip the sum.
    void Mix(float* out, int frames);
    /// Moves every playing voice on by `seconds` without output: the silent back end's clock.
    void Advance(double seconds);
    /// Main thread, once a frame: drops ended voices and publishes positions.
    void Publish();
    /// Removes every voice.
    void Clear();

    /// Gain applied to the whole mix, 0..1.
    void SetMasterVolume(float volume);
    /// The gain over the whole mix.
    float masterVolume() const;
    /// While paused the whole mix is silent and no voice advances.
    void SetPausedAll(bool paused);
    /// True while the whole mix is paused.
    bool pausedAll() const;
    /// Voices held (ended ones included until the next Publish).
    int voiceCount() const;

private:
    struct Voice {
        VoiceId id = 0;
        std::shared_ptr<const AudioClip> clip;
        VoiceSettings settings;
        bool paused = false;
        bool ended = false;
        double position = 0;       // sample frames into the clip; audio side
        double shownPosition = 0;  // sample frames at the last Publish; main-thread side
    };
    static void MixVoice(Voice& v, float* out, int frames, float master);
    static void AdvanceVoice(Voice& v, double outputFrames);
    Voice* Find(VoiceId id);
    const Voice* Find(VoiceId id) const;

    mutable std::mutex mutex_;
    std::vector<Voice> voices_;
    VoiceId nextId_ = 1;
    float master_ = 1;
    bool pausedAll_ = false;
};

}  // namespace engine
