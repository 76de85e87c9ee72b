// The eye drops: the bottle sways 2.2 either side; a tap lets one drop fall from the nozzle at
// the x of the press; a drop within 0.55 of a dry eye heals it and vanishes, a miss falls below
// the screen and holds the next tap until then; a tap too early or too late misses, the window
// heals; both eyes healed complete the level 1 s later; the gates hold the taps; a pause of the
// app loses nothing.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "engine/platform/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/events/GameBase.h"
#include "levels/tap/EyeDrops/EyeDropsLevelController.h"
#include "tests/levels/common/GameplayLevelTest.h"

namespace {

using Velmora::Trickset::GameBase;
using Velmora::Trickset::EyeDrops::EyeDropsLevelController;

// The tests steer by the level's own transforms instead of fixed screen positions: they wait for
// the nozzle to reach a chosen x, tap, then follow the drop through its active flag and the healed
// flags.
class EyeDropsTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play("EyeDrops");
        level = h->levelObject()->GetComponent<EyeDropsLevelController>();
        ASSERT_NE(level, nullptr);
    }
    float NozzleX() const { return level->bottleNozzlePoint->position().x; }
    // Eye 0 is the left one and any other index the right, the same order as in eyesHealed.
    float EyeX(int eye) const { return (eye == 0 ? level->leftEyeTarget : level->rightEyeTarget)->position().x; }
    // There is one drop object, reused for each squeeze; being active is what marks it as falling.
    bool DropFalling() const { return level->dropRoot->gameObject()->activeSelf(); }
    harness::Target Bottle() const { return harness::Target::Anywhere(Obj("Frame1")); }
    /// Taps once the nozzle is at `x`: the press frame reads the bottle before it moves on.
    void TapWithNozzleAt(float x) {
        // The accepted window is 0.12 wide in all. It has to stay wider than the nozzle's travel
        // in one frame, or the bottle could step over it and the wait would run out.
        ASSERT_TRUE(h->AdvanceUntil([&] { return std::abs(NozzleX() - x) < 0.06f; }, 4.0f));
        ASSERT_TRUE(h->tap(Bottle()));
    }

    EyeDropsLevelController* level = nullptr;
};

TEST_F(EyeDropsTest, TheBottleSwaysTwoPointTwoEitherSideInOnePointFourSeconds) {
    // Starting values far outside the sway, so the first sample replaces both.
    float low = 1e9f, high = -1e9f;
    // At 60 frames a second this samples about 3.3 s, enough to see both ends of the sway.
    for (int i = 0; i < 200; ++i) {
        h->Step();
        low = std::min(low, NozzleX());
        high = std::max(high, NozzleX());
    }
    EXPECT_NEAR(low, -2.2f, 0.02f);
    EXPECT_NEAR(high, 2.2f, 0.02f);
    EXPECT_FALSE(DropFalling());
    EXPECT_TRUE(level->sadMouth->gameObject()->activeSelf());
    EXPECT_FALSE(level->happyMouth->gameObject()->activeSelf());
}

struct TimingCase {
    const char* name;
    int eye;
    // Negative is left of the eye, positive is right of it.
    float offset;  // world units from the eye's centre at the press
    bool heals;
};

class EyeDropsTiming : public EyeDropsTest, public ::testing::WithParamInterface<TimingCase> {};

