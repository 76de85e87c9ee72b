// The pixel-speed drag: a sample needs time to have passed, renews the last sample, and the turn
// it gives for one swipe is the same at any frame rate.
#include <gtest/gtest.h>

#include "levels/common/PixelVelocityTurn.h"

namespace {

using Velmora::Trickset::Common::PixelVelocityStep;
using Velmora::Trickset::Common::PixelVelocityTurn;
using Velmora::Trickset::Common::SamplePixelVelocity;

TEST(PixelVelocityTurn, ASampleWithoutTimePassedChangesNothing) {
    float lastX = 100.0f, lastTime = 2.0f;
    PixelVelocityStep step{7.0f, 9.0f};
    EXPECT_FALSE(SamplePixelVelocity(160.0f, 2.0f, lastX, lastTime, step));
    EXPECT_FALSE(SamplePixelVelocity(160.0f, 1.5f, lastX, lastTime, step));  // time went back
    EXPECT_EQ(lastX, 100.0f);
    EXPECT_EQ(lastTime, 2.0f);
    EXPECT_EQ(step.dx, 7.0f);
    ASSERT_TRUE(SamplePixelVelocity(130.0f, 2.5f, lastX, lastTime, step));
    EXPECT_FLOAT_EQ(step.dx, 30.0f);
    EXPECT_FLOAT_EQ(step.velocity, 60.0f);
    EXPECT_EQ(lastX, 130.0f);
    EXPECT_EQ(lastTime, 2.5f);
}

struct RateCase {
    const char* name;
    int framesPerSecond;
};

class PixelVelocityRate : public ::testing::TestWithParam<RateCase> {};

// 300 pixels in half a second at rate 0.1: 0.1 degree per pixel at a steady rate, 30 degrees.
TEST_P(PixelVelocityRate, OneSwipeTurnsTheSameAtAnyFrameRate) {
    const int frames = GetParam().framesPerSecond / 2;
    const float frame = 1.0f / static_cast<float>(GetParam().framesPerSecond);
    float lastX = 0.0f, lastTime = 0.0f, turned = 0.0f;
    PixelVelocityStep step;
    for (int k = 1; k <= frames; ++k) {
        ASSERT_TRUE(SamplePixelVelocity(300.0f * static_cast<float>(k) / static_cast<float>(frames),
                                        frame * static_cast<float>(k), lastX, lastTime, step));
        turned += PixelVelocityTurn(step.velocity, 0.1f, frame);
    }
    EXPECT_NEAR(turned, 30.0f, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Table, PixelVelocityRate,
                         ::testing::Values(RateCase{"Thirty", 30}, RateCase{"Sixty", 60}, RateCase{"OneTwenty", 120}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
