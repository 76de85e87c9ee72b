// Loading clips from files: formats converted to the mixer's, and one error for each bad file.
#include <gtest/gtest.h>

#include <SDL_audio.h>

#include <cmath>
#include <filesystem>

#include "audio_test_util.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDecoder.h"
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
    // A constant signal makes the choice of sample irrelevant: 16384 / 32768 = 0.5 at any index.
    audiotest::WriteConstantWav(file, 0.5f, 1, Mixer::kRate, 16384);
    engine::LogCapture log;
    auto clip = AudioClip::Load(file);
    ASSERT_TRUE(clip);
    EXPECT_EQ(log.lines().size(), 0u);
    EXPECT_EQ(clip->name, "Tap");
    EXPECT_FLOAT_EQ(clip->length(), 0.5f);
    // Counted per channel, so half a second is half the rate.
    EXPECT_EQ(clip->samples(), Mixer::kRate / 2);
    EXPECT_EQ(clip->channels(), 1);
    EXPECT_EQ(clip->frequency(), Mixer::kRate);
    EXPECT_NEAR(clip->data()[100], 0.5f, 1e-4f) << "16-bit 16384 is half scale";
}

TEST(AudioClipLoad, OtherRatesAreResampledOnceAtLoad) {
    audiotest::TempDir dir;
    // The upper-case extension is deliberate input: it must be accepted like the lower-case one.
    const auto file = dir.path() / "stereo.WAV";
    audiotest::WriteConstantWav(file, 0.5f, 2, 22050, 8192);
    auto clip = AudioClip::Load(file);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->channels(), 2);
    EXPECT_EQ(clip->frequency(), Mixer::kRate);
    EXPECT_NEAR(clip->length(), 0.5f, 0.005f);
    // 8192 / 32768 = 0.25. The middle is read because a resampler may ripple at the start and end
    // of the signal.
    EXPECT_NEAR(clip->data()[clip->data().size() / 2], 0.25f, 1e-3f);
}

TEST(AudioClipLoad, BadFilesGiveOneErrorAndNull) {
    audiotest::TempDir dir;
    const char header[] = "RIFF\x30\0\0\0WAVEfmt \x10\0\0\0\x07\0garbage in the format chunk";
    // The explicit length keeps the zero bytes inside the text and drops only the terminator.
    // Building the string from the pointer alone would stop at the first zero.
    audiotest::WriteBytes(dir.path() / "corrupt.wav", std::string(header, sizeof header - 1));
    audiotest::WriteBytes(dir.path() / "noise.wav", std::string(300, '\x7f'));
    audiotest::WriteWav(dir.path() / "empty.wav", {}, 1, Mixer::kRate);
    // The content is ordinary WAV data, so the refusal expected below comes from the file name's
    // extension.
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
        // Together with the error count this rules out an extra warning or info line beside the
        // one error.
        EXPECT_EQ(log.lines().size(), 1u) << c.file;
        EXPECT_TRUE(log.Contains(c.reason, LogLevel::Error)) << c.file;
    }
}

// A screen loads dozens of clips and plays a few: plain WAV files are measured from their header
// and decoded when they first start, with the length the decode then gives.
TEST(AudioClipLoad, PlainWavDecodesWhenItFirstPlays) {
    audiotest::TempDir dir;
    struct Case {
        const char* file;
        int channels;
        int rate;
        float lengthTolerance;  // s; a resampled clip's header count is an estimate
    } cases[] = {
        {"mono.wav", 1, Mixer::kRate, 0.0f},
        {"stereo.wav", 2, Mixer::kRate, 0.0f},
        {"slow.wav", 2, 22050, 0.005f},
    };
    for (const Case& c : cases) {
        audiotest::WriteConstantWav(dir.path() / c.file, 0.25f, c.channels, c.rate);
        engine::LogCapture log;
        auto clip = AudioClip::Load(dir.path() / c.file);
        ASSERT_TRUE(clip) << c.file;
        // Nothing is decoded yet, so the channel count and length checked next come from the
        // header.
        EXPECT_FALSE(clip->decoded()) << c.file;
        EXPECT_EQ(clip->channels(), c.channels) << c.file;
        EXPECT_NEAR(clip->length(), 0.25f, c.lengthTolerance + 1e-6f) << c.file;
        // Kept now because starting the clip replaces the header's count with the decoded one. At
        // the mixer's rate both must match exactly; after resampling they may differ by up to two
        // frames.
        const int headerFrames = clip->samples();

        Mixer mixer;
        EXPECT_NE(mixer.Start(clip, {}), 0u) << c.file;
        EXPECT_TRUE(clip->decoded()) << c.file << ": the audio thread must never decode";
        // The samples of all channels are interleaved in one array, so its size is frames times
        // channels.
        EXPECT_EQ(static_cast<int>(clip->data().size()), clip->samples() * c.channels) << c.file;
        EXPECT_NEAR(clip->samples(), headerFrames, c.rate == Mixer::kRate ? 0 : 2) << c.file;
        EXPECT_NEAR(clip->data()[clip->data().size() / 2], 0.5f, 2e-3f) << c.file;  // resampler ripple
        EXPECT_EQ(log.lines().size(), 0u) << c.file;
    }
}

