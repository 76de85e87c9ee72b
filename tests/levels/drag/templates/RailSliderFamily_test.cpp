// What every rail slider shares, played through input on each level of the family in the
// manifest: a held piece moves only along its rail, between its start and its target; a release
// short of the target does what the copy says (stays, finishes, goes home); a slide far past it
// stops on it and finishes it; the gates hold input; and every piece but one finished never
// completes. Then the rail arithmetic.
#include <algorithm>
#include <string>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "framework/events/GameBase.h"
#include "levels/drag/templates/railslider/RailSlider.h"
#include "tests/levels/common/GameplayLevelTest.h"
#include "tests/levels/drag/templates/HeldGesture.h"
#include "tools/harness/Manifest.h"

namespace {

using Velmora::Trickset::GameBase;
using Velmora::Trickset::RailRelease;
using Velmora::Trickset::RailSlide;
using Velmora::Trickset::RailSliderCopy;
namespace Rail = Velmora::Trickset::Rail;

class RailSliderFamilyTest : public level_test::GameplayLevelTest, public ::testing::WithParamInterface<std::string> {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play(GetParam());
        copy = h->levelObject()->GetComponent<RailSliderCopy>();
        ASSERT_NE(copy, nullptr);
        ASSERT_TRUE(h->WaitForLevelReady());
        ASSERT_TRUE(h->AdvanceUntil([&] { return copy->TakesInput(); }, 5.0f));
        ASSERT_FALSE(copy->RemainingSlides().empty());
    }
    RailSlide First() { return copy->RemainingSlides().front(); }
    /// Slides the piece `fraction` of its way to its target (beyond 1: past it), at the copy's pace.
    bool Slide(const RailSlide& s, float fraction) {
        const float length = glm::length(s.offset);
        return h->swipe(s.piece.get(), s.offset / length, length * fraction, s.seconds);
    }
    /// Slides the piece all the way, as the copy asks.
    bool SlideHome(const RailSlide& s) { return Slide(s, s.overshoot); }
    engine::Vector3 At(const RailSlide& s) const { return s.piece->transform()->position(); }
    RailSliderCopy* copy = nullptr;
};

TEST_P(RailSliderFamilyTest, AReleaseShortOfTheTargetDoesWhatTheCopySays) {
    const RailSlide s = First();
    const engine::Vector3 start = At(s), goal = start + engine::Vector3(s.offset, 0.0f);
    const size_t pieces = copy->RemainingSlides().size();
    ASSERT_TRUE(Slide(s, 0.5f));
    h->Advance(1.0f);
    const RailRelease release = copy->ShortRelease();
    const engine::Vector3 rest = release == RailRelease::Stays      ? (start + goal) * 0.5f
                                 : release == RailRelease::Finishes ? goal
                                                                    : start;
    // One pointer sample's slack where the piece stays where the finger left it.
    EXPECT_NEAR(glm::distance(At(s), rest), 0.0f, release == RailRelease::Stays ? 0.05f : 1e-3f);
    EXPECT_EQ(copy->RemainingSlides().size(), release == RailRelease::Finishes ? pieces - 1 : pieces);
    EXPECT_FALSE(copy->LevelWon());
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(h->errors().size(), 0u);
}

TEST_P(RailSliderFamilyTest, ASlideFarPastTheTargetStopsOnItAndFinishesIt) {
    const RailSlide s = First();
    const engine::Vector3 goal = At(s) + engine::Vector3(s.offset, 0.0f);
    const size_t pieces = copy->RemainingSlides().size();
    ASSERT_TRUE(Slide(s, std::max(1.6f, s.overshoot * 1.2f)));
    ASSERT_TRUE(h->AdvanceUntil([&] { return copy->RemainingSlides().size() < pieces; }, 1.0f));
    EXPECT_EQ(copy->RemainingSlides().size(), pieces - 1);
    if (copy->LevelWon() && copy->ReturnsHomeWhenWon()) {
        h->Advance(0.5f);
        // Put back where it first stood: no nearer its target than where the slide began.
        EXPECT_GE(glm::distance(At(s), goal), glm::length(s.offset) - 1e-3f) << "the win puts the piece back";
        return;
    }
    EXPECT_LE(glm::distance(At(s), goal), copy->FinishReach() + 1e-3f);
}

