// The clock hands: angles clockwise from twelve wrap into 0..360; a hand turns only clockwise and
// only once the finger passes the last accepted angle, a jump of more than half a turn counts as
// backward; a full turn of the minute hand is an hour; from twelve, eight o'clock wins after eight
// minute turns or two thirds of an hour turn; the win stops the ticking, cross-fades the girl
// into her happy picture and completes once 1.5 s later; the ticking follows the sound switch.
#include <string>

#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "framework/events/GameBase.h"
#include "framework/state/SettingsState.h"
#include "levels/rotate/Cinderella/CinderellaLevelController.h"
#include "tests/levels/common/GameplayLevelTest.h"

namespace {

using Velmora::Core::SettingsState;
using Velmora::Trickset::GameBase;
using Velmora::Trickset::Cinderella::CinderellaLevelController;

struct WrapCase {
    float angle, wrapped;
};

class ClockAngleWrap : public ::testing::TestWithParam<WrapCase> {};

TEST_P(ClockAngleWrap, AnglesWrapIntoOneTurn) {
    EXPECT_NEAR(CinderellaLevelController::NormalizeClockwiseAngle(GetParam().angle), GetParam().wrapped, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Table, ClockAngleWrap,
                         ::testing::Values(WrapCase{0.0f, 0.0f}, WrapCase{-30.0f, 330.0f}, WrapCase{360.0f, 0.0f},
                                           WrapCase{725.0f, 5.0f}, WrapCase{-190.0f, 170.0f}));

class CinderellaTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play("Cinderella");
        ASSERT_TRUE(h->WaitForLevelReady());
        level = h->levelObject()->GetComponent<CinderellaLevelController>();
        ASSERT_NE(level, nullptr);
        centre = level->hourNeedlePivot->position();
    }
    void TearDown() override {
        GameBase::isInputDisabled = false;
        SettingsState::SetSoundState(true);
        GameplayLevelTest::TearDown();
    }
    /// The world point `radius` from the dial's centre at `clockwise` degrees from twelve.
    engine::Vector3 At(float clockwise, float radius) const {
        const float a = clockwise * engine::math::Deg2Rad;
        return centre + engine::Vector3(std::sin(a), std::cos(a), 0.0f) * radius;
    }
    /// Finger 0 down on the hand at `from` degrees (1.0 out: the hour hand, 1.6: the minute
    /// hand), then round by `by` degrees in steps of at most `step`, kept down; it stops at the win.
    void Turn(float from, float radius, float by, float step = 10.0f) {
        ASSERT_TRUE(h->touchDown(0, At(from, radius)));
        h->Step();
        const int steps = std::max(1, static_cast<int>(std::ceil(std::fabs(by) / step)));
        for (int i = 1; i <= steps && !level->isComplete; ++i) {
            ASSERT_TRUE(h->touchMove(0, At(from + by * static_cast<float>(i) / static_cast<float>(steps), radius)));
            h->Step();
        }
    }
    void Lift() {
        ASSERT_TRUE(h->touchUp(0));
        h->Step();
    }
    /// Sets the clock to `hourAngle` degrees of the hour hand's travel.
    void SetClock(float hourAngle) {
        level->totalHourAngle = hourAngle;
        level->ApplyClockNeedleAngles();
    }
    float Hour() const { return level->totalHourAngle; }
    static constexpr float kHourGrip = 1.0f, kMinuteGrip = 1.6f;

    CinderellaLevelController* level = nullptr;
    engine::Vector3 centre{0.0f};
};

TEST_F(CinderellaTest, TheLevelStartsAtSixWithTheTicking) {
    EXPECT_NEAR(Hour(), 180.0f, 1e-3f);
    EXPECT_TRUE(level->tickingSource->isPlaying());
}

TEST_F(CinderellaTest, CounterClockwiseDoesNothingAndClockwiseCountsOnlyPastTheLastAcceptedAngle) {
    Turn(180.0f, kHourGrip, -40.0f);
    EXPECT_NEAR(Hour(), 180.0f, 1e-3f);
    // Back clockwise: nothing until the finger passes 180 again, then only what is beyond it.
    for (int i = 1; i <= 6; ++i) {
        ASSERT_TRUE(h->touchMove(0, At(140.0f + 10.0f * static_cast<float>(i), kHourGrip)));
        h->Step();
    }
    EXPECT_NEAR(Hour(), 200.0f, 1e-2f);
    EXPECT_NEAR(level->hourNeedlePivot->localEulerAngles().z, 160.0f, 1e-2f);
    Lift();
}

