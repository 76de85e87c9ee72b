// The 2D critically damped follower: it closes on its target from any side without passing it,
// follows each axis like the 1D one while the way is straight along it, and keeps its speed
// between calls.
#include <gtest/gtest.h>

#include "engine/core/SmoothDamp.h"
#include "engine/core/SmoothDamp2D.h"

namespace {

constexpr float kDt = 1.0f / 60.0f;

struct FollowCase {
    engine::Vector2 from, to;
    float smoothTime;
};

TEST(SmoothDamp2D, ReachesItsTargetFromAnySideWithoutPassingIt) {
    for (const FollowCase c : {FollowCase{{0, 0}, {1, 0}, 0.1f}, {{0, 0}, {-0.6f, 0.8f}, 0.1f},
                               {{3, -2}, {0, 0}, 0.3f}, {{1, 1}, {1, 1}, 0.1f}, {{0, 0}, {0, 5}, 0.0f}}) {
        engine::Vector2 v(0.0f), p = c.from;
        const engine::Vector2 way = c.to - c.from;
        for (int i = 0; i < 300; ++i) {
            p = engine::math::SmoothDamp(p, c.to, v, c.smoothTime, kDt);
            EXPECT_LE(glm::dot(way, p - c.to), 1e-5f) << "past the target at step " << i;
        }
        EXPECT_NEAR(p.x, c.to.x, 1e-3f);
        EXPECT_NEAR(p.y, c.to.y, 1e-3f);
    }
}

TEST(SmoothDamp2D, AlongOneAxisItMatchesTheOneDimensionalFollower) {
    engine::Vector2 v2(0.0f), p2(0.0f);
    float v1 = 0.0f, p1 = 0.0f;
    for (int i = 0; i < 20; ++i) {
        p2 = engine::math::SmoothDamp(p2, {0.0f, 1.0f}, v2, 0.1f, kDt);
        p1 = engine::math::SmoothDamp(p1, 1.0f, v1, 0.1f, kDt);
        EXPECT_NEAR(p2.y, p1, 1e-6f);
        EXPECT_EQ(p2.x, 0.0f);
    }
    EXPECT_NEAR(v2.y, v1, 1e-5f) << "the speed is kept between calls";
}

}  // namespace
