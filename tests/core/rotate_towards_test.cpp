// A bounded turn a step: never past the goal, never more than the step, the shorter way round.
#include <gtest/gtest.h>

#include "engine/core/Math.h"
#include "engine/core/RotateTowards.h"

namespace {

using engine::math::AngleBetween;
using engine::math::RotateTowards;

engine::Quaternion AboutZ(float degrees) { return engine::math::AngleZ(degrees); }

TEST(RotateTowards, TurnsByAtMostTheStepTheShorterWay) {
    struct Case { float from, to, step, expected; };
    const Case cases[] = {
        {0.0f, 25.0f, 9.0f, 9.0f},       // a 540 deg/s tilt's first frame
        {0.0f, 25.0f, 30.0f, 25.0f},     // within reach: the goal exactly
        {0.0f, 25.0f, 0.0f, 0.0f},       // no step
        {0.0f, 25.0f, -5.0f, 0.0f},      // a negative step turns nothing
        {170.0f, -170.0f, 10.0f, 180.0f},  // across 180, not the long way
        {-10.0f, 20.0f, 10.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " to " << c.to << " by " << c.step);
        const engine::Quaternion got = RotateTowards(AboutZ(c.from), AboutZ(c.to), c.step);
        EXPECT_NEAR(AngleBetween(got, AboutZ(c.expected)), 0.0f, 0.05f);
    }
}

TEST(RotateTowards, ReachesTheGoalInCeilAngleOverStepSteps) {
    engine::Quaternion q = AboutZ(0.0f);
    int steps = 0;
    while (AngleBetween(q, AboutZ(25.0f)) > 0.0f && steps < 10) {
        q = RotateTowards(q, AboutZ(25.0f), 9.0f);
        ++steps;
    }
    EXPECT_EQ(steps, 3);
}

TEST(RotateTowards, AngleBetweenIsTheShortestTurn) {
    EXPECT_NEAR(AngleBetween(engine::math::AngleZ(10), engine::math::AngleZ(100)), 90.0f, 1e-2f);
    EXPECT_NEAR(AngleBetween(engine::math::AngleZ(-170), engine::math::AngleZ(170)), 20.0f, 1e-2f);
    // q and -q are the same rotation.
    EXPECT_NEAR(AngleBetween(engine::math::AngleZ(30), -engine::math::AngleZ(30)), 0.0f, 0.05f);
}

}  // namespace
