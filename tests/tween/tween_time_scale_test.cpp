// A tween's own speed: its frames count for `scale` times their seconds, set before it plays or
// while it plays (also once the tween pass steps it the quick way), and a speed that makes no
// sense is refused, leaving the old one.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "engine/core/Log.h"
#include "engine/tween/TweenTimeScale.h"
#include "tests/tween/TweenFixture.h"

namespace {

using namespace engine;
using tween_test::TweenFixture;

constexpr float kFrame = 1.0f / 60;

class TweenTimeScale : public TweenFixture {
protected:
    void Seconds(float s) {
        for (int i = 0, n = static_cast<int>(s / kFrame + 0.5f); i < n; ++i) engine.Step(kFrame);
    }
};

struct ScaleCase {
    const char* name;
    float scale;
    float xAfterHalfASecond;  // of a linear 1 s move from 0 to 10
};

class TweenTimeScales : public TweenTimeScale, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(TweenTimeScales, AFrameCountsForItsScaleTimesItsSeconds) {
    const ScaleCase& c = GetParam();
    Transform* t = Make();
    TweenHandle move = tweens::MoveX(t, 10, 1).SetEase(Ease::Linear);
    tweens::SetTimeScale(move, c.scale);
    EXPECT_FLOAT_EQ(tweens::TimeScaleOf(move), c.scale);
    Seconds(0.5f);
    EXPECT_NEAR(t->position().x, c.xAfterHalfASecond, 0.02f);
}

INSTANTIATE_TEST_SUITE_P(Cases, TweenTimeScales,
                         ::testing::Values(ScaleCase{"AsTheClock", 1, 5}, ScaleCase{"Twice", 2, 10},
                                           ScaleCase{"Half", 0.5f, 2.5f}, ScaleCase{"Held", 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// An endless bob steps the quick way once it runs; a new speed must still take hold there.
TEST_F(TweenTimeScale, ANewSpeedTakesHoldWhileTheTweenPlays) {
    Transform* t = Make();
    TweenHandle bob = tweens::MoveX(t, 10, 1).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
    Seconds(0.25f);
    ASSERT_NEAR(t->position().x, 2.5f, 0.02f);
    tweens::SetTimeScale(bob, 3);
    Seconds(0.25f);
    EXPECT_NEAR(t->position().x, 10.0f, 0.05f) << "0.75 s of the loop in 0.25 s";
    tweens::SetTimeScale(bob, 1);
    Seconds(0.25f);
    EXPECT_NEAR(t->position().x, 7.5f, 0.05f) << "back at the clock's pace, on the way back";
}

TEST_F(TweenTimeScale, ANegativeOrNonFiniteSpeedIsRefused) {
    Transform* t = Make();
    TweenHandle move = tweens::MoveX(t, 10, 1).SetEase(Ease::Linear);
    tweens::SetTimeScale(move, 2);
    for (const float bad : {-1.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        LogCapture capture;
        tweens::SetTimeScale(move, bad);
        EXPECT_TRUE(capture.Contains("a tween's speed is 0 or more", LogLevel::Error));
        EXPECT_FLOAT_EQ(tweens::TimeScaleOf(move), 2);
    }
    tweens::SetTimeScale(TweenHandle(), 2);  // a gone tween: nothing to do, nothing said
    EXPECT_FLOAT_EQ(tweens::TimeScaleOf(TweenHandle()), 1);
}

TEST_F(TweenTimeScale, ATweenInsideASequenceKeepsTheSequencesPace) {
    Transform* t = Make();
    TweenHandle move = tweens::MoveX(t, 10, 1).SetEase(Ease::Linear);
    tweens::Sequence().Append(move);
    LogCapture capture;
    tweens::SetTimeScale(move, 3);
    EXPECT_TRUE(capture.Contains("keeps its sequence's pace", LogLevel::Error));
    Seconds(0.5f);
    EXPECT_NEAR(t->position().x, 5.0f, 0.05f);
}

}  // namespace
