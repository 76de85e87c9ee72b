// The alarm and its pillows: a tap during a hop, on a stacked pillow or on nothing does nothing;
// overlapping pillows give the later one; without a stack spot a pillow hops 3 right and 0.55 up
// per pillow placed; the alarm steps down with each pillow and stops at the last, which
// completes the level 0.8 s after its landing, once; the alarm obeys the sound switch.
#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "framework/events/GameBase.h"
#include "framework/state/SettingsState.h"
#include "levels/tap/AlarmPillow/AlarmPillowLevelController.h"
#include "tests/levels/common/GameplayLevelTest.h"

namespace {

using Velmora::Trickset::GameBase;
using Velmora::Trickset::AlarmPillow::AlarmPillowLevelController;

// Every test starts with the level ready and four pillows in the list. An index passed to the
// helpers is the pillow's place in that list, and positions are read live, so At(i) follows a
// pillow after it has hopped.
class AlarmPillowTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play("AlarmPillow");
        level = h->levelObject()->GetComponent<AlarmPillowLevelController>();
        ASSERT_NE(level, nullptr);
        ASSERT_EQ(level->pillows.size(), 4u);
        ASSERT_TRUE(h->WaitForLevelReady());
    }
    // Finishing the level leaves this static flag set, so it is cleared here to keep it from
    // reaching the next test.
    void TearDown() override {
        GameBase::isInputDisabled = false;
        GameplayLevelTest::TearDown();
    }
    void WaitFree() { ASSERT_TRUE(h->AdvanceUntil([this] { return !level->isAnimating; }, 3.0f)); }
    engine::GameObject* Pillow(int i) const { return level->pillows[static_cast<size_t>(i)].root->gameObject(); }
    engine::Vector3 At(int i) const { return Pillow(i)->transform()->position(); }
    AlarmPillowLevelController* level = nullptr;
};

TEST_F(AlarmPillowTest, TapsThatStackNothing) {
    ASSERT_TRUE(h->tap(Pillow(0)));
    // Still mid-hop: a hop takes twice moveDuration, and the assertion below confirms that this
    // moment falls inside it.
    h->Advance(0.3f);
    ASSERT_TRUE(level->isAnimating);
    const engine::Vector3 other = At(1);
    ASSERT_TRUE(h->tap(Pillow(1)));  // during the hop
    WaitFree();
    EXPECT_EQ(level->placedCount, 1);
    EXPECT_NEAR(At(1).x, other.x, 1e-4f);
    // At(0) is read after the landing, so this point is the pillow's new place on the stack.
    ASSERT_TRUE(h->tap(engine::Vector3(At(0)))) << "the stacked pillow";
    ASSERT_TRUE(h->tap(engine::Vector3(-4.0f, -1.0f, 0.0f))) << "the wall";
    // Long enough for a wrongly started hop to land, which would raise placedCount to 2.
    h->Advance(1.5f);
    EXPECT_EQ(level->placedCount, 1);
    EXPECT_FALSE(level->isAnimating);
    EXPECT_EQ(h->soundsPlayed("AlarmPillowPick"), 1);
}

TEST_F(AlarmPillowTest, OverlapsGiveTheLaterPillowAndMissingSpotsStepRightAndUp) {
    WaitFree();
    // One point now lies over pillows 0 and 3, so the tap has to choose between them. The hit
    // areas checked below show which was taken: the placed pillow's is switched off.
    Pillow(3)->transform()->SetPosition(At(0));
    level->stackTargets.clear();
    h->Step();
    const engine::Vector3 start = At(3);
    ASSERT_TRUE(h->tap(engine::Vector3(At(0))));
    WaitFree();
    EXPECT_EQ(level->placedCount, 1);
    EXPECT_FALSE(level->pillows[3].hitArea->enabled());
    EXPECT_TRUE(level->pillows[0].hitArea->enabled());
    EXPECT_NEAR(At(3).x, start.x + 3.0f, 1e-3f);
    EXPECT_NEAR(At(3).y, start.y, 1e-3f) << "no pillow was placed before it";
    const engine::Vector3 second = At(1);
    ASSERT_TRUE(h->tap(Pillow(1)));
    WaitFree();
    EXPECT_NEAR(At(1).x, second.x + 3.0f, 1e-3f);
    // The rise is 0.55 times the pillows already placed: 0 for the first hop, 0.55 for this one.
    EXPECT_NEAR(At(1).y, second.y + 0.55f, 1e-3f);
}

