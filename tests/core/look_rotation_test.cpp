// Look rotation: the axes land where asked, and degenerate inputs give sound rotations.
#include <cmath>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "engine/core/LookRotation.h"

namespace {

using engine::Quaternion;
using engine::Vector3;
using engine::math::LookRotation;

// Compares by distance, so a single tolerance of 1e-4 covers all three components together.
void ExpectNear(Vector3 a, Vector3 b, const std::string& what) {
    EXPECT_NEAR(glm::distance(a, b), 0.0f, 1e-4f) << what << ": (" << a.x << ", " << a.y << ", " << a.z << ")";
}

TEST(LookRotation, PutsForwardAndUpWhereAsked) {
    struct Case {
        const char* what;
        Vector3 forward, up, wantForward, wantUp;
    };
    // Component of the unit diagonal, about 0.7071: (-3, -3, 0) has length 4.243, and 3 / 4.243
    // gives this value.
    const float h = std::sqrt(0.5f);
    // In the last row, up (1, 1, 0) loses its part along forward, (1, 0, 0), which leaves (0, 1,
    // 0).
    const Case cases[] = {
        {"identity", {0, 0, 1}, {0, 1, 0}, {0, 0, 1}, {0, 1, 0}},
        {"2D: up to the right", {0, 0, 1}, {1, 0, 0}, {0, 0, 1}, {1, 0, 0}},
        {"2D: up down-left, not unit", {0, 0, 1}, {-3, -3, 0}, {0, 0, 1}, {-h, -h, 0}},
        {"up leaning on forward is squared off", {1, 0, 0}, {1, 1, 0}, {1, 0, 0}, {0, 1, 0}},
    };
    for (const Case& c : cases) {
        const Quaternion q = LookRotation(c.forward, c.up);
        ExpectNear(q * Vector3(0, 0, 1), c.wantForward, std::string(c.what) + " forward");
        ExpectNear(q * Vector3(0, 1, 0), c.wantUp, std::string(c.what) + " up");
    }
}

TEST(LookRotation, DegenerateInputsGiveSoundRotations) {
    const Quaternion none = LookRotation(Vector3(0.0f), Vector3(0, 1, 0));
    // Three different components, so a turn about any axis would show.
    ExpectNear(none * Vector3(1, 2, 3), Vector3(1, 2, 3), "zero forward: no turn");
    // Parallel inputs leave the roll about forward open, so just the forward axis and unit length
    // are checked.
    const Quaternion along = LookRotation(Vector3(0, 2, 0), Vector3(0, 1, 0));
    ExpectNear(along * Vector3(0, 0, 1), Vector3(0, 1, 0), "up along forward: forward still holds");
    EXPECT_NEAR(glm::length(along), 1.0f, 1e-5f);
}

}  // namespace
