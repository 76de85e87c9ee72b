// The balancing chick: 2 s of holding complete the level 0.5 s later and a release drains the
// timer at a quarter speed, so a release short of the mark never completes; the gates hold both the
// count and the wobble; the pieces are built from the stack's pictures, higher ones swaying more;
// with no tilt the chick only makes its correcting pulses; a pause of the app mid-hold loses
// nothing, and leaving before the completion cancels it.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Application.h"
#include "framework/events/GameBase.h"
#include "levels/tap/BalancingChick/BalancingChickLevelController.h"
#include "tests/levels/common/GameplayLevelTest.h"

namespace {

using Velmora::Trickset::GameBase;
using Velmora::Trickset::BalancingChick::BalancingChickLevelController;

// Holds and releases the stack for measured times and compares the controller's timer, wobble and
// piece values with worked figures. Hold and Release are the basic moves: a hold raises holdTime
// and calms instability, a release lets both run back, and reaching holdRequired sets isComplete,
// with the completion event following later. The tests read those fields directly, so timing
// errors show before the level ends. Hold leaves the finger down, so each test must call Release
// itself before it presses again.
class BalancingChickTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play("BalancingChick");
        chick = h->levelObject()->GetComponent<BalancingChickLevelController>();
        ASSERT_NE(chick, nullptr);
    }
    /// Holds the stack for `seconds` after the press frame (the press frame counts too).
    void Hold(float seconds) {
        ASSERT_TRUE(h->press(Obj("Stack/Books")));
        // The press already runs one frame with the finger down, so that frame is taken off the
        // rest; Hold(1.0f) then adds 1.0 s to the timer and not one frame more.
        h->Advance(seconds - h->config().frameSeconds);
    }
    void Release() { ASSERT_TRUE(h->release()); }
    // Euler angles may come back as 0 to 360; the difference from 0 turns 359 into -1, so a small
    // lean to either side reads as a small number.
    float StackAngle() const { return engine::math::DeltaAngle(0.0f, chick->stackRoot->localEulerAngles().z); }

    BalancingChickLevelController* chick = nullptr;
};

// Holds and releases in turn (seconds); whether the level then completes.
struct HoldCase {
    const char* name;
    std::vector<float> holdsAndReleases;
    bool completes;
};

class BalancingChickHolds : public BalancingChickTest, public ::testing::WithParamInterface<HoldCase> {};

TEST_P(BalancingChickHolds, TheHoldTimerDecides) {
    const HoldCase& c = GetParam();
    // Even entries are holds, odd ones are pauses with the finger up.
    for (size_t i = 0; i < c.holdsAndReleases.size(); ++i) {
        if (i % 2 == 0) {
            Hold(c.holdsAndReleases[i]);
            // A hold that reached the mark keeps its finger down here; the release after the loop
            // lifts it.
            if (!chick->isComplete) Release();
        } else {
            h->Advance(c.holdsAndReleases[i]);
        }
    }
    if (h->pressed()) Release();
    // Long enough for the 0.5 s completion delay, so a completion that should not come would be
    // seen too.
    h->Advance(1.5f);
    EXPECT_EQ(completions, c.completes ? 1 : 0);
    if (c.completes) {
        EXPECT_NEAR(completedAt - uiHiddenAt, 0.5f, 0.05f) << "from the mark, where the interface hides";
        EXPECT_EQ(h->soundsPlayed("chickBalanced"), 1);
    } else {
        EXPECT_FALSE(chick->isComplete);
        EXPECT_LT(chick->holdTime, chick->holdRequired);
    }
}

