// The flickering room: 2 s of light (input open), then a 0.15 s blink with a camera shake and
// input held, every 2.15 s. A tap on the diamond in the light grabs it, the hand whips away and
// the level completes 1.35 s later; a tap in the blink does nothing; a second grab is ignored.
#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "framework/events/EventsManager.h"
#include "framework/events/GameBase.h"
#include "levels/tap/StealDiamond/DiamondStealHandler.h"
#include "tests/levels/common/GameplayLevelTest.h"

namespace {

using Velmora::Trickset::EventsManager;
using Velmora::Trickset::GameBase;
using Velmora::Trickset::StealDiamond::DiamondStealHandler;

class StealDiamondTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        EventsManager::shakeCamera.Add(this, [this] { shakes.push_back(Now()); });
        Play("StealDiamond");
        level = h->levelObject()->GetComponent<DiamondStealHandler>();
        ASSERT_NE(level, nullptr);
    }
    void TearDown() override {
        EventsManager::shakeCamera.Remove(this);
        GameBase::isInputDisabled = false;
        GameplayLevelTest::TearDown();
    }
    /// Steps to the start of the next blink.
    bool ToBlink() { return h->AdvanceUntil([] { return GameBase::isInputDisabled; }, 3.0f); }

    DiamondStealHandler* level = nullptr;
    std::vector<float> shakes;
};

TEST_F(StealDiamondTest, TheCameraShakesOncePerBlinkEvery215Seconds) {
    h->Advance(7.0f);
    ASSERT_GE(shakes.size(), 3u);
    for (size_t i = 1; i < shakes.size(); ++i) EXPECT_NEAR(shakes[i] - shakes[i - 1], 2.15f, 0.04f);
    EXPECT_TRUE(h->Find("Darkness")->activeSelf() || h->Find("Lamp")->activeSelf());
}

TEST_F(StealDiamondTest, AGrabInTheLightCompletesOnceAfterTheHandHasGone) {
    ASSERT_TRUE(ToBlink());
    ASSERT_TRUE(h->AdvanceUntil([] { return !GameBase::isInputDisabled; }, 1.0f));
    h->Advance(0.5f);
    ASSERT_TRUE(h->tap(Obj("Diamond")));
    ASSERT_TRUE(h->AdvanceUntil([this] { return level->isGrabbed; }, 0.5f));
    const float grabbed = Now();
    const size_t shaken = shakes.size();
    level->StealTheDiamond();  // a second grab
    ASSERT_TRUE(h->AdvanceUntil([this] { return completions > 0; }, 3.0f));
    EXPECT_NEAR(completedAt - grabbed, 1.35f, 0.05f);
    EXPECT_EQ(Obj("ThiefHand")->transform()->localPosition(), engine::Vector3(-10.0f, 10.0f, 0.0f));
    EXPECT_FALSE(level->isBlinking);
    EXPECT_EQ(shakes.size(), shaken) << "no blink after the grab";
    h->Advance(1.0f);
    EXPECT_EQ(completions, 1);
}

TEST_F(StealDiamondTest, ATapInTheBlinkIsHeld) {
    ASSERT_TRUE(ToBlink());
    h->Step();
    ASSERT_TRUE(GameBase::isInputDisabled);
    // The darkness covers the diamond: the finger goes where it lies.
    ASSERT_TRUE(h->tap(harness::Target(Obj("Diamond")->transform()->position())));
    h->Advance(0.5f);
    EXPECT_FALSE(level->isGrabbed);
}

TEST_F(StealDiamondTest, TheSolutionGrabsTheDiamond) {
    ASSERT_TRUE(Solve("StealDiamond"));
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(h->errors().empty()) << h->errors().front();
}

}  // namespace