TEST_F(CinderellaTest, AJumpOfMoreThanHalfATurnInOneFrameCountsAsBackward) {
    Turn(180.0f, kHourGrip, 10.0f);
    ASSERT_NEAR(Hour(), 190.0f, 1e-2f);
    ASSERT_TRUE(h->touchMove(0, At(190.0f + 190.0f, kHourGrip)));
    h->Step();
    EXPECT_NEAR(Hour(), 190.0f, 1e-2f);
    Lift();
}

TEST_F(CinderellaTest, AFullTurnOfTheMinuteHandIsOneHour) {
    SetClock(0.0f);
    Turn(0.0f, kMinuteGrip, 360.0f);
    EXPECT_NEAR(Hour(), 30.0f, 1e-2f);
    EXPECT_NEAR(level->hourNeedlePivot->localEulerAngles().z, 330.0f, 1e-2f);
    EXPECT_NEAR(engine::math::DeltaAngle(0.0f, level->minuteNeedlePivot->localEulerAngles().z), 0.0f, 0.05f);
    Lift();
}

struct EightCase {
    const char* name;
    bool minuteHand;
    float turn;  // degrees the finger turns the hand from twelve
    bool wins;
};

class FromTwelve : public CinderellaTest, public ::testing::WithParamInterface<EightCase> {};

TEST_P(FromTwelve, EightOClockWins) {
    const EightCase& c = GetParam();
    SetClock(0.0f);
    if (c.minuteHand) {
        // The hour hand stands on the minute hand's way at twelve: grab the minute hand beyond it.
        Turn(0.0f, 2.1f, c.turn);
    } else {
        Turn(0.0f, kHourGrip, c.turn);
    }
    EXPECT_EQ(level->isComplete, c.wins);
    EXPECT_NEAR(Hour(), c.wins ? 240.0f : (c.minuteHand ? c.turn / 12.0f : c.turn), 0.5f);
    Lift();
}

INSTANTIATE_TEST_SUITE_P(Table, FromTwelve,
                         ::testing::Values(EightCase{"EightMinuteTurns", true, 8.0f * 360.0f, true},
                                           EightCase{"JustShortByTheMinuteHand", true, 8.0f * 360.0f - 20.0f, false},
                                           EightCase{"TwoThirdsOfAnHourTurn", false, 240.0f, true},
                                           EightCase{"JustShortByTheHourHand", false, 235.0f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CinderellaTest, AtEightTheTickingStopsTheGirlCrossFadesAndTheLevelCompletesOnce) {
    engine::SpriteRenderer* girl = Obj("Girl")->GetComponent<engine::SpriteRenderer>();
    const engine::Vector3 scale = girl->transform()->localScale();
    Turn(180.0f, kHourGrip, 70.0f, 5.0f);
    ASSERT_TRUE(level->isComplete);
    const float wonAt = Now();
    EXPECT_FALSE(level->tickingSource->isPlaying());
    EXPECT_EQ(h->soundsPlayed("CinderellaSparkle"), 1);
    EXPECT_NE(Obj("Happy Cinderella Transition"), nullptr);
    Lift();
    h->Advance(level->transformationCrossFadeDuration + 0.1f);
    EXPECT_EQ(Obj("Happy Cinderella Transition"), nullptr);
    EXPECT_EQ(girl->sprite.get(), level->happySprite.get());
    EXPECT_FLOAT_EQ(girl->alpha(), 1.0f);
    EXPECT_NEAR(glm::distance(girl->transform()->localScale(), scale), 0.0f, 1e-4f);
    h->Advance(level->completeDelay);
    EXPECT_EQ(completions, 1);
    EXPECT_NEAR(completedAt - wonAt, level->completeDelay, 2.5f * h->config().frameSeconds);
    EXPECT_FALSE(level->tickingSource->isPlaying());
}

TEST_F(CinderellaTest, TheTickingAndTheSparkleFollowTheSoundSwitch) {
    SettingsState::SetSoundState(false);
    h->Step();
    EXPECT_FALSE(level->tickingSource->isPlaying());
    SettingsState::SetSoundState(true);
    h->Step();
    EXPECT_TRUE(level->tickingSource->isPlaying());
    SettingsState::SetSoundState(false);
    Turn(180.0f, kHourGrip, 70.0f, 5.0f);
    ASSERT_TRUE(level->isComplete);
    Lift();
    h->Advance(level->completeDelay + 0.1f);
    EXPECT_EQ(h->soundsPlayed("CinderellaSparkle"), 0);
    EXPECT_EQ(completions, 1);
}

}  // namespace