TEST_P(RailSliderFamilyTest, AHeldPieceNeverLeavesItsRail) {
    // Held and pulled away from its target, then partway to it and across: it stays on the
    // segment start..target.
    const RailSlide s = First();
    const engine::Vector3 start = At(s), goal = start + engine::Vector3(s.offset, 0.0f);
    const engine::Vector3 along(glm::normalize(s.offset), 0.0f), across(-along.y, along.x, 0.0f);
    ASSERT_TRUE(drag_test::HoldMove(*h, start, start - along * 1.5f));
    EXPECT_NEAR(glm::distance(At(s), start), 0.0f, 1e-3f);
    for (const engine::Vector3 finger : {start + (goal - start) * 0.4f, start + (goal - start) * 0.4f + across * 1.5f}) {
        ASSERT_TRUE(h->touchMove(0, finger));
        h->Advance(0.3f);
        EXPECT_NEAR(glm::distance(At(s), Rail::ProjectOntoSegment(start, goal, At(s))), 0.0f, 1e-3f);
    }
    ASSERT_TRUE(h->touchUp(0));
    h->Step();
}

TEST_P(RailSliderFamilyTest, TheGatesHoldInput) {
    for (bool* gate : {&GameBase::isInputDisabled, &GameBase::isInternetPanel}) {
        const RailSlide s = First();
        const engine::Vector3 before = At(s);
        *gate = true;
        ASSERT_TRUE(SlideHome(s));
        *gate = false;
        h->Advance(0.5f);
        EXPECT_NEAR(glm::distance(At(s), before), 0.0f, 1e-4f);
    }
    EXPECT_EQ(completions, 0);
}

TEST_P(RailSliderFamilyTest, EveryPieceButOneFinishedNeverCompletes) {
    while (copy->RemainingSlides().size() > 1) {
        const size_t left = copy->RemainingSlides().size();
        ASSERT_TRUE(SlideHome(First()));
        ASSERT_TRUE(h->AdvanceUntil([&] { return copy->RemainingSlides().size() < left; }, 1.0f));
    }
    h->Advance(2.0f);
    EXPECT_FALSE(copy->LevelWon());
    EXPECT_EQ(completions, 0);
    ASSERT_TRUE(SlideHome(First()));
    h->Advance(copy->CompletionSeconds() + 0.2f);
    EXPECT_TRUE(copy->LevelWon());
    EXPECT_EQ(completions, 1);
}

INSTANTIATE_TEST_SUITE_P(RailSliderFamily, RailSliderFamilyTest, ::testing::ValuesIn(harness::ProjectFamily("railslider")),
                         [](const auto& info) { return info.param; });
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(RailSliderFamilyTest);

TEST(Rail, ClampBetweenHoldsAValueBetweenStartAndTargetInEitherOrder) {
    struct Case {
        float value, start, target, held;
    };
    for (const Case& c : {Case{-1, 0, 3, 0}, Case{1.5f, 0, 3, 1.5f}, Case{4, 0, 3, 3}, Case{4, 3, 0, 3},
                          Case{-1, 3, 0, 0}, Case{2, 2, 2, 2}})
        EXPECT_FLOAT_EQ(Rail::ClampBetween(c.value, c.start, c.target), c.held)
            << c.value << " between " << c.start << " and " << c.target;
}

TEST(Rail, ProjectionOntoTheSegmentStopsAtItsEnds) {
    using V = engine::Vector3;
    struct Case {
        const char* what;
        V point, projected;
    };
    const V start(1, 1, 0), target(5, 4, 0);  // 5 long, along (0.8, 0.6)
    const Case cases[] = {
        {"before the start", {-3, -2, 0}, start},
        {"past the end", {9, 7, 0}, target},
        {"beside the middle", V(3, 2.5f, 0) + V(-0.6f, 0.8f, 0) * 2.0f, {3, 2.5f, 0}},
        {"on the segment", {3, 2.5f, 0}, {3, 2.5f, 0}},
    };
    for (const Case& c : cases) {
        const V p = Rail::ProjectOntoSegment(start, target, c.point);
        EXPECT_NEAR(glm::distance(p, c.projected), 0.0f, 1e-4f) << c.what;
    }
    EXPECT_EQ(Rail::ProjectOntoSegment(start, start, V(9, 9, 0)), start) << "a segment of no length";
}

TEST(Rail, AnEasedFollowStepsAFractionOfTheWayAndNeverOvershoots) {
    using V = engine::Vector3;
    struct Case {
        const char* what;
        float seconds, perSecond;
        V expected;
    };
    const V from(0, 0, 0), to(10, -5, 0);
    const Case cases[] = {
        {"a 60th of a second at 18 per second: 30 %", 1.0f / 60.0f, 18.0f, {3, -1.5f, 0}},
        {"no time: it stays", 0.0f, 18.0f, from},
        {"a long frame lands on the point, not past it", 0.5f, 18.0f, to},
        {"a negative factor never pulls it back", 1.0f / 60.0f, -18.0f, from},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(glm::distance(Rail::EaseToward(from, to, c.seconds, c.perSecond), c.expected), 0.0f, 1e-4f) << c.what;
}

}  // namespace
