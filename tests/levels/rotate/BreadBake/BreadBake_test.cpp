// The toaster timer: a press on the needle, then each time the finger leaves a 20-pixel circle
// round the last step the needle winds clockwise toward current + 0.5 × the sideways pixels (at
// 5 per second of frame time), ticking unless the tick still plays; holding still 1 s stops the
// tick; a full turn wound runs the needle down, pops the toast after 2 s and completes 1 s later.
#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "framework/events/GameBase.h"
#include "levels/common/ChannelState.h"
#include "levels/common/StepCamera.h"
#include "levels/rotate/BreadBake/TimerNeedleRotation.h"
#include "tests/levels/common/GameplayLevelTest.h"

namespace {

using Velmora::Core::AudioSources;
using Velmora::Trickset::GameBase;
using Velmora::Trickset::BreadBake::TimerNeedleRotation;

class BreadBakeTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play("BreadBake");
        ASSERT_TRUE(h->WaitForLevelReady());
        timer = Obj("Toaster")->GetComponent<TimerNeedleRotation>();
        ASSERT_NE(timer, nullptr);
        camera = Velmora::Trickset::Common::StepCamera(Velmora::Trickset::Common::CameraFallback::MainCamera);
        ASSERT_NE(camera, nullptr);
    }
    void TearDown() override {
        GameBase::isInputDisabled = false;
        GameplayLevelTest::TearDown();
    }
    engine::Vector3 World(engine::Vector2 pixels) const {
        engine::Vector3 w = camera->ScreenToWorldPoint(engine::Vector3(pixels, 10.0f));
        w.z = 0.0f;
        return w;
    }
    void Down() {
        start = engine::Vector2(camera->WorldToScreenPoint(Pos("Needle")));
        ASSERT_TRUE(h->touchDown(0, World(start)));
        h->Step();
    }
    /// Moves to `offset` pixels from the press, one frame.
    void To(engine::Vector2 offset) {
        ASSERT_TRUE(h->touchMove(0, World(start + offset)));
        h->Step();
    }
    /// `strokes` frames going back and forth `pixels` sideways.
    void Wind(float pixels, int strokes) {
        for (int k = 0; k < strokes; ++k) To(engine::Vector2(k % 2 == 0 ? pixels : 0.0f, 0.0f));
    }
    void Lift() {
        ASSERT_TRUE(h->touchUp(0));
        h->Step();
    }
    float Step(float pixels) const { return 0.5f * pixels * 5.0f * h->config().frameSeconds; }

    TimerNeedleRotation* timer = nullptr;
    engine::Camera* camera = nullptr;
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
    To(c.offset);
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
    To(engine::Vector2(0.0f, 40.0f));  // a step with no sideways travel
    EXPECT_FLOAT_EQ(timer->currentAngle, wound);
    const float z = Obj("Needle")->transform()->eulerAngles().z;
    EXPECT_NEAR(z, 360.0f - wound, 0.01f);
    Lift();
    EXPECT_FALSE(Velmora::Trickset::Common::GameplayChannelPlaying(AudioSources::gameplaySounds));
}

TEST_F(BreadBakeTest, HoldingStillASecondStopsTheTickAndTheNextStepStartsItAgain) {
    Down();
    To(engine::Vector2(40.0f, 0.0f));
    EXPECT_EQ(h->soundsPlayed("toasterTick"), 1);
    h->Advance(1.1f);  // still on the last step
    EXPECT_FALSE(Velmora::Trickset::Common::GameplayChannelPlaying(AudioSources::gameplaySounds));
    To(engine::Vector2(0.0f, 0.0f));
    EXPECT_EQ(h->soundsPlayed("toasterTick"), 2);
    Lift();
}

TEST_F(BreadBakeTest, AFullTurnRunsItDownPopsTheToastAndCompletesThreeSecondsLater) {
    Down();
    for (int k = 0; k < 1200 && !GameBase::isInputDisabled; ++k) To(engine::Vector2(k % 2 == 0 ? 40.0f : 0.0f, 0.0f));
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
    start = engine::Vector2(camera->WorldToScreenPoint(Pos("Toaster/Label")));
    ASSERT_TRUE(h->touchDown(0, World(start)));
    h->Step();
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
