// Path tweens with a path mode: a top-down path keeps the object's depth; a paused path moves only
// while it plays, can be scrubbed to a time, and goes on from there (a hold that draws a line).
#include <gtest/gtest.h>

#include <vector>

#include "engine/tween/PathTweens.h"
#include "tests/tween/TweenFixture.h"

namespace {

using namespace engine;
using tween_test::TweenFixture;

class TweenPathMode : public TweenFixture {
protected:
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Step(1.0f / 60);
    }
};

struct ModeCase {
    const char* name;
    PathType type;
    PathMode mode;
    float endZ;  // the object starts at z = 5; the waypoints lie at z = 1
};

class TweenPathModes : public TweenPathMode, public ::testing::WithParamInterface<ModeCase> {};

// Top-down paths move x and y only; a full path follows the waypoints' z too. Either way the
// object ends on the last waypoint's x and y.
TEST_P(TweenPathModes, MovesTheAxesOfItsMode) {
    const ModeCase& c = GetParam();
    Transform* t = Make("Fly", {0, 0, 5});
    float lowestZ = 5;
    float highestZ = 5;
    tweens::Path(t, {{1, 2, 1}, {2, 0, 1}}, 1, {.type = c.type, .mode = c.mode}).SetEase(Ease::InOutSine);
    for (int i = 0; i < 70; ++i) {
        Frames(1);
        lowestZ = std::min(lowestZ, t->position().z);
        highestZ = std::max(highestZ, t->position().z);
    }
    EXPECT_NEAR(t->position().x, 2, 1e-4f);
    EXPECT_NEAR(t->position().y, 0, 1e-4f);
    EXPECT_NEAR(t->position().z, c.endZ, 1e-4f);
    if (c.mode == PathMode::TopDown2D) {
        EXPECT_EQ(lowestZ, highestZ) << "z never moves";
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, TweenPathModes,
                         ::testing::Values(ModeCase{"CurveTopDown", PathType::CatmullRom, PathMode::TopDown2D, 5},
                                           ModeCase{"LineTopDown", PathType::Linear, PathMode::TopDown2D, 5},
                                           ModeCase{"CurveFull", PathType::CatmullRom, PathMode::Full3D, 1},
                                           ModeCase{"LineFull", PathType::Linear, PathMode::Full3D, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// A curved top-down pass through a bent middle point goes through it, not along the chord.
TEST_F(TweenPathMode, ACurvedPassGoesThroughItsMiddlePoint) {
    Transform* t = Make("Fly", {-2, 0, 3});
    const Vector3 middle{0, 1, 3};
    tweens::Path(t, {middle, {2, 0, 3}}, 1, {.type = PathType::CatmullRom, .mode = PathMode::TopDown2D})
        .SetEase(Ease::Linear);
    float closest = 1e9f;
    for (int i = 0; i < 300; ++i) {
        engine.Step(1.0f / 240);
        closest = std::min(closest, glm::length(t->position() - middle));
    }
    EXPECT_LT(closest, 0.02f);
}

// A bottle held three times for a second travels like one three-second hold; released, it stays,
// and no update comes (no line point is added); a scrub while paused shows that time's point and
// the next hold goes on from it. Kept after completing, it completes once.
class TweenPausedPath : public TweenPathMode {
protected:
    void SetUp() override {
        bottle = Make("Bottle", {0, 0, 0});
        path = tweens::Path(bottle, {{3, 0, 0}, {3, 3, 0}}, 3, {.type = PathType::Linear})
                   .SetEase(Ease::Linear)
                   .SetAutoKill(false)
                   .OnUpdate([this] { line.push_back(bottle->position()); })
                   .OnComplete([this] { ++completions; });
        path.Pause();
    }
    void Hold(float seconds) {
        path.Play();
        Frames(static_cast<int>(seconds * 60 + 0.5f));
        path.Pause();
    }

    Transform* bottle = nullptr;
    TweenHandle path;
    std::vector<Vector3> line;
    int completions = 0;
};

TEST_F(TweenPausedPath, MovesOnlyWhileHeld) {
    Frames(30);
    EXPECT_EQ(bottle->position(), Vector3(0, 0, 0));
    EXPECT_TRUE(line.empty());
    Hold(1);
    EXPECT_NEAR(glm::length(bottle->position() - Vector3(2, 0, 0)), 0, 1e-3f);
    const size_t points = line.size();
    Frames(30);
    EXPECT_EQ(line.size(), points) << "no update while released";
    Hold(1);
    Hold(1);
    EXPECT_NEAR(glm::length(bottle->position() - Vector3(3, 3, 0)), 0, 1e-3f);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(path.IsActive()) << "kept after completing";
}

TEST_F(TweenPausedPath, ScrubbedWhilePausedGoesOnFromThere) {
    Hold(0.5f);
    path.Goto(2.5f);  // 2.5 s of 3 s: 5 of the 6 units, two thirds up the second leg
    EXPECT_NEAR(glm::length(bottle->position() - Vector3(3, 2, 0)), 0, 1e-3f);
    EXPECT_FALSE(path.IsPlaying());
    Frames(10);
    EXPECT_NEAR(glm::length(bottle->position() - Vector3(3, 2, 0)), 0, 1e-3f);
    Hold(0.25f);
    EXPECT_NEAR(glm::length(bottle->position() - Vector3(3, 2.5f, 0)), 0, 1e-3f);
    EXPECT_EQ(completions, 0);
}

}  // namespace
