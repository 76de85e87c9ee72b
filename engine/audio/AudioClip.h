#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine {

/// A sound decoded once into memory: 32-bit float samples at the mixer's rate, mono or stereo,
/// interleaved. Immutable after creation, so the audio thread reads it without a lock.
class AudioClip {
public:
    /// Display name; the file name without its extension for loaded clips.
    std::string name;

    /// Decodes a .wav (SDL's loader) or .ogg (SDL_mixer's decoder, which needs the audio device
    /// open) file. A missing, unreadable, empty or unsupported file gives one logged error and null.
    static std::shared_ptr<AudioClip> Load(const std::filesystem::path& file);
    /// Makes a clip from interleaved samples (1 or 2 channels) at `frequency` Hz, resampled to
    /// the mixer's rate when it differs. Bad arguments give one logged error and null.
    static std::shared_ptr<AudioClip> Create(std::string name, std::vector<float> interleaved, int channels,
                                             int frequency);

    /// Seconds of sound.
    float length() const { return frequency_ > 0 ? static_cast<float>(samples()) / frequency_ : 0.0f; }
    /// Sample frames (samples per channel).
    int samples() const { return channels_ > 0 ? static_cast<int>(data_.size()) / channels_ : 0; }
    /// Channels of the stored data: 1 or 2.
    int channels() const { return channels_; }
    /// Sample frames per second of the stored data (always the mixer's rate).
    int frequency() const { return frequency_; }
    /// Interleaved samples, -1..1.
    const std::vector<float>& data() const { return data_; }

private:
    AudioClip() = default;
    std::vector<float> data_;
    int channels_ = 0;
    int frequency_ = 0;
};

}  // namespace engine
