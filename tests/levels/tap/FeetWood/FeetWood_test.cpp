// The splinter level: one copy of the template per spawn point; a press while a splinter is being
// pulled does nothing more; the bump turns red as the fall starts, not when it ends; splinters
// pulled together complete the level once, 0.8 s after the last fall ends; the input gate holds.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/events/GameBase.h"
#include "levels/tap/FeetWood/NailRemovalManager.h"
#include "levels/tap/FeetWood/WoodParent.h"
#include "levels/tap/FeetWood/WoodPiece.h"
#include "tests/levels/common/GameplayLevelTest.h"

namespace {

using Velmora::Trickset::GameBase;
using namespace Velmora::Trickset::FeetWood;

class FeetWoodTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play("FeetWood");
        feet = h->levelObject()->GetComponent<NailRemovalManager>();
        ASSERT_NE(feet, nullptr);
        ASSERT_TRUE(h->WaitForLevelReady());
        ASSERT_EQ(feet->spawnWoodList.size(), feet->woodSpawnPoints.size());
        ASSERT_GE(feet->spawnWoodList.size(), 2u);
    }
    void TearDown() override {
        GameBase::isInputDisabled = false;
        GameplayLevelTest::TearDown();
    }
    WoodParent* Wood(size_t i) const { return feet->spawnWoodList[i].get(); }
    /// Presses splinter i; returns the time of the press frame.
    float Press(size_t i) {
        const float pressed = Now() + h->config().frameSeconds;
        EXPECT_TRUE(h->tap(Wood(i)->woodPiece->gameObject()));
        return pressed;
    }
    bool Red(size_t i) const { return Wood(i)->bumpRenderer->sprite.get() == Wood(i)->redSprite.get(); }

    NailRemovalManager* feet = nullptr;
};

TEST_F(FeetWoodTest, ASecondPressWhileBeingPulledDoesNothing) {
    Press(0);
    h->Step(2);
    Press(0);
    h->Advance(1.3f);
    EXPECT_EQ(h->soundsPlayed("WoodRemoveFromFeet"), 1);
    EXPECT_TRUE(Wood(0)->isRemoved);
    EXPECT_FALSE(Wood(1)->isRemoved);
    EXPECT_EQ(completions, 0);
}

TEST_F(FeetWoodTest, TheBumpTurnsRedAsTheFallStarts) {
    const float pressed = Press(0);
    ASSERT_TRUE(h->AdvanceUntil([&] { return Red(0); }, 1.0f));
    EXPECT_NEAR(Now() - pressed, 0.3f, 0.04f);
    EXPECT_FALSE(Wood(0)->isRemoved) << "still falling";
    EXPECT_EQ(h->soundsPlayed("WoodRemoveFromFeet"), 1);
}

TEST_F(FeetWoodTest, SplintersPulledTogetherCompleteOnceAfterTheLastFall) {
    float last = 0.0f;
    for (size_t i = 0; i < feet->spawnWoodList.size(); ++i) last = Press(i);
    ASSERT_TRUE(h->AdvanceUntil([&] { return completions > 0; }, 3.0f));
    EXPECT_NEAR(completedAt - last, 0.3f + 0.8f + 0.8f, 0.05f);
    h->Advance(1.0f);
    EXPECT_EQ(completions, 1);
    int logged = 0;
    for (const auto& line : h->logs()) logged += line.text == "All wood pieces have been successfully removed!";
    EXPECT_EQ(logged, 1);
}

TEST_F(FeetWoodTest, NoPullWhileInputIsOff) {
    GameBase::isInputDisabled = true;
    Press(0);
    h->Advance(0.5f);
    EXPECT_FALSE(Wood(0)->woodPiece->isRemoving);
    EXPECT_FALSE(Red(0));
}

}  // namespace
