// The float value tween: each advancing frame hands the eased value to the callback, the last
// one the end value; it dies with its owner and refuses an empty callback.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/FloatValueTween.h"
#include "tests/tween/TweenFixture.h"

using namespace engine;
using tween_test::TweenFixture;

namespace {

// Runs float tweens on the fixture's fresh engine and records what their callbacks receive. Time
// moves only through engine.Step, so the number of calls can be compared with the number of steps.
// One test follows the values to the end; the other ends a tween through its linked object and
// tries a null callback.
class FloatValue : public TweenFixture {};

TEST_F(FloatValue, HandsTheEasedValueEachFrameAndEndsOnTheEndValue) {
    struct Case { const char* name; float from, to; Ease ease; float atQuarter; };
    // The middle case traces as OutQuad(0.25) = 1 - 0.75^2 = 0.4375, and 0.4 + 0.6 * 0.4375 =
    // 0.6625.
    for (const Case& c : {Case{"linear up", 0, 1, Ease::Linear, 0.25f}, Case{"out quad", 0.4f, 1, Ease::OutQuad, 0.6625f},
                          Case{"down", 1, 0, Ease::Linear, 0.75f}}) {
        std::vector<float> seen;
        // The callback holds a reference to this iteration's vector; the five quarter-second steps
        // finish the one-second tween before the vector goes away.
        tweens::Float(c.from, c.to, 1.0f, [&](float v) { seen.push_back(v); }).SetEase(c.ease);
        engine.Step(0.25f);
        ASSERT_EQ(seen.size(), 1u) << c.name;
        EXPECT_NEAR(seen[0], c.atQuarter, 1e-4f) << c.name;
        // Three of these steps bring the tween to 1 s; the fourth lies past the end and must add
        // no call.
        for (int i = 0; i < 4; ++i) engine.Step(0.25f);
        EXPECT_EQ(seen.size(), 4u) << c.name << ": one call per advancing frame, none after the end";
        EXPECT_FLOAT_EQ(seen.back(), c.to) << c.name;
    }
}

TEST_F(FloatValue, DiesWithItsOwnerAndRefusesAnEmptyCallback) {
    int calls = 0;
    Transform* owner = Make("Owner");
    auto h = tweens::Float(0, 1, 1.0f, [&](float) { ++calls; }).SetLink(owner->gameObject());
    engine.Step(0.1f);
    Destroy(owner->gameObject());
    engine.Step(0.1f);
    engine.Step(0.1f);
    // One call comes before Destroy and at most one more in the step right after it; a third would
    // mean the tween outlived its owner.
    EXPECT_LE(calls, 2);
    EXPECT_FALSE(h.IsActive());

    LogCapture capture;
    EXPECT_FALSE(tweens::Float(0, 1, 1.0f, nullptr).IsActive());
    EXPECT_TRUE(capture.Contains("the value callback is empty"));
}

}  // namespace
