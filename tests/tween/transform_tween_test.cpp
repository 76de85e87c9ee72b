// Transform tween kinds: rotation modes, punch and shake, jumps, paths, value tweens.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "tests/tween/TweenFixture.h"

using namespace engine;
using namespace tween_test;

namespace {

using TweenTransform = TweenFixture;

// ---- rotation modes ----

struct RotateCase {
    // Used as the test's name suffix, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    float startZ;
    // The target angle, or the amount added to the start in Relative mode.
    float endZ;
    RotateMode mode;
    float quarterZ;  // read back at a quarter of the way, degrees in [0, 360)
    float midZ;
    float finalZ;
};

class TweenRotateModes : public TweenFixture, public ::testing::WithParamInterface<RotateCase> {};

TEST_P(TweenRotateModes, AnglesAlongTheWay) {
    const RotateCase& c = GetParam();
    Transform* t = Make();
    t->SetLocalEulerAngles({0, 0, c.startZ});
    tweens::LocalRotate(t, {0, 0, c.endZ}, 1, c.mode).SetEase(Ease::Linear);
    // Read through Euler angles, which come back wrapped; the checks use DeltaAngle so that a
    // reading just under 360 still matches an expected 0.
    auto z = [&] { return t->localEulerAngles().z; };
    engine.Step(0.25f);
    EXPECT_NEAR(math::DeltaAngle(c.quarterZ, z()), 0, 1e-3f) << "quarter";
    engine.Step(0.25f);
    EXPECT_NEAR(math::DeltaAngle(c.midZ, z()), 0, 1e-3f) << "midpoint";
    engine.Step(0.5f);
    EXPECT_NEAR(math::DeltaAngle(c.finalZ, z()), 0, 1e-3f) << "end";
}

// The expected columns are the start plus 1/4, 1/2 and all of the turn, wrapped into one circle.
// FullFromReadBack turns 28 from 332: 332 + 7 = 339, 332 + 14 = 346, then 360, which is 0.
// RelativeAdds goes 30 - 2 = 28, 30 - 4 = 26 and 30 - 8 = 22.
INSTANTIATE_TEST_SUITE_P(
    Modes, TweenRotateModes,
    ::testing::Values(
        // 0 → 720 turns twice with the full difference, not at all the shortest way.
        RotateCase{"FullTwoTurns", 0, 720, RotateMode::FullDifference, 180, 0, 0},
        RotateCase{"ShortestTwoTurns", 0, 720, RotateMode::Shortest, 0, 0, 0},
        // 0 → 270: the shortest way is −90; the full difference goes +270.
        RotateCase{"Shortest270", 0, 270, RotateMode::Shortest, 337.5f, 315, 270},
        RotateCase{"Full270", 0, 270, RotateMode::FullDifference, 67.5f, 135, 270},
        // −28 reads back as 332; to 360 with the full difference turns +28 back to upright.
        RotateCase{"FullFromReadBack", -28, 360, RotateMode::FullDifference, 339, 346, 0},
        RotateCase{"RelativeAdds", 30, -8, RotateMode::Relative, 28, 26, 22}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TweenTransform, QuaternionRotationAndIncrementalEulerLoops) {
    Transform* q = Make("Q");
    tweens::RotateQuaternion(q, math::Euler({0, 0, 90}), 1).SetEase(Ease::Linear);
    Transform* spin = Make("Spin");
    // Incremental loops start each round where the last one ended, so three quarter turns add up
    // to 270 and don't snap back to 0.
    tweens::LocalRotate(spin, {0, 0, 90}, 1, RotateMode::FullDifference)
        .SetEase(Ease::Linear)
        .SetLoops(3, LoopType::Incremental);
    engine.Step(0.5f);
    EXPECT_NEAR(q->eulerAngles().z, 45, 1e-3f);
    engine.Step(1.0f);  // halfway through the second quarter turn
    // 1.5 s in: one finished loop of 90 plus half of the next, 45.
    EXPECT_NEAR(spin->localEulerAngles().z, 135, 1e-3f);
    engine.Step(2.0f);
    EXPECT_NEAR(spin->localEulerAngles().z, 270, 1e-3f);
}

TEST_F(TweenTransform, AnEndlessIncrementalSpinKeepsTurningLoopAfterLoop) {
    Transform* blades = Make("Blades");
    // The full difference keeps the sign and size of the half turn; a loop count of -1 never ends.
    tweens::LocalRotate(blades, {0, 0, -180}, 0.25f, RotateMode::FullDifference)
        .SetEase(Ease::Linear)
        .SetLoops(-1, LoopType::Incremental);
    for (int loop = 1; loop <= 200; ++loop) {  // 50 s of half turns
        engine.Step(0.25f);
        // The running angle is folded into -180 to 180, and the difference is folded again below
        // because 180 and -180 are the same pose. After loop 1 a reading of 180 against -180
        // differs by 360, which folds to 0.
        const float expected = std::remainder(-180.0f * static_cast<float>(loop), 360.0f);
        EXPECT_NEAR(std::remainder(blades->localEulerAngles().z - expected, 360.0f), 0.0f, 0.05f) << loop;
    }
    engine.Step(0.125f);
    // 200 half turns are whole circles, so half a loop more stands at -90, which is 270.
    EXPECT_NEAR(std::remainder(blades->localEulerAngles().z - 270.0f, 360.0f), 0.0f, 0.05f) << "halfway through a loop: a quarter turn on";
    EXPECT_TRUE(tweens::IsTweening(blades));
}

// ---- punch and shake end where they started ----

using Factory = TweenHandle (*)(Transform*);

struct OffsetCase {
    const char* name;
    // A plain function pointer, so the lambdas in the table can't capture anything; the transform
    // comes in as the argument.
    Factory make;
    bool seenMoving = true;  // false when one frame covers the whole tween
};

class TweenEndsWhereItStarted : public TweenFixture, public ::testing::WithParamInterface<OffsetCase> {};

TEST_P(TweenEndsWhereItStarted, MovesOnTheWayAndRestoresTheStartExactly) {
    // A fixed seed makes the shakes repeat from run to run.
    Random::InitState(7);
    // Position, scale and rotation all start away from their defaults, so a tween that resets to
    // zero or identity instead of the saved pose fails.
    Transform* t = Make("T", {1.5f, -2.25f, 0.125f});
    t->SetLocalScale({1.2f, 0.8f, 1});
    t->SetLocalEulerAngles({0, 0, 30});
    const Vector3 p0 = t->localPosition(), s0 = t->localScale();
    const Quaternion r0 = t->localRotation();
    // Exact comparison of all three parts, because each case moves a different one.
    auto moved = [&] { return t->localPosition() != p0 || t->localScale() != s0 || t->localRotation() != r0; };
    auto h = GetParam().make(t);
    bool movedOnTheWay = false;
    // Sixty frames cover 1 s, twice the longest duration in the table; the loop stops early once
    // the tween ends.
    for (int i = 0; i < 60 && h.IsActive(); ++i) {
        engine.Step(1.0f / 60);
        movedOnTheWay = movedOnTheWay || moved();
    }
    EXPECT_EQ(movedOnTheWay, GetParam().seenMoving);
    EXPECT_FALSE(h.IsActive());
    EXPECT_EQ(t->localPosition(), p0);
    EXPECT_EQ(t->localScale(), s0);
    // The dot product of two equal unit quaternions is 1, which leaves room for rounding in the
    // rotation; position and scale must match exactly.
    EXPECT_NEAR(glm::dot(t->localRotation(), r0), 1.0f, 1e-6f);
}

// PunchHugeStep lasts 0.01 s, less than one frame of 1/60 s, so its first frame already lands on
// the end and no movement is seen.
INSTANTIATE_TEST_SUITE_P(
    Kinds, TweenEndsWhereItStarted,
    ::testing::Values(
        OffsetCase{"PunchPosition", [](Transform* t) { return tweens::PunchPosition(t, {0.3f, 0.2f, 0}, 0.5f); }},
        OffsetCase{"PunchRotation", [](Transform* t) { return tweens::PunchRotation(t, {0, 0, 8}, 0.5f, 2, 0.35f); }},
        OffsetCase{"PunchScale", [](Transform* t) { return tweens::PunchScale(t, Vector3(0.12f), 0.4f, 8, 0.5f); }},
        OffsetCase{"ShakePosition", [](Transform* t) { return tweens::ShakePosition(t, 0.35f, 0.15f, 20, 90); }},
        OffsetCase{"ShakeRotation", [](Transform* t) { return tweens::ShakeRotation(t, 0.5f, 20.0f); }},
        OffsetCase{"ShakeScale", [](Transform* t) { return tweens::ShakeScale(t, 0.5f, Vector3(0.2f, 0.1f, 0)); }},
        OffsetCase{"PunchHugeStep",
                   [](Transform* t) { return tweens::PunchPosition(t, {1, 0, 0}, 0.01f).SetEase(Ease::OutBack); },
                   false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TweenTransform, ShakeStaysWithinItsStrength) {
    Random::InitState(3);
    Transform* t = Make();
    tweens::ShakePosition(t, 1.0f, 0.5f, 10, 90, false, false);
    float farthest = 0;
    for (int i = 0; i < 60; ++i) {
        engine.Step(1.0f / 60);
        // The object starts at the origin, so its distance from there is the shake offset.
        farthest = std::max(farthest, glm::length(t->localPosition()));
    }
    // The lower bound keeps the test from passing when nothing moves; the upper one is the
    // strength 0.5 plus rounding.
    EXPECT_GT(farthest, 0.2f);
    EXPECT_LE(farthest, 0.5f + 1e-5f);
}

// ---- jumps, paths, relative moves ----

TEST_F(TweenTransform, JumpHopsAndLandsExactly) {
    Transform* t = Make("T", {0, 0, 0});
    // Two hops of height 2 in 1 s, on top of a straight move to the target.
    auto h = tweens::Jump(t, {4, 1, 0}, 2, 2, 1).SetEase(Ease::Linear);
    engine.Step(0.25f);  // top of the first hop
    EXPECT_NEAR(t->position().x, 1.0f, 1e-5f);
    // A quarter of the way the straight move has risen 0.25, and the hop adds its full height of
    // 2.
    EXPECT_NEAR(t->position().y, 0.25f + 2.0f, 1e-5f);
    engine.Step(0.25f);  // landing between hops
    // Between the hops only the straight move counts: half of the rise to 1.
    EXPECT_NEAR(t->position().y, 0.5f, 1e-5f);
    engine.Step(0.5f);
    EXPECT_EQ(t->position(), Vector3(4, 1, 0));
    EXPECT_FALSE(h.IsActive());
}

TEST_F(TweenTransform, CatmullRomPathPassesThroughItsWaypoints) {
    Transform* t = Make();
    const std::vector<Vector3> points{{1, 1, 0}, {2, 0, 0}, {3, 1, 0}};
    tweens::Path(t, points, 1, PathType::CatmullRom, 20).SetEase(Ease::Linear);
    // Holds the smallest distance seen so far to each waypoint, starting far above any real one.
    std::vector<float> closest(points.size(), 1e9f);
    for (int i = 0; i < 400; ++i) {
        // The path is a little over 4.2 units long, so one step covers about 0.011 units and some
        // sample falls within the 0.02 tolerance of each waypoint.
        engine.Step(1.0f / 400);
        for (size_t k = 0; k < points.size(); ++k)
            closest[k] = std::min(closest[k], glm::length(t->position() - points[k]));
    }
    for (size_t k = 0; k < points.size(); ++k) EXPECT_LT(closest[k], 0.02f) << "waypoint " << k;
    EXPECT_EQ(t->position(), points.back());
}

TEST_F(TweenTransform, WorldMoveUnderAParentAndRelativeMove) {
    Transform* parent = Make("Parent", {10, 0, 0});
    parent->SetLocalScale(Vector3(2));
    Transform* child = GameObject::Create("Child", parent)->transform();
    // The target is a world position: under a parent at x = 10 with scale 2, the child's local
    // position has to become (-3.5, 2, 0).
    tweens::Move(child, {3, 4, 0}, 0.5f);
    Transform* r = Make("R", {1, 1, 0});
    tweens::LocalMove(r, {2, -1, 0}, 0.5f).SetRelative();
    engine.Step(1);
    EXPECT_NEAR(glm::length(child->position() - Vector3(3, 4, 0)), 0, 1e-5f);
    // A relative move adds its value to the start: (1, 1) + (2, -1) = (3, 0).
    EXPECT_EQ(r->localPosition(), Vector3(3, 0, 0));
}

// ---- value tweens ----

TEST_F(TweenTransform, ValueTweensOfEachKindReachTheirEnd) {
    float f = 0;
    Vector2 v2{0, 0};
    Color c{1, 1, 1, 1};
    // Getters and setters work on the locals by reference, so these must stay alive until the
    // tweens have finished.
    tweens::To([&] { return f; }, [&](float x) { f = x; }, 10.0f, 1).SetSnapping();
    tweens::To([&] { return v2; }, [&](Vector2 x) { v2 = x; }, Vector2(1, -1), 1).SetEase(Ease::Linear);
    tweens::To([&] { return c; }, [&](Color x) { c = x; }, Color(1, 1, 1, 0), 1).SetEase(Ease::Linear);
    engine.Step(0.33f);
    // Comparing the value with its own rounding checks the snapping without depending on the ease.
    EXPECT_EQ(f, std::round(f)) << "snapped";
    // Linear fade from 1 to 0 after 0.33 s: 1 - 0.33 = 0.67.
    EXPECT_NEAR(c.a, 0.67f, 1e-5f);
    engine.Step(1);
    EXPECT_EQ(f, 10.0f);
    EXPECT_EQ(v2, Vector2(1, -1));
    EXPECT_EQ(c, Color(1, 1, 1, 0));
}

TEST_F(TweenTransform, ValueTweenWithATargetDiesWithIt) {
    float volume = 1;
    GameObject* owner = GameObject::Create("Owner");
    // A value tween has no transform of its own; SetTarget ties it to an object so that Kill can
    // find it by that object.
    auto h = tweens::To([&] { return volume; }, [&](float v) { volume = v; }, 0.0f, 1).SetTarget(owner);
    engine.Step(0.25f);
    const float reached = volume;
    // Shows that the tween had really begun, so that the unchanged value after the kill means
    // something.
    EXPECT_LT(reached, 1.0f);
    EXPECT_EQ(tweens::Kill(owner), 1);
    engine.Step(1);
    EXPECT_EQ(volume, reached);
    EXPECT_FALSE(h.IsActive());
}

TEST_F(TweenTransform, NullTransformIsLoggedNotTweened) {
    LogCapture capture;
    auto h = tweens::Move(nullptr, {1, 1, 1}, 1);
    // A null transform yields an inactive handle, so the caller can still query it.
    EXPECT_FALSE(h.IsActive());
    EXPECT_TRUE(capture.Contains("transform is null", LogLevel::Error));
}

}  // namespace
