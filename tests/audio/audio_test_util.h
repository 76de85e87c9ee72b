#pragma once
// Test helpers: synthetic clips in memory and WAV files written into a per-test temp folder.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Mixer.h"
#include "tests/common/temp_env.h"

namespace audiotest {

using testutil::ScopedEnv;
using testutil::TempDir;

/// A mono clip of `seconds` at the mixer's rate whose every sample is `value`.
inline std::shared_ptr<engine::AudioClip> ConstantClip(float seconds, float value = 1.0f) {
    const auto frames = static_cast<std::size_t>(std::lround(seconds * engine::Mixer::kRate));
    return engine::AudioClip::Create("constant", std::vector<float>(frames, value), 1, engine::Mixer::kRate);
}

/// A mono clip whose sample i is i / frames: reading position p gives back p / frames.
inline std::shared_ptr<engine::AudioClip> RampClip(int frames) {
    std::vector<float> s(static_cast<std::size_t>(frames));
    for (int i = 0; i < frames; ++i) s[i] = static_cast<float>(i) / frames;
    return engine::AudioClip::Create("ramp", std::move(s), 1, engine::Mixer::kRate);
}

inline void PutLE(std::ofstream& f, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) f.put(static_cast<char>((v >> (8 * i)) & 0xFF));
}

/// Writes a 16-bit PCM WAV file of interleaved samples.
inline void WriteWav(const std::filesystem::path& file, const std::vector<std::int16_t>& samples, int channels,
                     int rate) {
    std::ofstream f(file, std::ios::binary);
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    f.write("RIFF", 4);
    PutLE(f, 36 + dataBytes, 4);
    f.write("WAVEfmt ", 8);
    PutLE(f, 16, 4);
    PutLE(f, 1, 2);  // PCM
    PutLE(f, static_cast<std::uint32_t>(channels), 2);
    PutLE(f, static_cast<std::uint32_t>(rate), 4);
    PutLE(f, static_cast<std::uint32_t>(rate * channels * 2), 4);
    PutLE(f, static_cast<std::uint32_t>(channels * 2), 2);
    PutLE(f, 16, 2);
    f.write("data", 4);
    PutLE(f, dataBytes, 4);
    for (std::int16_t s : samples) PutLE(f, static_cast<std::uint16_t>(s), 2);
}

/// A WAV file of `seconds` of a constant 16-bit value.
inline void WriteConstantWav(const std::filesystem::path& file, float seconds, int channels = 1,
                             int rate = engine::Mixer::kRate, std::int16_t value = 16384) {
    const auto frames = static_cast<std::size_t>(std::lround(seconds * rate));
    WriteWav(file, std::vector<std::int16_t>(frames * channels, value), channels, rate);
}

/// Writes raw bytes (for damaged files).
inline void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream f(file, std::ios::binary);
    f << bytes;
}

}  // namespace audiotest