TEST_P(EyeDropsTiming, OnlyADropWithinReachOfTheEyeHealsIt) {
    const TimingCase& c = GetParam();
    TapWithNozzleAt(EyeX(c.eye) + c.offset);
    ASSERT_TRUE(DropFalling());
    const float dropX = level->dropRoot->position().x;
    // The tolerance of 0.1 covers the 0.06 slack of the press position.
    EXPECT_NEAR(dropX, EyeX(c.eye) + c.offset, 0.1f) << "the drop keeps the x of the press";
    EXPECT_EQ(level->dropRoot->position().z, 0.0f);
    h->Advance(0.3f);
    EXPECT_NEAR(level->dropRoot->position().x, dropX, 1e-4f) << "the bottle moves on without it";
    // The drop goes inactive both on a heal and on a miss, so this wait ends either way and the
    // flags below tell which it was.
    ASSERT_TRUE(h->AdvanceUntil([this] { return !DropFalling(); }, 1.0f));
    EXPECT_EQ(level->eyesHealed[static_cast<size_t>(c.eye)], c.heals);
    // 1 - eye is the other eye. For BetweenTheEyes this matters most: 1.15 right of the left eye
    // must not land within reach of the right one either.
    EXPECT_FALSE(level->eyesHealed[static_cast<size_t>(1 - c.eye)]);
    EXPECT_EQ(h->soundsPlayed("eyeDropHeal"), c.heals ? 1 : 0);
    EXPECT_EQ((c.eye == 0 ? level->cleanEye1 : level->cleanEye2)->gameObject()->activeSelf(), c.heals);
    EXPECT_FALSE(level->isComplete);
}

