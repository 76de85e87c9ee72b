// Look rotation and the bounded turn toward a rotation: the axes land where asked, degenerate
// inputs give sound rotations, and a turn never passes its target nor goes the long way.
#include <cmath>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "engine/core/LookRotation.h"
#include "engine/core/RotateTowards.h"

namespace {

using engine::Quaternion;
using engine::Vector3;
using engine::math::AngleBetween;
using engine::math::LookRotation;
using engine::math::RotateTowards;

// One distance stands for all three axes, so a single tolerance of 1e-4 covers the whole vector. A
// failure prints only a, so the computed vector goes first and the wanted one second.
void ExpectNear(Vector3 a, Vector3 b, const std::string& what) {
    EXPECT_NEAR(glm::distance(a, b), 0.0f, 1e-4f) << what << ": (" << a.x << ", " << a.y << ", " << a.z << ")";
}

TEST(LookRotation, PutsForwardAndUpWhereAsked) {
    struct Case {
        const char* what;
        Vector3 forward, up, wantForward, wantUp;
    };
    // The unit form of (-3, -3, 0): its length is about 4.243, and 3 / 4.243 is about 0.7071,
    // which is sqrt(0.5).
    const float h = std::sqrt(0.5f);
    // In the last row up (1, 1, 0) loses its part along forward (1, 0, 0), which leaves (0, 1, 0).
    // Forward wins and up gives way.
    const Case cases[] = {
        {"identity", {0, 0, 1}, {0, 1, 0}, {0, 0, 1}, {0, 1, 0}},
        {"2D: up to the right", {0, 0, 1}, {1, 0, 0}, {0, 0, 1}, {1, 0, 0}},
        {"2D: up down-left, not unit", {0, 0, 1}, {-3, -3, 0}, {0, 0, 1}, {-h, -h, 0}},
        {"up leaning on forward is squared off", {1, 0, 0}, {1, 1, 0}, {1, 0, 0}, {0, 1, 0}},
    };
    for (const Case& c : cases) {
        const Quaternion q = LookRotation(c.forward, c.up);
        // Turning local +Z and +Y pins down the whole rotation, since the third axis follows from
        // these two.
        ExpectNear(q * Vector3(0, 0, 1), c.wantForward, std::string(c.what) + " forward");
        ExpectNear(q * Vector3(0, 1, 0), c.wantUp, std::string(c.what) + " up");
    }
}

TEST(LookRotation, DegenerateInputsGiveSoundRotations) {
    const Quaternion none = LookRotation(Vector3(0.0f), Vector3(0, 1, 0));
    ExpectNear(none * Vector3(1, 2, 3), Vector3(1, 2, 3), "zero forward: no turn");
    // With up parallel to forward no single roll is right, so only the forward axis and the unit
    // length are checked, and up is left open.
    const Quaternion along = LookRotation(Vector3(0, 2, 0), Vector3(0, 1, 0));
    ExpectNear(along * Vector3(0, 0, 1), Vector3(0, 1, 0), "up along forward: forward still holds");
    EXPECT_NEAR(glm::length(along), 1.0f, 1e-5f);
}

TEST(RotateTowards, TurnsByAtMostTheStepAndNeverPastTheTarget) {
    const Quaternion from = engine::math::AngleZ(0.0f);
    struct Case {
        const char* what;
        float target, step, expectZ;
    };
    // For the 300 degree target the short way is -60, so a step of 40 stops at -40 and not at +40.
    const Case cases[] = {
        {"a step short", 90, 30, 30},
        {"within the step: on it", 20, 30, 20},
        {"the short way round", 300, 40, -40},
        {"no step", 90, 0, 0},
        {"a negative step turns nothing", 90, -10, 0},
    };
    for (const Case& c : cases) {
        const Quaternion q = RotateTowards(from, engine::math::AngleZ(c.target), c.step);
        // Comparing by angle treats q and -q as equal, which a comparison by components would not.
        EXPECT_NEAR(AngleBetween(q, engine::math::AngleZ(c.expectZ)), 0.0f, 0.05f) << c.what;
    }
}

TEST(RotateTowards, AngleBetweenIsTheShortestTurn) {
    EXPECT_NEAR(AngleBetween(engine::math::AngleZ(10), engine::math::AngleZ(100)), 90.0f, 1e-2f);
    // The plain difference is 340 degrees; the other way round, across 180, it is 20.
    EXPECT_NEAR(AngleBetween(engine::math::AngleZ(-170), engine::math::AngleZ(170)), 20.0f, 1e-2f);
    // q and -q are the same rotation.
    EXPECT_NEAR(AngleBetween(engine::math::AngleZ(30), -engine::math::AngleZ(30)), 0.0f, 1e-2f);
}

}  // namespace
