// Sources under the silent back end: timing by the frame clock, pitch, pauses, one-shots,
// play-on-awake, the temporary one-shot object, and settings reaching the mix.
#include <gtest/gtest.h>

#include <vector>

#include "audio_test_util.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace {
using engine::AudioSource;
using engine::Mixer;

// Drives audio sources through an engine on the null back end and checks what they report and what
// reaches the mixer. Time moves only when a test steps the engine in frames of 1/60 s, so
// positions and end times can be predicted to the frame. The usual path is to make a source around
// the shared half-second clip of constant 1.0, play it, step, and then read its time, the voice
// count or one mixed sample. Because the clip is constant, that sample equals the total gain.
constexpr float kFrame = 1.0f / 60.0f;

class AudioSourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        system().SetBackend(engine::AudioBackend::Null);
        clip = audiotest::ConstantClip(0.5f);
        ASSERT_TRUE(clip);
    }
    engine::AudioSystem& system() { return engine.GetSystem<engine::AudioSystem>(); }
    // The fields are set after AddComponent, so a source made with playOnAwake has neither the
    // flag nor the clip from the caller at the moment it is added. Such a source is checked only
    // after a frame has run.
    AudioSource* MakeSource(bool playOnAwake = false) {
        auto* go = engine::GameObject::Create("Speaker");
        auto* s = go->AddComponent<AudioSource>();
        s->playOnAwake = playOnAwake;
        s->clip = clip;
        return s;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Step(kFrame);
    }
    // Steps until `seconds` have passed (rounded to whole frames).
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5f)); }
    // One buffer of the current mix; the left sample of its first frame.
    float MixLevel() {
        // Mix adds to what the buffer holds, so it must start at zero. Mixing also moves the
        // voices on by these 64 frames, about 1.5 ms, which stays small against the clip length.
        std::vector<float> out(2 * 64, 0.0f);
        system().mixer().Mix(out.data(), 64);
        return out[0];
    }

    engine::Engine engine;
    std::shared_ptr<engine::AudioClip> clip;
};

TEST_F(AudioSourceTest, ClipPlaysForItsLengthAndThenStops) {
    EXPECT_FLOAT_EQ(clip->length(), 0.5f);
    auto* s = MakeSource();
    EXPECT_FALSE(s->isPlaying());
    s->Play();
    EXPECT_TRUE(s->isPlaying()) << "playing at once";
    Seconds(0.25f);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_NEAR(s->time(), 0.25f, 1e-3f);
    Frames(14);  // 0.4833 s
    EXPECT_TRUE(s->isPlaying()) << "a frame before the end";
    Frames(2);  // 0.5 s plus a frame
    EXPECT_FALSE(s->isPlaying());
    EXPECT_FLOAT_EQ(s->time(), 0.0f);
    EXPECT_EQ(system().mixer().voiceCount(), 0);
}

TEST_F(AudioSourceTest, LoopingClipKeepsPlayingAndWraps) {
    auto* s = MakeSource();
    s->loop = true;
    s->Play();
    // 2.1 s is four full rounds of the 0.5 s clip plus 0.1 s, which is the position expected
    // below.
    Seconds(2.1f);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_NEAR(s->time(), 0.1f, 1e-3f);
    s->loop = false;  // reaches the voice at the end of the frame
    // About 0.4 s of the current round is left, so half a second covers it even if the cleared
    // loop flag arrives a frame late.
    Seconds(0.5f);
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioSourceTest, StopEndsAtOnceAndPlayRestarts) {
    auto* s = MakeSource();
    s->Play();
    Seconds(0.2f);
    s->Stop();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_FLOAT_EQ(s->time(), 0.0f);
    s->Play();
    Seconds(0.1f);
    EXPECT_NEAR(s->time(), 0.1f, 1e-3f) << "Play starts from the beginning";
    s->Play();
    EXPECT_FLOAT_EQ(s->time(), 0.0f);
    EXPECT_EQ(system().mixer().voiceCount(), 1) << "a second Play replaces the first";
}

