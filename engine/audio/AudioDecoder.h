#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace engine::detail {

/// Samples in the mixer's format: float, the mixer's rate, 1 or 2 channels interleaved.
struct DecodedAudio {
    std::vector<float> samples;
    int channels = 0;
};

/// Converts raw PCM of any SDL format to float at the mixer's rate, keeping mono as mono and
/// folding more than two channels down to stereo. False with the reason on failure.
bool ConvertToMixFormat(const std::uint8_t* data, std::size_t bytes, std::uint16_t format, int channels,
                        int frequency, DecodedAudio& out, std::string& error);

/// Decodes a WAV file with SDL's loader (needs no audio device).
bool DecodeWav(const std::filesystem::path& file, DecodedAudio& out, std::string& error);

/// Decodes any file SDL_mixer reads (OGG among them); needs SDL_mixer's device to be open.
bool DecodeWithMixer(const std::filesystem::path& file, DecodedAudio& out, std::string& error);

}  // namespace engine::detail
