// The tree-cutting level: each cut flies the bottom section off and lowers every other section
// and the top by exactly one section's height; the shared input gate is the level's busy lock
// (as designed, noted): closed from the tap until the drop lands, so taps in between do
// nothing; with one section the first cut reveals the cat, with none taps do nothing.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "framework/events/GameBase.h"
#include "levels/tap/TreeCutting/TreeCuttingLevelController.h"
#include "tests/levels/common/GameplayLevelTest.h"

namespace {

using Velmora::Trickset::GameBase;
using Velmora::Trickset::TreeCutting::TreeCuttingLevelController;

class TreeCuttingTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play("TreeCutting");
        level = h->levelObject()->GetComponent<TreeCuttingLevelController>();
        ASSERT_NE(level, nullptr);
        ASSERT_TRUE(h->WaitForLevelReady());
        ASSERT_EQ(level->treeSections.size(), 4u);
    }
    void TearDown() override {
        GameBase::isInputDisabled = false;
        GameplayLevelTest::TearDown();
    }
    void Tap() { ASSERT_TRUE(h->tap("Background")); }

    TreeCuttingLevelController* level = nullptr;
};

TEST_F(TreeCuttingTest, ACutLowersTheRestByOneSectionAndTheGateIsTheBusyLock) {
    const float y2 = Pos("Tree/Section2").y, y3 = Pos("Tree/Section3").y, yTop = Pos("Tree/Top").y;
    Tap();
    EXPECT_TRUE(GameBase::isInputDisabled) << "closed from the tap";
    h->Step(10);
    Tap();  // inside the swing and the drop: not read
    h->Advance(0.5f);
    EXPECT_FALSE(GameBase::isInputDisabled) << "open once the drop has landed";
    EXPECT_EQ(level->nextSectionIndex, 1);
    EXPECT_NEAR(Pos("Tree/Section2").y, y2 - 1.5f, 1e-4f);
    EXPECT_NEAR(Pos("Tree/Top").y, yTop - 1.5f, 1e-4f);
    EXPECT_FALSE(Obj("Tree/Section1")->activeSelf());
    EXPECT_EQ(h->soundsPlayed("TreeCuttingChop"), 1);
    Tap();
    h->Advance(0.6f);
    EXPECT_NEAR(Pos("Tree/Section3").y, y3 - 3.0f, 1e-4f);
    EXPECT_NEAR(Pos("Tree/Section4").y, Pos("Tree/Section3").y + 1.5f, 1e-4f) << "spacing kept";
    EXPECT_NEAR(Pos("Tree/Top").y, yTop - 3.0f, 1e-4f);
}

TEST_F(TreeCuttingTest, TheCatShowsAfterTheCutThatLeavesOneAndTheLevelCompletesLater) {
    level->treeSections.resize(1);
    Tap();
    const float tapped = Now() - h->config().frameSeconds;
    h->Advance(0.5f);
    EXPECT_TRUE(level->isComplete);
    EXPECT_TRUE(GameBase::isInputDisabled);
    EXPECT_EQ(h->soundsPlayed("TreeCuttingMeow"), 1);
    EXPECT_EQ(h->raised("onLevelCompleteStarted"), 1);
    ASSERT_TRUE(h->AdvanceUntil([&] { return Obj("Tree/Top/Cat")->activeSelf(); }, 1.0f));
    EXPECT_NEAR(Now() - tapped, 0.87f, 0.04f);
    ASSERT_TRUE(h->AdvanceUntil([&] { return completions > 0; }, 2.0f));
    EXPECT_NEAR(completedAt - tapped, 2.07f, 0.05f);
}

TEST_F(TreeCuttingTest, WithoutSectionsTapsDoNothing) {
    level->treeSections.clear();
    Tap();
    h->Advance(1.0f);
    EXPECT_FALSE(GameBase::isInputDisabled);
    EXPECT_EQ(h->soundsPlayed("TreeCuttingChop"), 0);
    EXPECT_FALSE(level->isComplete);
}

}  // namespace