TEST(AudioClipLoad, DeferredClipThatCannotBeDecodedPlaysNothing) {
    audiotest::TempDir dir;
    const auto file = dir.path() / "gone.wav";
    audiotest::WriteConstantWav(file, 0.25f);
    auto clip = AudioClip::Load(file);
    ASSERT_TRUE(clip);
    // Loading needed only the header and succeeded. Deleting the file now makes the decode at the
    // first start fail.
    std::filesystem::remove(file);
    engine::LogCapture log;
    Mixer mixer;
    EXPECT_EQ(mixer.Start(clip, {}), 0u);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains("could not be decoded", LogLevel::Error));
    EXPECT_EQ(clip->samples(), 0);
    EXPECT_EQ(clip->length(), 0.0f);
    // The failed decode is remembered: a second start returns 0 again without reopening the file
    // or logging another error.
    EXPECT_EQ(mixer.Start(clip, {}), 0u);
    EXPECT_EQ(log.Count(LogLevel::Error), 1) << "a clip decodes once";
}

// 16-bit clips at the mixer's rate skip SDL's converter: the same scale, the partial frame dropped.
TEST(AudioClipLoad, SixteenBitFastPathScalesLikeSdl) {
    // Five values in two channels are two whole frames and a half, so the last value is dropped
    // and four remain. Dividing by 32768 maps the lowest value to exactly -1 and the highest to
    // just under 1.
    const std::int16_t pcm[] = {-32768, 32767, 0, 16384, 1};
    engine::detail::DecodedAudio out;
    std::string error;
    ASSERT_TRUE(engine::detail::ConvertToMixFormat(reinterpret_cast<const std::uint8_t*>(pcm), sizeof pcm,
                                                   AUDIO_S16SYS, 2, Mixer::kRate, out, error));
    ASSERT_EQ(out.samples.size(), 4u);
    EXPECT_EQ(out.channels, 2);
    EXPECT_EQ(out.samples[0], -1.0f);
    EXPECT_EQ(out.samples[1], 32767.0f / 32768.0f);
    EXPECT_EQ(out.samples[3], 0.5f);
}

TEST(AudioClipCreate, ResamplesAndRejectsBadShapes) {
    // 11025 samples at 22050 per second last half a second, and the length must survive the change
    // of rate.
    auto clip = AudioClip::Create("half", std::vector<float>(11025, 0.5f), 1, 22050);
    ASSERT_TRUE(clip);
    EXPECT_NEAR(clip->length(), 0.5f, 0.005f);
    EXPECT_EQ(clip->frequency(), Mixer::kRate);

    // Each case breaks one rule only. Nine samples divide evenly by three channels, so the channel
    // count alone is at fault, while three samples in two channels make one and a half frames.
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
// Writes a mono 440 Hz sine of amplitude 0.5; half a second is 11025 samples. The ASSERT inside
// requires a void function, and it leaves only this helper, not the calling test.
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
        // The inner block ends this engine before the next one is created. With the Null backend
        // an OGG file gives one error and no clip.
        engine::Engine e;
        e.GetSystem<engine::AudioSystem>().SetBackend(engine::AudioBackend::Null);
        engine::LogCapture log;
        EXPECT_FALSE(AudioClip::Load(file));
        EXPECT_EQ(log.Count(LogLevel::Error), 1);
        EXPECT_TRUE(log.Contains("WAV files only", LogLevel::Error));
    }
    // Must precede the SDL backend, which picks its driver when it opens. The last argument keeps
    // a driver already chosen in the environment, and "dummy" needs no sound hardware.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    engine::Engine e;
    e.GetSystem<engine::AudioSystem>().SetBackend(engine::AudioBackend::Sdl);
    // Without this check, a device that did not open would show up only as a puzzling load failure
    // on the next line.
    ASSERT_EQ(e.GetSystem<engine::AudioSystem>().backend(), engine::AudioBackend::Sdl);
    auto clip = AudioClip::Load(file);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name, "music");
    EXPECT_EQ(clip->frequency(), Mixer::kRate);
    EXPECT_NEAR(clip->length(), 0.5f, 0.01f);
    // Lossy coding and resampling change the single samples, so only the loudest one is compared
    // with the sine's amplitude of 0.5.
    float peak = 0;
    for (float v : clip->data()) peak = std::max(peak, std::fabs(v));
    EXPECT_NEAR(peak, 0.5f, 0.05f);
#endif
}


}  // namespace
