// The balancing levels' sway: the easing is the same in one frame or two halves, an interval
// keeps to its range's mended bounds, and a gust comes only when its timer runs out, kicks the
// offset by at most its strength within [-1, 1] and dies away between gusts.
#include <cmath>

#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "levels/common/Gusts.h"

namespace {

using namespace Velmora::Trickset::Common;

TEST(Gusts, EasingDoesNotDependOnTheFrameRate) {
    const float whole = EaseToward(0.0f, 1.0f, 2.8f, 0.1f);
    const float halves = EaseToward(EaseToward(0.0f, 1.0f, 2.8f, 0.05f), 1.0f, 2.8f, 0.05f);
    EXPECT_NEAR(whole, halves, 1e-6f);
    EXPECT_NEAR(whole, 1.0f - std::exp(-0.28f), 1e-6f);
    EXPECT_FLOAT_EQ(EaseToward(0.3f, 1.0f, 0.0f, 0.1f), 0.3f) << "a rate of 0 stands still";
}

struct IntervalCase {
    const char* name;
    engine::Vector2 range;
    float low, high;
};

class GustInterval : public ::testing::TestWithParam<IntervalCase> {};

TEST_P(GustInterval, KeepsToTheMendedRange) {
    const IntervalCase& c = GetParam();
    engine::Random::InitState(7);
    for (int i = 0; i < 200; ++i) {
        const float s = DrawGustInterval(c.range);
        EXPECT_GE(s, c.low);
        EXPECT_LE(s, c.high);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, GustInterval,
                         ::testing::Values(IntervalCase{"AsGiven", {0.18f, 0.55f}, 0.18f, 0.55f},
                                           IntervalCase{"LowRaisedToAFloor", {-1.0f, 0.02f}, 0.05f, 0.05f},
                                           IntervalCase{"HighRaisedToTheLow", {0.4f, 0.1f}, 0.4f, 0.4f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Gusts, NoGustBeforeTheTimerRunsOutAndTheOffsetDiesAway) {
    float offset = 0.5f, timer = 1.0f;
    StepGust(offset, timer, 0.4f, 1.75f, {0.18f, 0.55f}, 0.1f);
    EXPECT_NEAR(timer, 0.9f, 1e-6f);
    EXPECT_NEAR(offset, 0.5f * std::exp(-0.175f), 1e-6f);
}

TEST(Gusts, AGustKicksByAtMostItsStrengthWithinTheUnitRange) {
    engine::Random::InitState(11);
    for (const float start : {0.0f, 0.95f, -0.95f}) {
        for (int i = 0; i < 100; ++i) {
            float offset = start, timer = 0.01f;
            StepGust(offset, timer, 0.4f, 0.0f, {0.18f, 0.55f}, 0.02f);
            EXPECT_LE(std::abs(offset - start), 0.4f + 1e-6f);
            EXPECT_LE(std::abs(offset), 1.0f);
            EXPECT_GE(timer, 0.18f);
            EXPECT_LE(timer, 0.55f);
        }
    }
}

}  // namespace
