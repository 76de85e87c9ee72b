// The timing levels' hold: the finger lets go where the level's value lands in the window, with
// the level stopping the value on the release frame or one frame later, across a pause of the
// app; a window narrower than a frame's step, or one never reached, fails with one error.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/data/Schema.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/core/Time.h"
#include "tools/harness/Harness.h"
#include "tools/harness/ReleaseWindow.h"

namespace {

using harness::Harness;
using harness::ReleaseWindow;

/// A glass that fills while it is held and keeps the level it had when the finger lifts. With
/// `fillsFirst` it fills before it reads the pointer, so the release frame still fills.
class Glass : public engine::Behaviour {
public:
    float level = 0.0f;    // 0..1
    float rate = 0.5f;     // per second
    bool fillsFirst = false;
    std::optional<float> stoppedAt;

    static void Describe(engine::Schema<Glass>& s) { s.Base<engine::Behaviour>(); }

protected:
    void Update() override {
        const engine::PointerState p = engine::Input::PrimaryPointer();
        const bool filling = (p.down || p.held || (fillsFirst && p.up)) && !paused_;
        if (filling) level += rate * engine::Time::deltaTime();
        if (p.up && !stoppedAt) stoppedAt = level;
    }
    void OnApplicationPause(bool paused) override { paused_ = paused; }

private:
    bool paused_ = false;
};

constexpr const char* kLevel = R"({
  "name": "Level",
  "children": [
    {"name": "Glass", "components": [{"type": "SpriteRenderer", "sprite": "shape:rect;size=200x300"},
                                     {"type": "Tests.Glass"}]}
  ]
})";

class ReleaseWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::RegisterComponent<Glass>("Tests.Glass");
        ASSERT_NE(h.LoadJson(kLevel, "level.json"), nullptr);
        glass = h.Find("Glass")->GetComponent<Glass>();
        ASSERT_NE(glass, nullptr);
        h.Step();
    }
    ReleaseWindow Window(float low, float high, int lag = 0) {
        return {harness::ValueOf(glass, &Glass::level), low, high, lag};
    }

    Harness h;
    Glass* glass = nullptr;
};

struct LandingCase {
    const char* name;
    bool fillsFirst;
    int lag;
    float low, high;
};

class ReleaseWindowLanding : public ReleaseWindowTest, public ::testing::WithParamInterface<LandingCase> {};

// The glass stops where the window wants it, near the middle, whichever frame the level stops on.
TEST_P(ReleaseWindowLanding, StopsTheValueInTheWindow) {
    const LandingCase& c = GetParam();
    glass->fillsFirst = c.fillsFirst;
    ASSERT_TRUE(harness::HoldAndRelease(h, "Glass", Window(c.low, c.high, c.lag), 5.0f));
    EXPECT_FALSE(h.pressed());
    ASSERT_TRUE(glass->stoppedAt.has_value());
    EXPECT_GE(*glass->stoppedAt, c.low);
    EXPECT_LE(*glass->stoppedAt, c.high);
    const float step = glass->rate * h.config().frameSeconds;
    EXPECT_LE(std::abs(*glass->stoppedAt - 0.5f * (c.low + c.high)), step) << "within a frame of the middle";
    EXPECT_TRUE(h.errors().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReleaseWindowLanding,
    ::testing::Values(LandingCase{"StopsOnTheReleaseFrame", false, 0, 0.70f, 0.80f},
                      LandingCase{"FillsOnceMore", true, 1, 0.70f, 0.80f},
                      LandingCase{"WindowOfOneFrame", true, 1, 0.600f, 0.609f},
                      LandingCase{"WideWindowStillAimsAtTheMiddle", false, 0, 0.10f, 0.90f}),
    [](const auto& info) { return std::string(info.param.name); });

// Without the lag the solver lets go a frame late for a glass that fills on the release frame:
// the lag is what the level's order of work asks for.
TEST_F(ReleaseWindowTest, AWrongLagOvershootsANarrowWindow) {
    glass->fillsFirst = true;
    ASSERT_TRUE(harness::HoldAndRelease(h, "Glass", Window(0.600f, 0.609f, 0), 5.0f));
    ASSERT_TRUE(glass->stoppedAt.has_value());
    EXPECT_GT(*glass->stoppedAt, 0.609f);
}

// The app goes to the background halfway: the glass stands still and the finger stays down.
TEST_F(ReleaseWindowTest, HoldsAcrossAPauseOfTheApp) {
    int reads = 0;
    ReleaseWindow w = Window(0.70f, 0.80f);
    w.value = [&, read = w.value]() {
        ++reads;
        if (reads == 30) engine::Application::NotifyPause(true);
        if (reads == 90) engine::Application::NotifyPause(false);
        return read();
    };
    ASSERT_TRUE(harness::HoldAndRelease(h, "Glass", w, 5.0f));
    ASSERT_TRUE(glass->stoppedAt.has_value());
    EXPECT_GE(*glass->stoppedAt, 0.70f);
    EXPECT_LE(*glass->stoppedAt, 0.80f);
    EXPECT_GT(reads, 60 + 84) << "the paused second did not count toward the fill (84 frames reach 0.70)";
    EXPECT_TRUE(h.errors().empty());
}

struct FailureCase {
    const char* name;
    float low, high, timeout;
    const char* says;
};

class ReleaseWindowFailure : public ReleaseWindowTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(ReleaseWindowFailure, LiftsTheFingerAndLogsOneError) {
    const FailureCase& c = GetParam();
    EXPECT_FALSE(harness::HoldAndRelease(h, "Glass", Window(c.low, c.high), c.timeout));
    EXPECT_FALSE(h.pressed());
    ASSERT_EQ(h.errors().size(), 1u);
    EXPECT_NE(h.errors()[0].find(c.says), std::string::npos) << h.errors()[0];
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReleaseWindowFailure,
    ::testing::Values(FailureCase{"NarrowerThanAFrame", 0.5001f, 0.5002f, 5.0f, "stepped over"},
                      FailureCase{"NeverReached", 0.9f, 1.0f, 0.5f, "without its value landing"},
                      FailureCase{"EmptyWindow", 0.8f, 0.7f, 5.0f, "low <= high"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ReleaseWindowTest, AMissingTargetPressesNothing) {
    EXPECT_FALSE(harness::HoldAndRelease(h, "Nope", Window(0.7f, 0.8f), 1.0f));
    EXPECT_EQ(h.errors().size(), 1u);
    EXPECT_FALSE(glass->stoppedAt.has_value());
}

}  // namespace
