// The finger's pace: a far goal is neared by one step in x and y, a near one is reached, and the
// finger always stays on the touch plane.
#include <gtest/gtest.h>

#include "tools/harness/FingerPace.h"

namespace {

TEST(FingerPace, StepsTowardTheGoalAtMostOneStep) {
    struct Case { const char* name; engine::Vector3 from, to; float step; engine::Vector3 want; };
    const Case cases[] = {
        {"far along x", {0, 0, 0}, {10, 0, 0}, 0.5f, {0.5f, 0, 0}},
        {"far on a diagonal", {1, 1, 0}, {4, 5, 0}, 1.0f, {1.6f, 1.8f, 0}},
        {"near: reached", {0, 0, 0}, {0.1f, -0.2f, 0}, 0.5f, {0.1f, -0.2f, 0}},
        {"already there", {2, 3, 0}, {2, 3, 0}, 0.5f, {2, 3, 0}},
        {"depth dropped", {0, 0, 4}, {0, 1, 9}, 2.0f, {0, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const engine::Vector3 got = harness::StepAtPace(c.from, c.to, c.step);
        EXPECT_NEAR(got.x, c.want.x, 1e-5f);
        EXPECT_NEAR(got.y, c.want.y, 1e-5f);
        EXPECT_EQ(got.z, 0.0f);
    }
}

}  // namespace
