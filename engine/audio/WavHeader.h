#pragma once
#include <cstdint>
#include <filesystem>

namespace engine::detail {

/// What a plain PCM or float WAV file holds, read from its chunks without decoding the samples.
struct WavHeader {
    int channels = 0;
    /// Sample frames per second, Hz.
    int frequency = 0;
    /// Bits per sample: 8, 16, 24 or 32.
    int bits = 0;
    /// Whole sample frames in the data chunk (a chunk cut short by the file end counts what is there).
    std::int64_t frames = 0;
};

/// Reads the format and the data size of a WAV file of uncompressed PCM or 32-bit float. False for
/// anything else (compressed formats, damaged chunks, not a WAV at all): the caller then decodes the
/// file to find out, which also gives the reason.
bool ReadWavHeader(const std::filesystem::path& file, WavHeader& out);

}  // namespace engine::detail
