// The fossil-rock level: the angle is read before each strike's own 2.5-degree turn (an upright
// rock breaks at the ninth strike; one tilted the other way, read in 0..360, at the first); a tap on
// nothing swings nothing; a tap within a swing starts it over and strikes once; the completion
// comes 0.5 s and a frame after the breaking strike.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "framework/events/GameBase.h"
#include "levels/tap/FosilView/FosilViewHandler.h"
#include "tests/levels/common/GameplayLevelTest.h"

namespace {

using Velmora::Trickset::GameBase;
using Velmora::Trickset::FosilView::FosilViewHandler;

class FosilViewTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play("FosilView");
        level = h->levelObject()->GetComponent<FosilViewHandler>();
        ASSERT_NE(level, nullptr);
        ASSERT_TRUE(h->WaitForLevelReady());
    }
    void TearDown() override {
        GameBase::isInputDisabled = false;
        GameplayLevelTest::TearDown();
    }
    engine::Vector3 Rock() const { return level->rockObject->transform()->position(); }
    bool Free() const { return !GameBase::isInputDisabled && !level->hammerTween.IsActive(); }
    /// One tap on the rock once the hammer is free, then the swing played out.
    void Strike() {
        ASSERT_TRUE(h->tapWhen(Rock(), [this] { return Free(); }, 2.0f));
        ASSERT_TRUE(h->AdvanceUntil([this] { return level->loopCount > 0; }, 1.0f));
    }
    int Impacts() const { return h->soundsPlayed("hammerImpact"); }

    FosilViewHandler* level = nullptr;
};

TEST_F(FosilViewTest, AnUprightRockBreaksAtTheNinthStrikeAndTheCompletionFollows) {
    for (int i = 0; i < 8; ++i) {
        Strike();
        EXPECT_FALSE(level->isCompletedLevel) << "strike " << i + 1;
    }
    Strike();
    ASSERT_TRUE(level->isCompletedLevel);
    const float broke = Now();
    EXPECT_EQ(Impacts(), 9);
    ASSERT_TRUE(h->AdvanceUntil([&] { return completions > 0; }, 2.0f));
    EXPECT_NEAR(completedAt - broke, 0.5f + h->config().frameSeconds, 0.02f);
    EXPECT_EQ(h->soundsPlayed("stoneBreak"), 1);
    EXPECT_EQ(h->haptics().size(), 9u);
}

TEST_F(FosilViewTest, ARockTiltedTheOtherWayBreaksAtTheFirstStrike) {
    level->rockObject->transform()->SetEulerAngles(engine::Vector3(0.0f, 0.0f, -5.0f));
    Strike();
    EXPECT_TRUE(level->isCompletedLevel);
}

TEST_F(FosilViewTest, ATapOnNothingSwingsNothing) {
    ASSERT_TRUE(h->tap(engine::Vector3(-4.0f, -7.5f, 0.0f)));
    h->Advance(0.5f);
    EXPECT_FALSE(level->hammerTween.IsActive());
    EXPECT_EQ(Impacts(), 0);
}

// A second tap before the first swing strikes starts the swing over: one strike only.
TEST_F(FosilViewTest, ATapWithinASwingStartsItOverAndStrikesOnce) {
    ASSERT_TRUE(h->tap(Rock()));
    ASSERT_TRUE(h->tap(Rock()));
    h->Advance(0.5f);
    EXPECT_EQ(Impacts(), 1);
}

}  // namespace
