// The weightlifting level: a partial lift left alone sinks back uncounted; from the top until the
// bar is back at rest taps do nothing; a lift counts 0.1 s after the tap that reached the top; the
// tenth count completes at once; taps are read past the input gate but not past the no-network
// notice.
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "framework/events/GameBase.h"
#include "levels/tap/WeightLifting/Character.h"
#include "tests/levels/common/GameplayLevelTest.h"

namespace {

using Velmora::Trickset::GameBase;

class WeightLiftingTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play("WeightLifting");
        lifter = h->levelObject()->GetComponentInChildren<Character>();
        counter = h->levelObject()->GetComponent<WeightLiftingManager>();
        ASSERT_NE(lifter, nullptr);
        ASSERT_NE(counter, nullptr);
        ASSERT_TRUE(h->WaitForLevelReady());
        top = static_cast<int>(lifter->deadLiftingSprites.size()) - 1;
        ASSERT_GE(top, 1);
    }
    bool Tap() { return h->tap(lifter->gameObject()); }
    /// Taps up to the top picture; the frame clock then stands on the tap that reached it.
    void RaiseToTop() {
        while (lifter->currentSpriteIndex < top) {
            ASSERT_TRUE(Tap());
            h->Step();
        }
    }
    bool Logged(const std::string& text) const {
        return std::any_of(h->logs().begin(), h->logs().end(), [&](const auto& l) { return l.text == text; });
    }
    std::string CounterText() const { return counter->deadLiftCounter->text; }

    Character* lifter = nullptr;
    WeightLiftingManager* counter = nullptr;
    int top = 0;
};

TEST_F(WeightLiftingTest, TenLiftsAndTheCounterIsNotWrittenAtStart) {
    EXPECT_EQ(counter->totalDeadLift, 10);
    EXPECT_EQ(CounterText(), "10");
    EXPECT_EQ(lifter->currentSpriteIndex, 0);
}

TEST_F(WeightLiftingTest, APartialLiftLeftAloneSinksBackUncounted) {
    ASSERT_TRUE(Tap());
    ASSERT_TRUE(Tap());
    EXPECT_EQ(lifter->currentSpriteIndex, 2);
    h->Advance(0.4f);
    EXPECT_EQ(lifter->currentSpriteIndex, 2) << "not yet: 0.5 s";
    h->Advance(0.5f);
    EXPECT_TRUE(Logged("not in counter condition"));
    EXPECT_EQ(lifter->currentSpriteIndex, 0);
    EXPECT_EQ(counter->totalDeadLift, 10);
    EXPECT_EQ(CounterText(), "10");
}

// The count comes 0.1 s after the top; taps from then until rest make no sound and no move.
TEST_F(WeightLiftingTest, AtTheTopTheLiftCountsOnceAndTapsDoNothingUntilRest) {
    RaiseToTop();
    const int lifts = h->soundsPlayed("weightlift");
    EXPECT_TRUE(lifter->isComplete);
    EXPECT_EQ(counter->totalDeadLift, 10);
    h->Advance(0.15f);
    EXPECT_EQ(counter->totalDeadLift, 9);
    EXPECT_EQ(CounterText(), "9");
    EXPECT_EQ(h->soundsPlayed("weightliftfinish"), 1);
    ASSERT_TRUE(Tap());
    h->Advance(0.7f);
    ASSERT_TRUE(Tap());
    EXPECT_EQ(h->soundsPlayed("weightlift"), lifts);
    ASSERT_TRUE(h->AdvanceUntil([&] { return !lifter->isComplete; }, 2.0f));
    EXPECT_EQ(lifter->currentSpriteIndex, 0);
    EXPECT_EQ(counter->totalDeadLift, 9);
    ASSERT_TRUE(Tap());
    EXPECT_EQ(lifter->currentSpriteIndex, 1) << "the next lift starts from rest";
}

// The last count completes the level in its own frame, and nothing counts after it.
TEST_F(WeightLiftingTest, TheLastLiftCompletesAtOnceAndNothingCountsAfter) {
    counter->totalDeadLift = 1;
    RaiseToTop();
    ASSERT_TRUE(h->AdvanceUntil([&] { return counter->totalDeadLift == 0; }, 1.0f));
    const float counted = Now();
    EXPECT_EQ(completions, 1);
    EXPECT_NEAR(completedAt, counted, 0.001f);
    h->Advance(1.5f);  // the end card moves on after 3 s
    EXPECT_EQ(counter->totalDeadLift, 0);
    EXPECT_EQ(h->soundsPlayed("weightliftfinish"), 1);
}

// Input gates do not hold the lifter, as designed; the no-network notice does.
TEST_F(WeightLiftingTest, TapsPassTheInputGateButNotTheNoNetworkNotice) {
    GameBase::isInputDisabled = true;
    ASSERT_TRUE(Tap());
    EXPECT_EQ(lifter->currentSpriteIndex, 1);
    GameBase::isInputDisabled = false;
    GameBase::isInternetPanel = true;
    ASSERT_TRUE(Tap());
    EXPECT_EQ(lifter->currentSpriteIndex, 1);
}

}  // namespace
