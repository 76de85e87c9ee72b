// Spherical interpolation: the ends are the inputs, the direction turns at an even angle along
// the great circle while the length blends linearly, t outside 0..1 is clamped, and parallel,
// opposite and zero vectors give sound answers.
#include <cmath>

#include <gtest/gtest.h>

#include "engine/core/Slerp.h"

namespace {

using engine::Vector3;
using engine::math::Slerp;

void ExpectNear(Vector3 a, Vector3 b, const char* what) {
    EXPECT_NEAR(a.x, b.x, 1e-4f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-4f) << what;
    EXPECT_NEAR(a.z, b.z, 1e-4f) << what;
}

TEST(Slerp, TurnsAtAnEvenAngleWhileTheLengthBlends) {
    const Vector3 x(2.0f, 0.0f, 0.0f), y(0.0f, 4.0f, 0.0f);
    ExpectNear(Slerp(x, y, 0.0f), x, "start");
    ExpectNear(Slerp(x, y, 1.0f), y, "end");
    const float half = std::sqrt(0.5f) * 3.0f;
    ExpectNear(Slerp(x, y, 0.5f), Vector3(half, half, 0.0f), "45 degrees at length 3");
    const Vector3 third = Slerp(x, y, 1.0f / 3.0f);
    EXPECT_NEAR(std::atan2(third.y, third.x), 3.14159265f / 6.0f, 1e-4f);
}

TEST(Slerp, ClampsT) {
    const Vector3 a(1.0f, 0.0f, 0.0f), b(0.0f, 0.0f, 1.0f);
    ExpectNear(Slerp(a, b, -1.0f), a, "below 0");
    ExpectNear(Slerp(a, b, 2.0f), b, "above 1");
}

TEST(Slerp, ParallelVectorsBlendTheirLengthOnly) {
    // A uniform scale growing towards one: the step is that fraction of the remaining way.
    ExpectNear(Slerp(Vector3(0.1f), Vector3(1.0f), 0.25f), Vector3(0.325f), "uniform scale");
}

TEST(Slerp, OppositeAndZeroVectorsGiveSoundAnswers) {
    const Vector3 mid = Slerp(Vector3(1.0f, 0.0f, 0.0f), Vector3(-1.0f, 0.0f, 0.0f), 0.5f);
    EXPECT_NEAR(glm::length(mid), 1.0f, 1e-4f);
    EXPECT_NEAR(mid.x, 0.0f, 1e-4f) << "a quarter turn about some axis at right angles";
    ExpectNear(Slerp(Vector3(0.0f), Vector3(0.0f, 2.0f, 0.0f), 0.5f), Vector3(0.0f, 1.0f, 0.0f), "from zero");
    EXPECT_FALSE(std::isnan(Slerp(Vector3(0.0f), Vector3(0.0f), 0.5f).x));
}

}  // namespace