TEST_F(AudioSourceTest, PauseHoldsTheClipAndUnPauseGoesOn) {
    auto* s = MakeSource();
    s->Play();
    Seconds(0.2f);
    s->Pause();
    EXPECT_FALSE(s->isPlaying());
    // The pause lasts twice the clip's length, so a voice that kept running would have ended and
    // lost its position.
    Seconds(1.0f);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_NEAR(s->time(), 0.2f, 1e-3f);
    s->UnPause();
    EXPECT_TRUE(s->isPlaying());
    Seconds(0.25f);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_NEAR(s->time(), 0.45f, 1e-3f);
    // 0.45 s plus 0.1 s passes the 0.5 s end, so the resumed clip finishes as usual.
    Seconds(0.1f);
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioSourceTest, PitchChangesThePlayTime) {
    // The play time is 0.5 s divided by the pitch, so 1.25 gives 0.4 s, or 24 frames. A pitch of
    // 10 counts as 3 and gives 10 frames.
    struct Case {
        float pitch;
        float seconds;  // the clip's play time at that pitch
    } cases[] = {{2.0f, 0.25f}, {0.5f, 1.0f}, {1.25f, 0.4f}, {10.0f, 0.5f / 3.0f} /* clamped to 3 */};
    for (const Case& c : cases) {
        auto* s = MakeSource();
        s->pitch = c.pitch;
        s->Play();
        // Checks two frames before the expected end and again one frame after it, which leaves
        // room for rounding at the boundary. At pitch 1.25 that means frames 22 and 25.
        Seconds(c.seconds - 2 * kFrame);
        EXPECT_TRUE(s->isPlaying()) << "pitch " << c.pitch;
        Seconds(2 * kFrame + kFrame);
        EXPECT_FALSE(s->isPlaying()) << "pitch " << c.pitch;
        engine::Destroy(s->gameObject());
    }
}

TEST_F(AudioSourceTest, PitchChangedWhilePlayingTakesEffect) {
    auto* s = MakeSource();
    s->Play();
    Seconds(0.1f);
    s->pitch = 2.0f;
    // 0.1 s at pitch 1 plus 0.1 s at pitch 2 gives 0.3 s of clip. The tolerance is far below one
    // frame, so the new pitch has to count from the first frame after the change.
    Seconds(0.1f);
    EXPECT_NEAR(s->time(), 0.3f, 1e-3f);
}

TEST_F(AudioSourceTest, OneShotsOverlapEndAndStopWithTheSource) {
    auto* s = MakeSource();
    s->PlayOneShot(clip, 1.0f);
    Seconds(0.25f);
    s->PlayOneShot(clip, 0.5f);
    EXPECT_EQ(system().mixer().voiceCount(), 2);
    Seconds(0.35f);  // 0.6 s: the first has ended
    // A source counts as playing while a one-shot sounds, even though its own clip was never
    // started here.
    EXPECT_TRUE(s->isPlaying());
    EXPECT_EQ(system().mixer().voiceCount(), 1);
    Seconds(0.2f);  // 0.8 s: both have ended
    EXPECT_FALSE(s->isPlaying());

    s->Play();
    s->PlayOneShot(clip);
    s->PlayOneShot(clip);
    // One voice for the clip and one for each of the two one-shots; Stop has to end all three.
    EXPECT_EQ(system().mixer().voiceCount(), 3);
    s->Stop();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(system().mixer().voiceCount(), 0);
}

TEST_F(AudioSourceTest, OneShotDoesNotReplaceTheClip) {
    auto* s = MakeSource();
    s->loop = true;
    s->Play();
    Seconds(0.1f);
    // The one-shot lasts 0.1 s and ends within the next 0.3 s. The looping clip must carry on past
    // that to 0.4 s.
    s->PlayOneShot(audiotest::ConstantClip(0.1f));
    Seconds(0.3f);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_NEAR(s->time(), 0.4f, 1e-3f) << "time follows the clip, not the one-shot";
}

TEST_F(AudioSourceTest, VolumeMuteAndOneShotScaleReachTheMix) {
    auto* s = MakeSource();
    s->loop = true;
    s->Play();
    EXPECT_FLOAT_EQ(MixLevel(), 1.0f);
    // Expected levels for the constant 1.0 clip: a mute wins over the volume, and a volume of 2
    // counts as 1.
    struct Case {
        float volume;
        bool mute;
        float expected;
    } cases[] = {{0.5f, false, 0.5f}, {0.5f, true, 0.0f}, {2.0f, false, 1.0f} /* clamped */, {0.0f, false, 0.0f}};
    for (const Case& c : cases) {
        s->volume = c.volume;
        s->mute = c.mute;
        // Changed fields are given one frame to reach the voice that is already playing.
        Frames(1);
        EXPECT_FLOAT_EQ(MixLevel(), c.expected) << "volume " << c.volume << " mute " << c.mute;
    }
    s->Stop();
    s->volume = 0.5f;
    s->mute = false;
    // The looping voice was stopped first, so it adds nothing. The level is source volume 0.5
    // times one-shot scale 0.5, which is 0.25, and no frame is needed because the voice starts
    // with these settings.
    s->PlayOneShot(clip, 0.5f);
    EXPECT_FLOAT_EQ(MixLevel(), 0.25f);
}

