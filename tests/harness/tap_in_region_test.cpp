// The moving-target tap: a mouse runs across the screen and the tap comes while it is inside the
// region, near its middle, whether the level reads the press before or after moving it; a region
// narrower than a frame's step, or one never reached, fails with one error and taps nothing.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Time.h"
#include "engine/data/Schema.h"
#include "engine/input/Input.h"
#include "tools/harness/Harness.h"
#include "tools/harness/TapInRegion.h"

namespace {

using harness::Harness;
using harness::TapRegion;

/// Runs right at `speed` units a second and keeps where it was when the press came. With
/// `movesFirst` it moves before it reads the pointer, so it has gone on one frame's step.
class Mouse : public engine::Behaviour {
public:
    float speed = 1.0f;
    bool movesFirst = false;
    std::optional<float> caughtAt;

    static void Describe(engine::Schema<Mouse>& s) { s.Base<engine::Behaviour>(); }

protected:
    void Update() override {
        if (movesFirst) Run();
        if (engine::Input::PrimaryPointer().down && !caughtAt) caughtAt = transform()->position().x;
        if (!movesFirst) Run();
    }

private:
    void Run() {
        if (caughtAt) return;
        engine::Vector3 p = transform()->position();
        p.x += speed * engine::Time::deltaTime();
        transform()->SetPosition(p);
    }
};

constexpr const char* kLevel = R"({
  "name": "Level",
  "children": [
    {"name": "Mouse", "transform": {"position": [-2, 0, 0]},
     "components": [{"type": "SpriteRenderer", "sprite": "shape:rect;size=120x120"}, {"type": "Tests.Mouse"}]}
  ]
})";

class TapInRegionTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::RegisterComponent<Mouse>("Tests.Mouse");
        ASSERT_NE(h.LoadJson(kLevel, "level.json"), nullptr);
        mouse = h.Find("Mouse")->GetComponent<Mouse>();
        ASSERT_NE(mouse, nullptr);
        h.Step();
    }
    TapRegion Region(float x, float width, int lag = 0) {
        return {harness::PositionOf(mouse->gameObject()), engine::Rect{x, -1.0f, width, 2.0f}, lag};
    }

    Harness h;
    Mouse* mouse = nullptr;
};

struct CatchCase {
    const char* name;
    bool movesFirst;
    int lag;
    float speed;
    float x, width;
};

class TapInRegionCatch : public TapInRegionTest, public ::testing::WithParamInterface<CatchCase> {};

TEST_P(TapInRegionCatch, TapsWhileTheMouseIsInside) {
    const CatchCase& c = GetParam();
    mouse->movesFirst = c.movesFirst;
    mouse->speed = c.speed;
    ASSERT_TRUE(harness::TapInRegion(h, "Mouse", Region(c.x, c.width, c.lag), 5.0f));
    h.Step(2);
    ASSERT_TRUE(mouse->caughtAt.has_value());
    EXPECT_GE(*mouse->caughtAt, c.x);
    EXPECT_LT(*mouse->caughtAt, c.x + c.width);
    const float step = c.speed * h.config().frameSeconds;
    EXPECT_LE(std::abs(*mouse->caughtAt - (c.x + 0.5f * c.width)), step) << "within a frame of the middle";
    EXPECT_TRUE(h.errors().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TapInRegionCatch,
    ::testing::Values(CatchCase{"ReadsWhereSeen", false, 0, 1.0f, 0.5f, 0.3f},
                      CatchCase{"MovesOnceMore", true, 1, 1.0f, 0.5f, 0.3f},
                      CatchCase{"RegionOfOneFrame", true, 1, 3.0f, 0.0f, 0.06f},
                      CatchCase{"WideRegionStillAimsAtTheMiddle", false, 0, 2.0f, -1.5f, 2.5f}),
    [](const auto& info) { return std::string(info.param.name); });

// Without the lag a level that moves first is caught a frame late, past a narrow region.
TEST_F(TapInRegionTest, AWrongLagMissesANarrowRegion) {
    mouse->movesFirst = true;
    mouse->speed = 3.0f;
    ASSERT_TRUE(harness::TapInRegion(h, "Mouse", Region(0.0f, 0.06f, 0), 5.0f));
    h.Step(2);
    ASSERT_TRUE(mouse->caughtAt.has_value());
    EXPECT_GE(*mouse->caughtAt, 0.06f);
}

struct FailureCase {
    const char* name;
    float speed, x, width, timeout;
    const char* says;
};

class TapInRegionFailure : public TapInRegionTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(TapInRegionFailure, TapsNothingAndLogsOneError) {
    const FailureCase& c = GetParam();
    mouse->speed = c.speed;
    EXPECT_FALSE(harness::TapInRegion(h, "Mouse", Region(c.x, c.width), c.timeout));
    h.Step(2);
    EXPECT_FALSE(mouse->caughtAt.has_value());
    ASSERT_EQ(h.errors().size(), 1u);
    EXPECT_NE(h.errors()[0].find(c.says), std::string::npos) << h.errors()[0];
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TapInRegionFailure,
    ::testing::Values(FailureCase{"NarrowerThanAFrame", 12.0f, 0.07f, 0.05f, 5.0f, "stepped over"},
                      FailureCase{"NeverReached", 1.0f, 2.0f, 0.5f, 0.5f, "did not come into"},
                      FailureCase{"EmptyRegion", 1.0f, 0.0f, 0.0f, 5.0f, "a region of some size"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
