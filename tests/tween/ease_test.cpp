// Easing curves and option names.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/tween/Ease.h"
#include "engine/tween/TweenOptions.h"

using namespace engine;

namespace {

// Checks the easing evaluator and the parsers that turn option names into enum values. AllEases
// feeds a parameterised suite that checks the end points and the name round trip, while the plain
// tests pin single points, overshoot, flash strokes and rejected names. The list is built by
// counting from 0 up to InOutFlash, so an enumerator placed after that one would go untested.
std::vector<Ease> AllEases() {
    std::vector<Ease> out;
    for (int i = 0; i <= static_cast<int>(Ease::InOutFlash); ++i) out.push_back(static_cast<Ease>(i));
    return out;
}

class TweenEveryEase : public ::testing::TestWithParam<Ease> {};

TEST_P(TweenEveryEase, StartsAtZeroEndsAtOneAndParsesByName) {
    const Ease e = GetParam();
    // Both ends are compared exactly, not within a tolerance, so a curve that only comes close to
    // 0 or 1 fails.
    EXPECT_EQ(EvaluateEase(e, 0.0f), 0.0f);
    EXPECT_EQ(EvaluateEase(e, 1.0f), 1.0f);
    // Flash counts and elastic amplitudes other than the default must keep the ends too.
    EXPECT_EQ(EvaluateEase(e, 0.0f, 4.0f, 0.5f), 0.0f);
    EXPECT_EQ(EvaluateEase(e, 1.0f, 4.0f, 0.5f), 1.0f);
    // The round trip also fails when the name isn't parsed, because an empty optional doesn't
    // equal a value.
    EXPECT_EQ(ParseEase(EaseName(e)), e);
}

// The ease name becomes part of the test name, so names must be unique and hold only characters
// that GoogleTest accepts there.
INSTANTIATE_TEST_SUITE_P(Eases, TweenEveryEase, ::testing::ValuesIn(AllEases()),
                         [](const ::testing::TestParamInfo<Ease>& info) { return std::string(EaseName(info.param)); });

struct EasePoint {
    Ease ease;
    float t;
    float expected;
};

TEST(TweenEaseValues, KnownPointsOfTheCurves) {
    // Each value follows from the curve's formula: InOutCubic at 0.25 is 4 * 0.25^3 = 0.0625,
    // InExpo at 0.5 is 2^-5 = 0.03125, and OutBounce first touches 1 at t = 1/2.75.
    const EasePoint points[] = {
        {Ease::Linear, 0.25f, 0.25f},      {Ease::Unset, 0.5f, 0.75f},  // unset is the default, OutQuad
        {Ease::InQuad, 0.5f, 0.25f},       {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutCubic, 0.25f, 0.0625f}, {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::OutBounce, 1 / 2.75f, 1.0f}, {Ease::InExpo, 0.5f, 0.03125f},
    };
    for (const auto& p : points)
        EXPECT_NEAR(EvaluateEase(p.ease, p.t), p.expected, 1e-5f) << EaseName(p.ease) << " at " << p.t;
}

TEST(TweenEaseValues, BackAndElasticOvershootTheEnd) {
    float backPeak = 0, elasticPeak = 0;
    // Samples run from 0.01 to 0.99, so a peak above 1 comes from inside the curve and not from
    // its end point.
    for (int i = 1; i < 100; ++i) {
        backPeak = std::max(backPeak, EvaluateEase(Ease::OutBack, i / 100.0f));
        elasticPeak = std::max(elasticPeak, EvaluateEase(Ease::OutElastic, i / 100.0f));
    }
    EXPECT_GT(backPeak, 1.05f);
    EXPECT_GT(elasticPeak, 1.05f);
    EXPECT_LT(EvaluateEase(Ease::InBack, 0.2f), 0.0f);
}

TEST(TweenEaseValues, FlashReachesTheEndOncePerFlashAndDecays) {
    // Three flashes: up, down, up, down, up over five equal strokes.
    const float expected[] = {1, 0, 1, 0, 1};
    // Stroke i ends at t = (i + 1) / 5; i = 1 gives t = 0.4, the bottom of the first dip, which is
    // 0 without decay.
    for (int i = 0; i < 5; ++i)
        EXPECT_NEAR(EvaluateEase(Ease::Flash, (i + 1) / 5.0f, 3.0f, 0.0f), expected[i], 1e-5f) << "stroke " << i;
    // With full decay the dips stop one third and two thirds of the way up.
    EXPECT_NEAR(EvaluateEase(Ease::Flash, 0.4f, 3.0f, 1.0f), 1.0f / 3, 1e-5f);
    EXPECT_NEAR(EvaluateEase(Ease::Flash, 0.8f, 3.0f, 1.0f), 2.0f / 3, 1e-5f);
}

TEST(TweenEaseNames, UnknownNamesAreRejected) {
    // Matching is case-sensitive: the lower-case first letter alone makes this name unknown.
    EXPECT_FALSE(ParseEase("outBack").has_value());
    EXPECT_FALSE(ParseEase("").has_value());
    EXPECT_EQ(ParseEase("InOutBounce"), Ease::InOutBounce);
}

TEST(TweenOptionNames, ParseEveryValueAndRejectOthers) {
    EXPECT_EQ(ParseLoopType("Restart"), LoopType::Restart);
    EXPECT_EQ(ParseLoopType("Yoyo"), LoopType::Yoyo);
    EXPECT_EQ(ParseLoopType("Incremental"), LoopType::Incremental);
    EXPECT_EQ(ParseRotateMode("Shortest"), RotateMode::Shortest);
    EXPECT_EQ(ParseRotateMode("FullDifference"), RotateMode::FullDifference);
    EXPECT_EQ(ParseRotateMode("Relative"), RotateMode::Relative);
    EXPECT_EQ(ParsePathType("Linear"), PathType::Linear);
    EXPECT_EQ(ParsePathType("CatmullRom"), PathType::CatmullRom);
    EXPECT_FALSE(ParseLoopType("yoyo").has_value());
    EXPECT_FALSE(ParseRotateMode("Fast").has_value());
    EXPECT_FALSE(ParsePathType("Bezier").has_value());
}

}  // namespace