// The lambda turns each case's name into the test's suffix, so the names have to be unique and
// free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Cases, EyeDropsTiming,
                         ::testing::Values(TimingCase{"LeftEyeDeadOn", 0, 0.0f, true},
                                           TimingCase{"RightEyeAtTheEdgeOfReach", 1, 0.45f, true},
                                           TimingCase{"TooEarlyForTheLeftEye", 0, -0.8f, false},
                                           TimingCase{"TooLateForTheRightEye", 1, 0.8f, false},
                                           TimingCase{"BetweenTheEyes", 0, 1.15f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EyeDropsTest, AMissHoldsTheNextTapUntilItIsBelowTheScreen) {
    // Near the right end of the sway, where the drop falls clear of both eyes.
    TapWithNozzleAt(2.0f);
    const float released = Now();
    h->Advance(0.2f);
    // The press itself gets through; it is the level that ignores it, which the unchanged squeeze
    // count shows.
    ASSERT_TRUE(h->tap(Bottle()));
    EXPECT_EQ(h->soundsPlayed("eyeDropSqueeze"), 1) << "no squeeze while a drop falls";
    ASSERT_TRUE(h->AdvanceUntil([this] { return !DropFalling(); }, 1.0f));
    EXPECT_NEAR(Now() - released, 0.8f, 0.05f);
    // The drop keeps its last position once inactive, so where it ended can still be read here.
    EXPECT_LT(level->dropRoot->position().y, level->GetDropMissY() + 0.01f);
    ASSERT_TRUE(h->tap(Bottle()));
    EXPECT_TRUE(DropFalling());
    EXPECT_EQ(h->soundsPlayed("eyeDropSqueeze"), 2);
}

TEST_F(EyeDropsTest, AHealingDropVanishesSoTheNextTapIsTakenAtOnce) {
    TapWithNozzleAt(EyeX(0));
    ASSERT_TRUE(h->AdvanceUntil([this] { return level->eyesHealed[0]; }, 1.0f));
    // Checked with no further step: the drop must be gone by the frame in which the heal is
    // recorded, or the tap that follows would be ignored.
    EXPECT_FALSE(DropFalling());
    ASSERT_TRUE(h->tap(Bottle()));
    EXPECT_TRUE(DropFalling());
}

TEST_F(EyeDropsTest, AHealedEyeLetsTheNextDropPass) {
    TapWithNozzleAt(EyeX(0));
    ASSERT_TRUE(h->AdvanceUntil([this] { return level->eyesHealed[0]; }, 1.0f));
    TapWithNozzleAt(EyeX(0));
    ASSERT_TRUE(h->AdvanceUntil([this] { return !DropFalling(); }, 1.0f));
    // The first drop accounts for this one sound. With the height check below, it tells a drop
    // that fell past the healed eye from one that was used up on it.
    EXPECT_EQ(h->soundsPlayed("eyeDropHeal"), 1);
    EXPECT_LT(level->dropRoot->position().y, level->GetDropMissY() + 0.01f) << "it fell through";
}

TEST_F(EyeDropsTest, TheSqueezedBottleShowsForItsIntervalEachSqueeze) {
    TapWithNozzleAt(2.0f);
    EXPECT_TRUE(level->bottleFrame2->gameObject()->activeSelf());
    EXPECT_FALSE(level->bottleFrame1->gameObject()->activeSelf());
    // Brackets the interval from both sides: the squeezed frame still shows after 0.1 s and is
    // gone after 0.16 s.
    h->Advance(0.1f);
    EXPECT_TRUE(level->bottleFrame2->gameObject()->activeSelf());
    h->Advance(0.06f);
    EXPECT_TRUE(level->bottleFrame1->gameObject()->activeSelf());
    EXPECT_FALSE(level->bottleFrame2->gameObject()->activeSelf());
}

TEST_F(EyeDropsTest, BothEyesHealedCompleteTheLevelOnceASecondLater) {
    TapWithNozzleAt(EyeX(0));
    ASSERT_TRUE(h->AdvanceUntil([this] { return level->eyesHealed[0]; }, 1.0f));
    TapWithNozzleAt(EyeX(1));
    ASSERT_TRUE(h->AdvanceUntil([this] { return level->isComplete; }, 1.0f));
    const float healed = Now();
    EXPECT_TRUE(level->happyMouth->gameObject()->activeSelf());
    EXPECT_TRUE(level->happyEyebrows->gameObject()->activeSelf());
    EXPECT_FALSE(level->sadMouth->gameObject()->activeSelf());
    // Read after the last heal, so any later movement of the bottle would break the exact
    // comparison below.
    const float bottleX = NozzleX();
    ASSERT_TRUE(h->AdvanceUntil([this] { return completions > 0; }, 2.0f));
    EXPECT_NEAR(completedAt - healed, 1.0f, 0.05f);
    EXPECT_EQ(NozzleX(), bottleX) << "the bottle stops where it is";
    EXPECT_EQ(h->raised("onLevelCompleteStarted"), 1);
    ASSERT_TRUE(h->tap(Bottle()));
    EXPECT_EQ(h->soundsPlayed("eyeDropSqueeze"), 2) << "nothing after the end";
}

TEST_F(EyeDropsTest, TheGatesHoldTheTaps) {
    // The flags are static and outlive the level, so each is cleared before the next pass. That
    // also makes every pass test one gate by itself.
    for (bool* gate : {&GameBase::isInputDisabled, &GameBase::isInternetPanel}) {
        *gate = true;
        ASSERT_TRUE(h->tap(Bottle()));
        EXPECT_FALSE(DropFalling());
        *gate = false;
    }
}

TEST_F(EyeDropsTest, APauseOfTheAppMidFallLosesNothing) {
    TapWithNozzleAt(EyeX(1));
    // The pause arrives while the drop is in the air, and one frame is stepped before the resume.
    // The drop must still reach the eye afterwards without another tap.
    engine::Application::NotifyPause(true);
    h->Step();
    engine::Application::NotifyPause(false);
    ASSERT_TRUE(h->AdvanceUntil([this] { return level->eyesHealed[1]; }, 1.0f));
}

TEST_F(EyeDropsTest, TheSolutionHealsBothEyes) {
    ASSERT_TRUE(Solve("EyeDrops"));
    EXPECT_EQ(completions, 1);
    // Two squeezes for two eyes means the solution wasted no drop on a miss.
    EXPECT_EQ(h->soundsPlayed("eyeDropSqueeze"), 2) << "one drop per eye";
    // The message after << is evaluated only when the check fails, so front() is never called on
    // an empty list.
    EXPECT_TRUE(h->errors().empty()) << h->errors().front();
}

}  // namespace
