#pragma once
#include <atomic>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

/// A sound decoded once into memory: 32-bit float samples at the mixer's rate, mono or stereo,
/// interleaved. A plain WAV file is only measured when loaded and decoded the first time its
/// samples are wanted (the mixer asks when the clip starts, on the main thread), so a screen that
/// loads many clips pays only for those it plays. Immutable once decoded, so the audio thread reads
/// it without a lock.
class AudioClip {
public:
    /// Display name; the file name without its extension for loaded clips.
    std::string name;

    /// Loads a .wav (SDL's loader, deferred for plain PCM and float files) or .ogg (SDL_mixer's
    /// decoder, which needs the audio device open) file. A missing, unreadable, empty or unsupported
    /// file gives one logged error and null; a file damaged past its header gives its error when
    /// decoded, and then plays as silence.
    static std::shared_ptr<AudioClip> Load(const std::filesystem::path& file);
    /// Makes a clip from interleaved samples (1 or 2 channels) at `frequency` Hz, resampled to
    /// the mixer's rate when it differs. Bad arguments give one logged error and null.
    static std::shared_ptr<AudioClip> Create(std::string name, std::vector<float> interleaved, int channels,
                                             int frequency);

    /// Seconds of sound.
    float length() const { return frequency_ > 0 ? static_cast<float>(samples()) / frequency_ : 0.0f; }
    /// Sample frames (samples per channel). Before a deferred decode, the count the file's header
    /// gives at the mixer's rate; exact once decoded.
    int samples() const { return frames_.load(std::memory_order_acquire); }
    /// Channels of the stored data: 1 or 2.
    int channels() const { return channels_; }
    /// Sample frames per second of the stored data (always the mixer's rate).
    int frequency() const { return frequency_; }
    /// Interleaved samples, -1..1; decodes a deferred clip first (once, on whichever thread asks).
    const std::vector<float>& data() const;
    /// True once the samples are in memory.
    bool decoded() const { return decoded_.load(std::memory_order_acquire); }

private:
    AudioClip() = default;
    void Decode() const;
    void SetData(std::vector<float> samples);

    mutable std::vector<float> data_;
    mutable std::once_flag decodeOnce_;
    mutable std::atomic<int> frames_{0};
    mutable std::atomic<bool> decoded_{false};
    std::filesystem::path deferredFile_;  // the WAV file still to decode
    int channels_ = 0;
    int frequency_ = 0;
};

}  // namespace engine
