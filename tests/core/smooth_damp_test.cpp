// The critically damped follower: it closes on its target within a few smoothing times from
// either side, never passes it, and a longer smoothing time follows more slowly.
#include <algorithm>

#include <gtest/gtest.h>

#include "engine/core/SmoothDamp.h"

namespace {

float Follow(float from, float to, float smoothTime, float seconds, float* maxPast = nullptr) {
    constexpr float kDt = 1.0f / 60.0f;
    float value = from, velocity = 0.0f;
    for (float t = 0.0f; t < seconds; t += kDt) {
        value = engine::math::SmoothDamp(value, to, velocity, smoothTime, kDt);
        if (maxPast) *maxPast = std::max(*maxPast, to > from ? value - to : to - value);
    }
    return value;
}

struct FollowCase {
    float from, to, smoothTime;
};

TEST(SmoothDamp, ReachesItsTargetFromEitherSideWithoutPassingIt) {
    for (const FollowCase c : {FollowCase{0, 90, 0.08f}, {90, -30, 0.08f}, {0, 1, 0.5f}, {5, 5, 0.1f}, {0, 10, 0.0f}}) {
        float past = -1.0f;
        EXPECT_NEAR(Follow(c.from, c.to, c.smoothTime, 8.0f * std::max(c.smoothTime, 0.1f), &past), c.to, 0.01f)
            << c.from << " -> " << c.to;
        EXPECT_LE(past, 0.0f) << c.from << " -> " << c.to;
    }
}

TEST(SmoothDamp, ALongerSmoothingTimeFollowsMoreSlowly) {
    EXPECT_GT(Follow(0, 100, 0.08f, 0.1f), Follow(0, 100, 0.3f, 0.1f));
    // About a smoothing time in, most of the way is done, not all of it.
    const float atOneSmoothTime = Follow(0, 100, 0.2f, 0.2f);
    EXPECT_GT(atOneSmoothTime, 50.0f);
    EXPECT_LT(atOneSmoothTime, 100.0f);
}

}  // namespace
