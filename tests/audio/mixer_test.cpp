// The mixing function on plain buffers: gains, pitch resampling, channels, loops, ends, pauses.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "audio_test_util.h"
#include "engine/audio/Mixer.h"

namespace {
using engine::Mixer;
using engine::VoiceSettings;

// Runs the mixer directly, without an engine or a device, and compares its output with values
// worked out from the input clips. A test starts voices with a gain, a pitch and a loop flag, then
// mixes into a buffer or advances without one. Publish has to come before reading a moved position
// or a finished voice, because IsActive still reports an ended voice until then.
constexpr float kPi = 3.14159265f;

// Returns interleaved samples, so frame f has its left sample at 2 * f and its right at 2 * f + 1.
// The buffer starts at zero because Mix adds to it.
std::vector<float> MixFrames(Mixer& m, int frames) {
    std::vector<float> out(static_cast<std::size_t>(frames) * Mixer::kChannels, 0.0f);
    m.Mix(out.data(), frames);
    return out;
}

// The text labels failures and also becomes part of the test name.
struct GainCase {
    const char* what;
    float gain;
    float master;
};

class MixerGain : public ::testing::TestWithParam<GainCase> {};

TEST_P(MixerGain, SineComesOutScaledOnBothChannels) {
    const GainCase& c = GetParam();
    std::vector<float> sine(1000);
    // At 44100 samples a second, 441 Hz repeats every 100 samples, so the buffer holds ten cycles
    // and sample 25 lands on the 0.8 peak.
    for (size_t i = 0; i < sine.size(); ++i) sine[i] = 0.8f * std::sin(2 * kPi * 441.0f * i / Mixer::kRate);
    auto clip = engine::AudioClip::Create("sine", sine, 1, Mixer::kRate);
    Mixer m;
    m.SetMasterVolume(c.master);
    m.Start(clip, {c.gain, 1, false});
    auto out = MixFrames(m, 1000);
    float peak = 0;
    for (int f = 0; f < 1000; ++f) {
        ASSERT_FLOAT_EQ(out[2 * f], sine[f] * c.gain * c.master) << c.what << " frame " << f;
        ASSERT_FLOAT_EQ(out[2 * f + 1], out[2 * f]) << c.what << " frame " << f;
        peak = std::max(peak, std::fabs(out[2 * f]));
    }
    EXPECT_NEAR(peak, 0.8f * c.gain * c.master, 1e-3f) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Cases, MixerGain,
                         ::testing::Values(GainCase{"full volume", 1.0f, 1.0f}, GainCase{"half volume", 0.5f, 1.0f},
                                           GainCase{"muted", 0.0f, 1.0f},
                                           GainCase{"half listener volume", 1.0f, 0.5f},
                                           GainCase{"both halved", 0.5f, 0.5f}),
                         [](const auto& info) {
                             // Test names may not contain spaces, so "half volume" becomes
                             // "half_volume". Two equal texts would give clashing names.
                             std::string name = info.param.what;
                             for (char& ch : name)
                                 if (ch == ' ') ch = '_';
                             return name;
                         });

TEST(Mixer, MutedVoiceStillAdvances) {
    Mixer m;
    auto id = m.Start(audiotest::ConstantClip(1.0f), {0.0f, 1, false});
    // 4410 frames are 0.1 s of the clip, although a gain of zero leaves nothing to hear.
    MixFrames(m, 4410);
    m.Publish();
    EXPECT_NEAR(m.Position(id), 0.1f, 1e-4f);
}

TEST(Mixer, PitchResamplesWithLinearInterpolation) {
    const int n = 1000;
    auto ramp = audiotest::RampClip(n);
    struct Case {
        float pitch;
        int frames;
    } cases[] = {{2.0f, 400}, {1.5f, 400}, {0.5f, 400}, {1.0f, 400}};
    // Output frame f reads the ramp at f * pitch, so frame 3 at pitch 1.5 falls halfway between
    // samples 4 and 5 and gives 0.0045. Even at pitch 2, 400 frames reach only position 800 of
    // 1000, so the end never interferes.
    for (const Case& c : cases) {
        Mixer m;
        auto id = m.Start(ramp, {1, c.pitch, false});
        auto out = MixFrames(m, c.frames);
        for (int f = 0; f < c.frames; ++f)
            ASSERT_NEAR(out[2 * f], f * c.pitch / n, 1e-5f) << "pitch " << c.pitch << " frame " << f;
        m.Publish();
        EXPECT_NEAR(m.Position(id), c.frames * c.pitch / Mixer::kRate, 1e-6f) << "pitch " << c.pitch;
    }
}

TEST(Mixer, StereoClipKeepsItsChannels) {
    std::vector<float> s;
    for (int i = 0; i < 100; ++i) {
        s.push_back(0.25f);
        s.push_back(-0.5f);
    }
    Mixer m;
    m.Start(engine::AudioClip::Create("stereo", s, 2, Mixer::kRate), {1, 1, false});
    auto out = MixFrames(m, 100);
    for (int f = 0; f < 100; ++f) {
        ASSERT_FLOAT_EQ(out[2 * f], 0.25f);
        ASSERT_FLOAT_EQ(out[2 * f + 1], -0.5f);
    }
}

TEST(Mixer, VoicesAddUp) {
    Mixer m;
    m.Start(audiotest::ConstantClip(0.1f, 0.25f), {1, 1, false});
    // 0.5 at half gain adds 0.25 to the 0.25 of the first voice, which makes 0.5 on both channels.
    m.Start(audiotest::ConstantClip(0.1f, 0.5f), {0.5f, 1, false});
    auto out = MixFrames(m, 64);
    for (float v : out) ASSERT_FLOAT_EQ(v, 0.5f);
}

TEST(Mixer, LoopWrapsInsideOneBuffer) {
    auto ramp = audiotest::RampClip(4);  // 0, .25, .5, .75
    Mixer m;
    auto id = m.Start(ramp, {1, 1, true});
    auto out = MixFrames(m, 10);
    const float expected[] = {0, .25f, .5f, .75f, 0, .25f, .5f, .75f, 0, .25f};
    for (int f = 0; f < 10; ++f) ASSERT_FLOAT_EQ(out[2 * f], expected[f]) << f;
    // Between the last and the first sample the interpolation reads across the wrap.
    m.Stop(id);
    id = m.Start(ramp, {1, 1.5f, true});
    // Position 1.5 lies midway between 0.25 and 0.5, hence 0.375. The next call carries on from
    // 4.5, and taking off the length of 4 leaves 0.5, which reads as 0.125.
    out = MixFrames(m, 3);  // positions 0, 1.5, 3.0
    EXPECT_FLOAT_EQ(out[2], 0.375f);
    EXPECT_FLOAT_EQ(out[4], 0.75f);
    out = MixFrames(m, 1);  // position 4.5 wraps to 0.5
    EXPECT_FLOAT_EQ(out[0], 0.125f);
    m.Publish();
    EXPECT_TRUE(m.IsActive(id));
}

TEST(Mixer, EndedVoiceLeavesTheRestOfTheBufferAndGoesAtPublish) {
    Mixer m;
    auto id = m.Start(audiotest::ConstantClip(10.0f / Mixer::kRate, 1.0f), {1, 1, false});
    // The buffer is filled with 0.125 beforehand. The ten frames of the clip add 1 to it, and the
    // six after the end must leave it untouched.
    std::vector<float> out(2 * 16, 0.125f);
    m.Mix(out.data(), 16);
    for (int f = 0; f < 16; ++f) ASSERT_FLOAT_EQ(out[2 * f], f < 10 ? 1.125f : 0.125f) << f;
    EXPECT_TRUE(m.IsActive(id)) << "the end shows only after the next publish";
    m.Publish();
    EXPECT_FALSE(m.IsActive(id));
    EXPECT_EQ(m.voiceCount(), 0);
}

TEST(Mixer, AdvanceMovesLikeMixing) {
    auto clip = audiotest::ConstantClip(1.0f);
    Mixer mixed, advanced;
    auto a = mixed.Start(clip, {1, 1.5f, false});
    auto b = advanced.Start(clip, {1, 1.5f, false});
    MixFrames(mixed, 4410);
    // Advance takes seconds of output, not of clip: 0.1 s at pitch 1.5 moves 0.15 s, the same as
    // mixing 4410 frames.
    advanced.Advance(0.1);
    mixed.Publish();
    advanced.Publish();
    EXPECT_NEAR(mixed.Position(a), 0.15f, 1e-5f);
    EXPECT_NEAR(advanced.Position(b), mixed.Position(a), 1e-5f);
    advanced.Advance(0.6);  // 0.15 + 0.9 runs past the end
    advanced.Publish();
    EXPECT_FALSE(advanced.IsActive(b));
}

TEST(Mixer, PausesHoldPositionAndSilence) {
    auto clip = audiotest::ConstantClip(1.0f);
    Mixer m;
    auto held = m.Start(clip, {1, 1, false});
    auto other = m.Start(clip, {1, 1, false});
    m.SetPaused(held, true);
    EXPECT_TRUE(m.IsActive(held));
    EXPECT_FALSE(m.IsPlaying(held));
    auto out = MixFrames(m, 441);
    EXPECT_FLOAT_EQ(out[0], 1.0f) << "only the unpaused voice sounds";
    // The other voice moves 0.01 s from the 441 mixed frames and 0.01 s from this call, while the
    // held voice stays at zero.
    m.Advance(0.01);
    m.Publish();
    EXPECT_FLOAT_EQ(m.Position(held), 0.0f);
    EXPECT_NEAR(m.Position(other), 0.02f, 1e-5f);

    // Pausing the whole mix stops the voice that is not paused itself, both in the output and in
    // Advance.
    m.SetPausedAll(true);
    out = MixFrames(m, 441);
    for (float v : out) ASSERT_FLOAT_EQ(v, 0.0f);
    m.Advance(0.5);
    m.Publish();
    EXPECT_NEAR(m.Position(other), 0.02f, 1e-5f) << "a paused mix does not advance";
}

TEST(Mixer, NullOrEmptyClipStartsNothing) {
    Mixer m;
    // An id of 0 stands for no voice, so callers can test the result of Start, and asking about it
    // is not an error.
    EXPECT_EQ(m.Start(nullptr, {}), 0u);
    EXPECT_EQ(m.voiceCount(), 0);
    EXPECT_FALSE(m.IsActive(0));
}

}  // namespace