TEST_F(AlarmPillowTest, TheAlarmStepsDownAndTheLastPillowStopsItAndCompletes) {
    const float start = level->alarmStartVolume;
    // Fractions of the starting volume, each 0.2375 below the last: 1 - 0.2375 = 0.7625, then
    // 0.525, then 0.2875.
    const float steps[] = {0.7625f, 0.525f, 0.2875f};
    float landed = -1.0f;
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        WaitFree();
        // The press is timed from the next frame, the one in which the tap is played.
        const float tapped = Now() + h->config().frameSeconds;
        ASSERT_TRUE(h->tap(Pillow(i)));
        ASSERT_TRUE(h->AdvanceUntil([&] { return level->placedCount == i + 1; }, 2.0f));
        landed = Now();
        EXPECT_NEAR(landed - tapped, 2.0f * level->moveDuration, 0.04f);
        EXPECT_EQ(completions, 0);
        // The last pillow is left out because it stops the alarm, so there is no lowered volume to
        // compare.
        if (i < 3) {
            h->Advance(0.3f);  // the 0.25 s fade
            EXPECT_NEAR(level->AlarmVolume(), start * steps[i], 1e-3f);
            EXPECT_NEAR(level->audioSource->volume, start * steps[i], 1e-3f);
            EXPECT_TRUE(level->audioSource->isPlaying());
        }
    }
    EXPECT_TRUE(level->isComplete);
    EXPECT_TRUE(GameBase::isInputDisabled);
    EXPECT_FLOAT_EQ(level->audioSource->volume, start) << "the stop gives the volume back";
    EXPECT_EQ(h->soundsPlayed("AlarmPillowStop"), 1);
    EXPECT_TRUE(level->sleepingRenderer->gameObject()->activeSelf());
    EXPECT_FALSE(level->awakeRenderer->gameObject()->activeSelf());
    ASSERT_TRUE(h->AdvanceUntil([&] { return completions > 0; }, 2.0f));
    EXPECT_NEAR(completedAt - landed, 0.8f, 0.04f);
    // The extra second would show a repeated completion.
    h->Advance(1.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(h->soundsPlayed("AlarmPillowDrop"), 4);
}

TEST_F(AlarmPillowTest, TheAlarmObeysTheSoundSwitch) {
    h->Step(2);
    ASSERT_TRUE(level->audioSource->isPlaying());
    // The destructor turns sound back on even if an assertion ends the test early, so the shared
    // setting does not stay off for later tests.
    struct SoundOff {
        SoundOff() { Velmora::Core::SettingsState::SetSoundState(false); }
        ~SoundOff() { Velmora::Core::SettingsState::SetSoundState(true); }
    };
    auto off = std::make_unique<SoundOff>();
    h->Step(2);
    EXPECT_FALSE(level->audioSource->isPlaying());
    ASSERT_TRUE(h->tap(Pillow(0)));
    WaitFree();
    EXPECT_EQ(h->soundsPlayed("AlarmPillowPick"), 0);
    // Sound returns here, mid-test. With one of four pillows placed the alarm has not been stopped
    // for good, so it must play again.
    off.reset();
    h->Step(2);
    EXPECT_TRUE(level->audioSource->isPlaying());
}

TEST_F(AlarmPillowTest, TheSolutionStacksEveryPillow) {
    EXPECT_TRUE(Solve("AlarmPillow"));
    EXPECT_EQ(completions, 1);
}

}  // namespace
