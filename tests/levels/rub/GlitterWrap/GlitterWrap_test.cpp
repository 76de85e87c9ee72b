// The glitter wrap: one pulse per tenth of the reveal crossed, the paper held within its drag
// radius of its rest spot, the closing reveal and the completion 0.6 s apart each, and a held
// finger revealing with time when the reveal does not follow the travel.
#include <cmath>

#include <gtest/gtest.h>

#include "engine/render/SpriteRenderer.h"
#include "levels/rub/GlitterWrap/GlitterFadingDrag.h"
#include "tests/levels/rub/RubFixture.h"

namespace {

using Velmora::Trickset::GlitterWrap::GlitterFadingDrag;

// Rubs the first paper of the level and follows the reveal through GlitterFadingDrag, from the
// drag through isCompleting and isComplete to the completion counted by the fixture. SetUp keeps
// the paper's starting position in card, which serves both as the centre of the wiggles and as the
// rest spot the paper must return to. Times are taken from the frame count, so the delays are
// compared with a tolerance of a few frames. The pulse test calls its step directly and the last
// test changes the level's settings before the press.
class GlitterWrapTest : public rub_test::RubLevelTest {
protected:
    void SetUp() override {
        RubLevelTest::SetUp();
        Play("GlitterWrap");
        wrap = h->levelObject()->GetComponent<GlitterFadingDrag>();
        ASSERT_NE(wrap, nullptr);
        ASSERT_FALSE(wrap->papers.empty());
        paper = wrap->papers[0].paperTransform.get();
        ASSERT_NE(paper, nullptr);
        card = paper->position();
    }
    float Now() const { return static_cast<float>(h->frame()) * h->config().frameSeconds; }
    void Wiggle(int frames, float reach = 0.4f) {
        // The finger changes sides on every frame and stops as soon as the closing reveal begins,
        // so a caller that reads the time next gets the moment it began.
        for (int i = 0; i < frames && !wrap->isCompleting; ++i)
            MoveTo(card + engine::Vector3(i % 2 ? reach : -reach, 0.0f, 0.0f));
    }
    GlitterFadingDrag* wrap = nullptr;
    engine::Transform* paper = nullptr;
    engine::Vector3 card{0.0f};
};

struct PulseCase {
    float previous, current;
    int lastStep, pulses, lastStepAfter;
};

TEST_F(GlitterWrapTest, EachTenthCrossedGivesOnePulseAndNoneWhenTheRevealDoesNotGrow) {
    for (const PulseCase c : {PulseCase{0.08f, 0.31f, 0, 3, 3}, {0.31f, 0.35f, 3, 0, 3}, {0.5f, 0.4f, 2, 0, 2},
                              {0.9f, 1.0f, 9, 1, 10}, {0.0f, 1.0f, 0, 10, 10}}) {
        // Set by hand so that each case stands alone. From 0.08 to 0.31 the tenths 1, 2 and 3 are
        // crossed, giving three pulses; from 0.5 back to 0.4 there is none and the last step stays
        // at 2.
        wrap->lastHapticStep = c.lastStep;
        // The harness list keeps growing across the cases, so only the difference in size belongs
        // to this one.
        const size_t before = h->haptics().size();
        wrap->TriggerFadeHaptics(c.previous, c.current);
        EXPECT_EQ(static_cast<int>(h->haptics().size() - before), c.pulses) << c.previous << " -> " << c.current;
        EXPECT_EQ(wrap->lastHapticStep, c.lastStepAfter) << c.previous << " -> " << c.current;
    }
}

TEST_F(GlitterWrapTest, ThePaperStaysWithinItsDragRadiusAndARubbedRevealNeverGoesBack) {
    Down(card);
    float largest = 0.0f, lowest = 0.0f;
    for (int i = 0; i < 6; ++i) {
        // The finger goes about 3.6 units out and visits all four corners, so the limit is tried
        // in several directions.
        MoveTo(card + engine::Vector3(i % 2 ? 3.0f : -3.0f, i % 3 ? 2.0f : -2.0f, 0.0f));
        const engine::Vector3 d = paper->position() - card;
        largest = std::max(largest, std::hypot(d.x, d.y));
        EXPECT_GE(wrap->revealProgress, lowest);
        // Raised to the newest reading each time, so every frame is compared with the one before
        // it and not just with zero.
        lowest = wrap->revealProgress;
    }
    EXPECT_LE(largest, wrap->dragRadius + 1e-4f);
    EXPECT_GT(largest, 0.0f);
    Up();
    const float kept = wrap->revealProgress;
    h->Advance(1.0f);
    EXPECT_FLOAT_EQ(wrap->revealProgress, kept) << "letting go keeps the reveal";
    const engine::Vector3 home = paper->position();
    EXPECT_NEAR(home.x, card.x, 1e-4f);
    EXPECT_NEAR(home.y, card.y, 1e-4f);
}

TEST_F(GlitterWrapTest, AtNineTenthsTheGlitterFadesOutThenTheCompletionComes) {
    Down(card);
    Wiggle(200);
    ASSERT_TRUE(wrap->isCompleting);
    const float at = Now();
    EXPECT_GE(wrap->revealProgress, 0.9f);
    ASSERT_TRUE(h->AdvanceUntil([&] { return wrap->isComplete; }, 2.0f));
    // isComplete is set one delay after the closing reveal starts, and the completion follows one
    // more delay later, so the second check below expects twice the delay, 1.2 s at 0.6 s each.
    EXPECT_NEAR(Now() - at, wrap->completeDelay, 2.5f * h->config().frameSeconds);
    EXPECT_EQ(wrap->lastHapticStep, 10);
    EXPECT_EQ(completions, 0);
    ASSERT_TRUE(h->AdvanceUntil([&] { return completions > 0; }, 2.0f));
    EXPECT_NEAR(Now() - at, 2.0f * wrap->completeDelay, 2.5f * h->config().frameSeconds);
    h->Advance(0.2f);
    EXPECT_NEAR(wrap->glitterRenderer->alpha(), 0.0f, 1e-3f);
    EXPECT_NEAR(wrap->glitterTextRenderer->alpha(), 1.0f, 1e-3f);
    Up();
    EXPECT_EQ(completions, 1);
}

TEST_F(GlitterWrapTest, WithoutTravelRevealingAStillHeldFingerRevealsWithTime) {
    // Both settings must be in place before the press. The finger then stays where it is, so the
    // reveal can grow only with time.
    wrap->fadeOnDrag = false;
    wrap->dragTimeToFullyReveal = 2.0f;  // seconds; the closing reveal starts at 1.8 s
    Down(card);
    const float at = Now();
    ASSERT_TRUE(h->AdvanceUntil([&] { return wrap->isCompleting; }, 4.0f));
    // The closing reveal starts at nine tenths, so a full reveal of 2 s reaches it after 1.8 s.
    EXPECT_NEAR(Now() - at, 0.9f * 2.0f, 3.0f * h->config().frameSeconds);
    Up();
}

}  // namespace
