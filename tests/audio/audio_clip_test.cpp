// Loading clips from files: formats converted to the mixer's, and one error for each bad file.
#include <gtest/gtest.h>

#include <cmath>

#include "audio_test_util.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

#ifdef TRICKSET_TEST_SNDFILE
#include <sndfile.h>
#endif

namespace {
using engine::AudioClip;
using engine::LogLevel;
using engine::Mixer;

TEST(AudioClipLoad, MonoWavAtMixRate) {
    audiotest::TempDir dir;
    const auto file = dir.path() / "Tap.wav";
    audiotest::WriteConstantWav(file, 0.5f, 1, Mixer::kRate, 16384);
    engine::LogCapture log;
    auto clip = AudioClip::Load(file);
    ASSERT_TRUE(clip);
    EXPECT_EQ(log.lines().size(), 0u);
    EXPECT_EQ(clip->name, "Tap");
    EXPECT_FLOAT_EQ(clip->length(), 0.5f);
    EXPECT_EQ(clip->samples(), Mixer::kRate / 2);
    EXPECT_EQ(clip->channels(), 1);
    EXPECT_EQ(clip->frequency(), Mixer::kRate);
    EXPECT_NEAR(clip->data()[100], 0.5f, 1e-4f) << "16-bit 16384 is half scale";
}

TEST(AudioClipLoad, OtherRatesAreResampledOnceAtLoad) {
    audiotest::TempDir dir;
    const auto file = dir.path() / "stereo.WAV";
    audiotest::WriteConstantWav(file, 0.5f, 2, 22050, 8192);
    auto clip = AudioClip::Load(file);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->channels(), 2);
    EXPECT_EQ(clip->frequency(), Mixer::kRate);
    EXPECT_NEAR(clip->length(), 0.5f, 0.005f);
    EXPECT_NEAR(clip->data()[clip->data().size() / 2], 0.25f, 1e-3f);
}

TEST(AudioClipLoad, BadFilesGiveOneErrorAndNull) {
    audiotest::TempDir dir;
    const char header[] = "RIFF\x30\0\0\0WAVEfmt \x10\0\0\0\x07\0garbage in the format chunk";
    audiotest::WriteBytes(dir.path() / "corrupt.wav", std::string(header, sizeof header - 1));
    audiotest::WriteBytes(dir.path() / "noise.wav", std::string(300, '\x7f'));
    audiotest::WriteWav(dir.path() / "empty.wav", {}, 1, Mixer::kRate);
    audiotest::WriteConstantWav(dir.path() / "tune.mp3", 0.1f);
    struct Case {
        const char* file;
        const char* reason;
    } cases[] = {
        {"missing.wav", "not found"},
        {"corrupt.wav", "could not be loaded"},
        {"noise.wav", "could not be loaded"},
        {"empty.wav", "no samples"},
        {"tune.mp3", "unsupported"},
    };
    for (const Case& c : cases) {
        engine::LogCapture log;
        EXPECT_FALSE(AudioClip::Load(dir.path() / c.file)) << c.file;
        EXPECT_EQ(log.Count(LogLevel::Error), 1) << c.file;
        EXPECT_EQ(log.lines().size(), 1u) << c.file;
        EXPECT_TRUE(log.Contains(c.reason, LogLevel::Error)) << c.file;
    }
}

TEST(AudioClipCreate, ResamplesAndRejectsBadShapes) {
    auto clip = AudioClip::Create("half", std::vector<float>(11025, 0.5f), 1, 22050);
    ASSERT_TRUE(clip);
    EXPECT_NEAR(clip->length(), 0.5f, 0.005f);
    EXPECT_EQ(clip->frequency(), Mixer::kRate);

    struct Case {
        const char* what;
        std::vector<float> samples;
        int channels;
        int frequency;
    } cases[] = {
        {"no samples", {}, 1, Mixer::kRate},
        {"three channels", std::vector<float>(9, 0.f), 3, Mixer::kRate},
        {"half a frame", std::vector<float>(3, 0.f), 2, Mixer::kRate},
        {"no rate", std::vector<float>(4, 0.f), 1, 0},
    };
    for (auto& c : cases) {
        engine::LogCapture log;
        EXPECT_FALSE(AudioClip::Create("bad", c.samples, c.channels, c.frequency)) << c.what;
        EXPECT_EQ(log.Count(LogLevel::Error), 1) << c.what;
    }
}

#ifdef TRICKSET_TEST_SNDFILE
void WriteOgg(const std::filesystem::path& file, float seconds) {
    SF_INFO info{};
    info.samplerate = 22050;
    info.channels = 1;
    info.format = SF_FORMAT_OGG | SF_FORMAT_VORBIS;
    SNDFILE* f = sf_open(file.string().c_str(), SFM_WRITE, &info);
    ASSERT_TRUE(f) << sf_strerror(nullptr);
    std::vector<float> s(static_cast<size_t>(seconds * info.samplerate));
    for (size_t i = 0; i < s.size(); ++i) s[i] = 0.5f * std::sin(6.2831853f * 440.0f * i / info.samplerate);
    sf_write_float(f, s.data(), static_cast<sf_count_t>(s.size()));
    sf_close(f);
}
#endif

TEST(AudioClipLoad, OggDecodesThroughTheDeviceAndNotWithoutIt) {
#ifndef TRICKSET_TEST_SNDFILE
    GTEST_SKIP() << "no OGG writer in this build";
#else
    audiotest::TempDir dir;
    const auto file = dir.path() / "music.ogg";
    WriteOgg(file, 0.5f);
    {
        engine::Engine e;
        e.GetSystem<engine::AudioSystem>().SetBackend(engine::AudioBackend::Null);
        engine::LogCapture log;
        EXPECT_FALSE(AudioClip::Load(file));
        EXPECT_EQ(log.Count(LogLevel::Error), 1);
        EXPECT_TRUE(log.Contains("WAV files only", LogLevel::Error));
    }
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    engine::Engine e;
    e.GetSystem<engine::AudioSystem>().SetBackend(engine::AudioBackend::Sdl);
    ASSERT_EQ(e.GetSystem<engine::AudioSystem>().backend(), engine::AudioBackend::Sdl);
    auto clip = AudioClip::Load(file);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name, "music");
    EXPECT_EQ(clip->frequency(), Mixer::kRate);
    EXPECT_NEAR(clip->length(), 0.5f, 0.01f);
    float peak = 0;
    for (float v : clip->data()) peak = std::max(peak, std::fabs(v));
    EXPECT_NEAR(peak, 0.5f, 0.05f);
#endif
}


}  // namespace
