// The timed completion routine: each variant hides the interface, stops the gameplay channel,
// holds input and raises the completion at its own moments, in scaled game time; the routine dies
// with the object it runs on.
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "framework/events/GameBase.h"
#include "framework/service/ServiceManager.h"
#include "framework/sound/SoundManager.h"
#include "levels/rub/templates/timedcomplete/CompleteGameSequence.h"
#include "tests/levels/common/GameplayLevelTest.h"

namespace {

using Velmora::Core::AudioSources;
using Velmora::Trickset::CompleteGameSequence;
using Velmora::Trickset::CompletionVariant;
using Velmora::Trickset::GameBase;

// An empty behaviour whose only job is to run the coroutine, so a test can switch off or destroy
// its object without touching the level.
struct Host : engine::Behaviour {};

struct VariantCase {
    const char* name;
    CompletionVariant variant;
    /// Seconds from the start to each step; -1: never.
    float uiHidden, inputHeld, soundStopped, completed;
};

void PrintTo(const VariantCase& c, std::ostream* os) { *os << c.name; }

// HairDrying is the only row that stops the gameplay channel. In the Carpet row the interface goes
// at once, input is held after 1 s and the completion follows at 1.5 s.
const VariantCase kVariants[] = {
    {"Carpet", CompletionVariant::Carpet, 0.0f, 1.0f, -1.0f, 1.5f},
    {"Tape", CompletionVariant::Tape, 0.0f, 0.0f, -1.0f, 1.0f},
    {"Pomegranate", CompletionVariant::Pomegranate, 0.0f, 0.0f, -1.0f, 1.0f},
    {"HairDrying", CompletionVariant::HairDrying, 0.0f, 1.0f, 0.0f, 2.0f},
    {"Slicing", CompletionVariant::Slicing, 0.0f, 0.0f, -1.0f, 0.5f},
};

/// Runs the routine on an object of the model level's scene, the gameplay channel looping.
class TimedCompletionTest : public level_test::GameplayLevelTest {
protected:
    // A fatal failure in here keeps the test body from running, so the tests use sound and host
    // without checking them.
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play("CarpetCleaning");
        ASSERT_TRUE(h->WaitForLevelReady());
        sound = Velmora::Core::ServiceManager::instance()->soundManager.get();
        ASSERT_NE(sound, nullptr);
        // Looped, because a sound that ran out by itself would look like the routine stopping the
        // channel.
        sound->PlaySound(AudioSources::gameplaySounds, "Sounds/Gameplay/", "Shower", true);
        ASSERT_TRUE(sound->isAudioPlaying(AudioSources::gameplaySounds));
        // Input must start out enabled, or the first poll would take an old hold for the routine's
        // own.
        ASSERT_FALSE(GameBase::isInputDisabled);
        host = engine::GameObject::Create("Host")->AddComponent<Host>();
    }
    /// Seconds since `start`, or -1 when `at` is still unset.
    static float Since(float at, float start) { return at < 0 ? -1.0f : at - start; }

    // Borrowed, as is host: the fixture frees neither.
    Velmora::Core::SoundManager* sound = nullptr;
    Host* host = nullptr;
};

// Only the tests run once per variant need the parameter; the plain TEST_F cases use the base
// fixture directly.
class TimedCompletionVariants : public TimedCompletionTest, public ::testing::WithParamInterface<VariantCase> {};

TEST_P(TimedCompletionVariants, EachStepComesAtItsMoment) {
    const VariantCase& c = GetParam();
    const float start = Now();
    // -1 means not seen yet; the polls below store only the first moment each state is noticed.
    float inputAt = -1, soundAt = -1;
    host->StartCoroutine(CompleteGameSequence(c.variant));
    // Polls before each step, so a change made within StartCoroutine itself reads as 0 s. The
    // frame limit ends the loop if the completion never comes.
    for (int frame = 0; frame < 200 && completedAt < 0; ++frame) {
        if (inputAt < 0 && GameBase::isInputDisabled) inputAt = Now();
        if (soundAt < 0 && !sound->isAudioPlaying(AudioSources::gameplaySounds)) soundAt = Now();
        h->Step();
    }
    const float frame = h->config().frameSeconds;
    const auto expectAt = [&](float expected, float at, const char* what) {
        // A step marked never must still be unset when the loop ends, that is, up to the
        // completion. Other steps may be off by a frame and a half, since changes are only noticed
        // between frames.
        if (expected < 0)
            EXPECT_LT(at, 0) << what << " should not happen";
        else
            EXPECT_NEAR(Since(at, start), expected, 1.5f * frame) << what;
    };
    expectAt(c.uiHidden, uiHiddenAt, "interface hidden");
    expectAt(c.inputHeld, inputAt, "input held");
    expectAt(c.soundStopped, soundAt, "gameplay channel stopped");
    expectAt(c.completed, completedAt, "completion");
    EXPECT_EQ(completions, 1);
}

TEST_P(TimedCompletionVariants, WaitsCountScaledTime) {
    const VariantCase& c = GetParam();
    // Set after SetUp, so the level loads at normal speed. At half speed waits take twice as long:
    // HairDrying's 2 s become 4 s, still under the 6 s limit below.
    engine::Time::SetTimeScale(0.5f);
    const float start = Now();
    host->StartCoroutine(CompleteGameSequence(c.variant));
    // The result needs no check: on a timeout completedAt stays unset, Since gives -1 and the
    // comparison below fails.
    h->AdvanceUntil([&] { return completedAt >= 0; }, 6.0f);
    // The scale is global, so it is put back before the check.
    engine::Time::SetTimeScale(1.0f);
    // The frame a zero wait still takes is counted too.
    EXPECT_NEAR(Since(completedAt, start), 2.0f * c.completed, 3.0f * h->config().frameSeconds);
}

INSTANTIATE_TEST_SUITE_P(Variants, TimedCompletionVariants, ::testing::ValuesIn(kVariants),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TimedCompletionTest, SwitchingTheObjectOffStopsTheRoutine) {
    // Carpet suits this because its steps are spread out: at 0.5 s the interface is hidden, but
    // the input hold at 1 s and the completion at 1.5 s are still to come.
    host->StartCoroutine(CompleteGameSequence(CompletionVariant::Carpet));
    h->Advance(0.5f);
    host->gameObject()->SetActive(false);
    h->Advance(2.0f);
    // Shows that the routine had really started, so the two checks after it aren't met by a
    // routine that never ran.
    EXPECT_GE(uiHiddenAt, 0.0f);
    EXPECT_FALSE(GameBase::isInputDisabled);
    EXPECT_EQ(completions, 0);
}

TEST_F(TimedCompletionTest, DestroyingTheObjectStopsTheRoutine) {
    host->StartCoroutine(CompleteGameSequence(CompletionVariant::Slicing));
    // One frame gets the routine under way, well before Slicing's completion at 0.5 s.
    h->Step();
    engine::Destroy(host->gameObject());
    // Twice the time Slicing needs; host is not used again, as its object is gone.
    h->Advance(1.0f);
    EXPECT_EQ(completions, 0);
}

}  // namespace