// The drain decides the two broken holds: 1.5 s held, then 1 s released at a quarter speed, leaves
// 1.25 s. Adding 0.8 gives 2.05, over the mark of 2; adding 0.7 gives 1.95, just short, although
// the plain sum of the holds is 2.2.
INSTANTIATE_TEST_SUITE_P(Cases, BalancingChickHolds,
                         ::testing::Values(HoldCase{"TwoSecondsWithoutABreak", {2.05f}, true},
                                           HoldCase{"BrokenHoldThatMakesUpTheDrain", {1.5f, 1.0f, 0.8f}, true},
                                           HoldCase{"ReleasedJustShortOfTheMark", {1.9f}, false},
                                           HoldCase{"BrokenHoldThatForgetsTheDrain", {1.5f, 1.0f, 0.7f}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BalancingChickTest, AReleaseDrainsAtAQuarterSpeedAndTheWobbleGrowsBack) {
    Hold(1.0f);
    EXPECT_NEAR(chick->holdTime, 1.0f, 0.02f);
    EXPECT_LT(chick->instability, 0.5f) << "1 s of 1.575 s calms most of it";
    Release();
    // Read after the release, so that the growth is measured from the moment the finger is up.
    const float calm = chick->instability;
    h->Advance(1.0f);
    // 1 s released costs 0.25 s of the timer, while the wobble regains 1 / 3.5, about 0.29.
    EXPECT_NEAR(chick->holdTime, 0.75f, 0.02f);
    EXPECT_NEAR(chick->instability, calm + 1.0f / 3.5f, 0.02f);
}

TEST_F(BalancingChickTest, TheGatesHoldTheCountAndTheWobble) {
    for (const bool internet : {false, true}) {
        // The conditional picks which of the two flags is set, so each pass closes one gate and
        // leaves the other open.
        SCOPED_TRACE(internet ? "no-network notice" : "input disabled");
        (internet ? GameBase::isInternetPanel : GameBase::isInputDisabled) = true;
        // Taken with the gate already closed and before any frame runs, so the comparison covers
        // the whole hold.
        const float angle = StackAngle(), held = chick->holdTime;
        Hold(0.5f);
        EXPECT_FLOAT_EQ(chick->holdTime, held);
        EXPECT_FLOAT_EQ(StackAngle(), angle) << "the wobble stands still";
        Release();
        GameBase::isInternetPanel = GameBase::isInputDisabled = false;
    }
    // The counter-check: the same press with both gates open does count, so the passes above did
    // not stand still merely because the press missed the stack.
    Hold(0.5f);
    EXPECT_GT(chick->holdTime, 0.4f) << "with the gates open the hold counts";
    Release();
}

// The values run in even steps from the bottom piece to the top one. With four pieces the second
// is a third of the way up: 0.35 + 1.1 / 3, about 0.717. The ends alone would not show that the
// steps are even.
TEST_F(BalancingChickTest, ThePiecesAreBuiltFromTheStacksPicturesHigherOnesSwayingMore) {
    ASSERT_EQ(chick->stackPieces.size(), 4u);
    const auto& bottom = chick->stackPieces.front();
    const auto& top = chick->stackPieces.back();
    EXPECT_EQ(bottom.root.get(), Obj("Stack/Crate")->transform());
    EXPECT_EQ(top.root.get(), Obj("Stack/Melon")->transform());
    EXPECT_FLOAT_EQ(bottom.wobbleWeight, 0.35f);
    EXPECT_FLOAT_EQ(bottom.horizontalSway, 0.02f);
    EXPECT_FLOAT_EQ(bottom.rotationSway, 0.8f);
    EXPECT_FLOAT_EQ(top.wobbleWeight, 1.45f);
    EXPECT_FLOAT_EQ(top.horizontalSway, 0.12f);
    EXPECT_FLOAT_EQ(top.rotationSway, 6.8f);
    EXPECT_NEAR(chick->stackPieces[1].wobbleWeight, 0.35f + 1.1f / 3.0f, 1e-5f);
}

// With one piece, its place in the stack as index / (count - 1) would be 0 / 0, so this case needs
// a rule of its own: it counts as the top.
TEST_F(BalancingChickTest, ASinglePictureGetsTheTopPiecesValues) {
    engine::GameObject* root = h->LoadJson(R"({
      "name": "OneBox",
      "components": [{"type": "Velmora.Trickset.BalancingChick.BalancingChickLevelController", "stackRoot": {"ref": "Stack"}}],
      "children": [{"name": "Stack", "children": [
        {"name": "Box", "components": [{"type": "SpriteRenderer", "sprite": "shape:rect;size=100x100"}]}]}]
    })");
    ASSERT_NE(root, nullptr);
    // The pieces are read after a frame has run, once the new controller has had its start.
    h->Step();
    const auto* one = root->GetComponent<BalancingChickLevelController>();
    ASSERT_EQ(one->stackPieces.size(), 1u);
    EXPECT_FLOAT_EQ(one->stackPieces[0].wobbleWeight, 1.45f);
    EXPECT_FLOAT_EQ(one->stackPieces[0].rotationSway, 6.8f);
}

TEST_F(BalancingChickTest, WithNoTiltTheChickOnlyMakesItsCorrectingPulses) {
    // Without tilt the stack stays level, so any turn of the chick left after the settling time
    // comes from its pulses.
    chick->maxTilt = 0.0f;
    h->Advance(2.0f);  // the tilt of the first frames dies away
    float largest = 0.0f;
    for (int i = 0; i < 90; ++i) {
        h->Step();
        EXPECT_LT(std::abs(StackAngle()), 0.05f);
        largest = std::max(largest, std::abs(engine::math::DeltaAngle(0.0f, chick->chickRoot->localEulerAngles().z)));
    }
    // Shows that a pulse did happen within the 90 frames; the upper bound alone would also pass
    // for a chick that never moves.
    EXPECT_GT(largest, 0.0f);
    EXPECT_LE(largest, 7.0f * chick->correctionPulseAmount + 1e-3f);
}

TEST_F(BalancingChickTest, APauseOfTheAppMidHoldLosesNothing) {
    Hold(1.0f);
    engine::Application::NotifyPause(true);
    h->Step();
    engine::Application::NotifyPause(false);
    // About 1 s is left to hold. A timer put back to 0 by the pause would need 2 s and run past
    // this 1.5 s limit.
    ASSERT_TRUE(h->AdvanceUntil([this] { return chick->isComplete; }, 1.5f));
    Release();
    ASSERT_TRUE(h->AdvanceUntil([this] { return completions > 0; }, 1.0f));
    EXPECT_EQ(completions, 1);
}

TEST_F(BalancingChickTest, LeavingBeforeTheCompletionCancelsIt) {
    // The mark is passed at about 2 s and the completion is due 0.5 s after it, so the level is
    // destroyed while the completion is still waiting.
    Hold(2.05f);  // a frame's rounding over the mark
    ASSERT_TRUE(chick->isComplete);
    Release();
    engine::Destroy(h->levelObject());
    // Runs well past the moment the completion was due. The chick pointer must not be used from
    // here on, as its object is gone.
    h->Advance(1.0f);
    EXPECT_EQ(completions, 0);
}

TEST_F(BalancingChickTest, TheSolutionHoldsToTheMark) {
    ASSERT_TRUE(Solve("BalancingChick"));
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(h->errors().empty()) << h->errors().front();
}

}  // namespace