TEST_F(AudioSourceTest, ReplacingTheClipSilencesTheOldOne) {
    auto* s = MakeSource();
    s->loop = true;
    s->Play();
    s->clip = nullptr;
    // The source loops, so its voice could not end by itself; clearing the clip has to stop it
    // within this frame.
    Frames(1);
    EXPECT_FALSE(s->isPlaying());
    s->Play();
    EXPECT_FALSE(s->isPlaying()) << "nothing to play";
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsOnEveryEnable) {
    auto* s = MakeSource(/*playOnAwake=*/true);  // the clip is set after the component was added
    Frames(1);
    EXPECT_TRUE(s->isPlaying());
    s->gameObject()->SetActive(false);
    // Deactivating stops the sound at once, without a step, while the restart after activating is
    // checked one frame later.
    EXPECT_FALSE(s->isPlaying());
    s->gameObject()->SetActive(true);
    Frames(1);
    EXPECT_TRUE(s->isPlaying());

    auto* quiet = MakeSource(/*playOnAwake=*/false);
    Frames(1);
    EXPECT_FALSE(quiet->isPlaying());
}

TEST_F(AudioSourceTest, DisablingOrDestroyingStopsEverything) {
    auto* a = MakeSource();
    // Both sources in this test loop, so a voice count of zero cannot come from a clip that simply
    // ran out.
    a->loop = true;
    a->Play();
    a->PlayOneShot(clip);
    a->SetEnabled(false);
    EXPECT_FALSE(a->isPlaying());
    EXPECT_EQ(system().mixer().voiceCount(), 0);
    {
        engine::LogCapture log;
        a->Play();
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1) << "a disabled source refuses to play";
        EXPECT_EQ(system().mixer().voiceCount(), 0);
    }

    auto* b = MakeSource();
    b->loop = true;
    b->Play();
    engine::Destroy(b->gameObject());
    // Destroy is followed by one frame before the voices are counted.
    Frames(1);
    EXPECT_EQ(system().mixer().voiceCount(), 0);
}

TEST_F(AudioSourceTest, NullOneShotIsOneError) {
    auto* s = MakeSource();
    engine::LogCapture log;
    s->PlayOneShot(nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioSourceTest, ClipAtPointPlaysOnATemporaryObject) {
    // The handle is held as a Ref because it must test false once the object is gone, as the last
    // check on it requires.
    engine::Ref<engine::GameObject> go = AudioSource::PlayClipAtPoint(clip, {1, 2, 0}, 0.5f);
    ASSERT_TRUE(go);
    EXPECT_EQ(go->transform()->position(), engine::Vector3(1, 2, 0));
    auto* s = go->GetComponent<AudioSource>();
    ASSERT_TRUE(s);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_FLOAT_EQ(MixLevel(), 0.5f);
    Seconds(0.45f);
    EXPECT_TRUE(go);
    // Together with the 27 frames above, these 4 make 31, one more than the 30 frames the clip
    // lasts.
    Seconds(0.05f + kFrame);
    EXPECT_FALSE(go) << "the object removes itself when the clip ends";

    engine::LogCapture log;
    EXPECT_EQ(AudioSource::PlayClipAtPoint(nullptr, {0, 0, 0}), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
}

TEST_F(AudioSourceTest, AudioIgnoresTheTimeScale) {
    auto* s = MakeSource();
    s->Play();
    // With the scale at zero, game time stands still, yet 12 frames must still move the clip by
    // 0.2 s.
    engine::Time::SetTimeScale(0);
    Seconds(0.2f);
    engine::Time::SetTimeScale(1);
    EXPECT_NEAR(s->time(), 0.2f, 1e-3f);
}

TEST_F(AudioSourceTest, ListenerVolumeAndPauseActOnTheWholeMix) {
    auto* s = MakeSource();
    s->Play();
    engine::AudioListener::SetVolume(0.5f);
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0.5f);
    EXPECT_FLOAT_EQ(MixLevel(), 0.5f);
    engine::AudioListener::SetPause(true);
    Frames(1);
    // The position is read rather than assumed, since MixLevel has already moved the voice a
    // little. It must then hold for a full second, twice the clip's length.
    const float held = s->time();
    Seconds(1.0f);
    EXPECT_TRUE(s->isPlaying()) << "paused by the listener, not stopped";
    EXPECT_FLOAT_EQ(s->time(), held);
    EXPECT_FLOAT_EQ(MixLevel(), 0.0f);
    engine::AudioListener::SetPause(false);
    Seconds(0.6f);
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioSourceTest, InstantiatedCopyHasTheSettingsButPlaysNothing) {
    auto* s = MakeSource();
    s->loop = true;
    s->volume = 0.25f;
    s->pitch = 1.5f;
    s->Play();
    // The copy is made while the original plays. Settings and the clip pointer carry over but the
    // voice does not, so the mixer still counts one.
    auto* copy = engine::Instantiate(s->gameObject())->GetComponent<AudioSource>();
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->clip, clip);
    EXPECT_TRUE(copy->loop);
    EXPECT_FLOAT_EQ(copy->volume, 0.25f);
    EXPECT_FLOAT_EQ(copy->pitch, 1.5f);
    EXPECT_FALSE(copy->isPlaying());
    EXPECT_EQ(system().mixer().voiceCount(), 1);
}

}  // namespace
