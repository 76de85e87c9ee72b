// The toaster timer: a press on the needle, then each time the finger leaves a 20-pixel circle
// round the last step the needle winds clockwise toward current + 0.5 × the sideways pixels (at
// 5 per second of frame time), ticking unless the tick still plays; holding still 1 s stops the
// tick; a full turn wound runs the needle down, pops the toast after 2 s and completes 1 s later.
#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "framework/events/GameBase.h"
#include "levels/common/ChannelState.h"
#include "levels/rotate/BreadBake/TimerNeedleRotation.h"
#include "tests/levels/common/PixelFingerTest.h"

namespace {

using Velmora::Core::AudioSources;
using Velmora::Trickset::GameBase;
using Velmora::Trickset::BreadBake::TimerNeedleRotation;

class BreadBakeTest : public level_test::PixelFingerTest {
protected:
    void SetUp() override {
        PixelFingerTest::SetUp();
        PlayLevel("BreadBake");
        timer = Obj("Toaster")->GetComponent<TimerNeedleRotation>();
        ASSERT_NE(timer, nullptr);
    }
    void Down() {
        start = Pixels(Pos("Needle"));
        PixelFingerTest::Down(start);
    }
    /// Moves to `offset` pixels from the press, one frame.
    void ToOffset(engine::Vector2 offset) { To(start + offset); }
    /// `strokes` frames going back and forth `pixels` sideways.
    void Wind(float pixels, int strokes) {
        for (int k = 0; k < strokes; ++k) ToOffset(engine::Vector2(k % 2 == 0 ? pixels : 0.0f, 0.0f));
    }
    TimerNeedleRotation* timer = nullptr;
    engine::Vector2 start{0.0f};
};

struct MoveCase {
    const char* name;
    engine::Vector2 offset;  // pixels from the press, in one frame
    float wound;             // degrees expected after it
};

class ToasterMove : public BreadBakeTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(ToasterMove, OnlyATravelPastTwentyPixelsWindsAndOnlyItsSidewaysPart) {
    const MoveCase& c = GetParam();
    Down();
    ToOffset(c.offset);
    EXPECT_NEAR(timer->currentAngle, c.wound, 1e-3f);
    // Every applied step ticks, an upward one too.
    EXPECT_EQ(h->soundsPlayed("toasterTick"), glm::length(c.offset) > 20.0f ? 1 : 0);
    Lift();
}

INSTANTIATE_TEST_SUITE_P(
    Table, ToasterMove,
    ::testing::Values(MoveCase{"Within", {19.0f, 0.0f}, 0.0f}, MoveCase{"WithinSlanted", {14.0f, 14.0f}, 0.0f},
                      MoveCase{"Right", {40.0f, 0.0f}, 0.5f * 40.0f * 5.0f / 60.0f},
                      MoveCase{"LeftWindsTheSameWay", {-40.0f, 0.0f}, 0.5f * 40.0f * 5.0f / 60.0f},
                      MoveCase{"Upward", {0.0f, 30.0f}, 0.0f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BreadBakeTest, ItNeverWindsBackAndTheNeedleShowsTheWoundAngleClockwise) {
    Down();
    Wind(40.0f, 30);
    const float wound = timer->currentAngle;
    EXPECT_GT(wound, 0.0f);
    ToOffset(engine::Vector2(0.0f, 40.0f));  // a step with no sideways travel
    EXPECT_FLOAT_EQ(timer->currentAngle, wound);
    const float z = Obj("Needle")->transform()->eulerAngles().z;
    EXPECT_NEAR(z, 360.0f - wound, 0.01f);
    Lift();
    EXPECT_FALSE(Velmora::Trickset::Common::GameplayChannelPlaying(AudioSources::gameplaySounds));
}

TEST_F(BreadBakeTest, HoldingStillASecondStopsTheTickAndTheNextStepStartsItAgain) {
    Down();
    ToOffset(engine::Vector2(40.0f, 0.0f));
    EXPECT_EQ(h->soundsPlayed("toasterTick"), 1);
    h->Advance(1.1f);  // still on the last step
    EXPECT_FALSE(Velmora::Trickset::Common::GameplayChannelPlaying(AudioSources::gameplaySounds));
    ToOffset(engine::Vector2(0.0f, 0.0f));
    EXPECT_EQ(h->soundsPlayed("toasterTick"), 2);
    Lift();
}

TEST_F(BreadBakeTest, AFullTurnRunsItDownPopsTheToastAndCompletesThreeSecondsLater) {
    Down();
    for (int k = 0; k < 1200 && !GameBase::isInputDisabled; ++k) ToOffset(engine::Vector2(k % 2 == 0 ? 40.0f : 0.0f, 0.0f));
    ASSERT_TRUE(GameBase::isInputDisabled);
    EXPECT_LE(timer->currentAngle, 360.0f);
    const float woundAt = Now();
    const float toastY = Obj("Toast")->transform()->localPosition().y;
    Lift();
    h->Advance(1.9f);
    EXPECT_FLOAT_EQ(Obj("Toast")->transform()->localPosition().y, toastY);
    h->Advance(0.95f);
    EXPECT_NEAR(Obj("Toast")->transform()->localPosition().y, 2.75f, 1e-3f);
    EXPECT_NEAR(Obj("Lever")->transform()->localPosition().y, -0.5f, 1e-3f);
    h->Advance(1.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_NEAR(completedAt - woundAt, 3.0f, 3.0f * h->config().frameSeconds);
}

TEST_F(BreadBakeTest, APressOffTheDialWindsNothing) {
    start = Pixels(Pos("Toaster/Label"));
    PixelFingerTest::Down(start);
    Wind(40.0f, 10);
    Lift();
    EXPECT_FLOAT_EQ(timer->currentAngle, 0.0f);
}

TEST_F(BreadBakeTest, TheSolutionWindsItAndCompletes) {
    EXPECT_TRUE(Solve("BreadBake"));
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(h->errors().empty());
}

}  // namespace
