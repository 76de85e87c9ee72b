// The chicken-gym level: the first press already shows the first arm picture; presses during the
// cluck change the picture without restarting it, the last restarts it; mended: a press past the
// last picture (the wiring calls it again) reads nothing past the list and counts nothing.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/events/GameBase.h"
#include "levels/tap/ChickenGym/ChickenGymHandler.h"
#include "tests/levels/common/GameplayLevelTest.h"
#include "tests/levels/tap/InterfaceCentre.h"

namespace {

using Velmora::Trickset::GameBase;
using Velmora::Trickset::ChickenGym::ChickenGymHandler;

class ChickenGymTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play("ChickenGym");
        level = h->levelObject()->GetComponent<ChickenGymHandler>();
        ASSERT_NE(level, nullptr);
        ASSERT_TRUE(h->WaitForLevelReady());
        ASSERT_EQ(level->armsSprites.size(), 5u);
    }
    void TearDown() override {
        GameBase::isInputDisabled = false;
        GameplayLevelTest::TearDown();
    }
    void Press() { ASSERT_TRUE(h->tap(tap_test::InterfaceCentre(Obj("Canvas/LiftButton")))); }
    const engine::Sprite* Arm() const { return level->chickenArm->sprite.get(); }

    ChickenGymHandler* level = nullptr;
};

TEST_F(ChickenGymTest, PressesChangeThePictureAndOnlyTheLastRestartsTheCluck) {
    Press();
    EXPECT_EQ(level->armCount, 1);
    EXPECT_EQ(Arm(), level->armsSprites[0].get()) << "the first press shows the first picture";
    Press();
    Press();
    EXPECT_EQ(Arm(), level->armsSprites[2].get());
    EXPECT_EQ(h->soundsPlayed("Male chicken"), 1) << "the cluck still plays";
    h->Advance(1.0f);
    Press();
    EXPECT_EQ(h->soundsPlayed("Male chicken"), 2);
    Press();
    EXPECT_EQ(h->soundsPlayed("Male chicken"), 3) << "the last press restarts it";
    EXPECT_EQ(h->raised("onComplete"), 1);
    EXPECT_TRUE(GameBase::isInputDisabled);
    EXPECT_TRUE(Obj("Chicken/Medal")->activeSelf());
}

// Mended: a press after the last picture read armsSprites[armCount], past its end.
TEST_F(ChickenGymTest, APressPastTheLastPictureDoesNothing) {
    for (int i = 0; i < 5; ++i) Press();
    const int clucks = h->soundsPlayed("Male chicken");
    GameBase::isInputDisabled = false;  // a wiring that reads no gate
    level->ChangeArmSprite();
    level->ChangeArmSprite();
    EXPECT_EQ(level->armCount, 5);
    EXPECT_EQ(Arm(), level->armsSprites[4].get());
    EXPECT_EQ(h->soundsPlayed("Male chicken"), clucks);
    EXPECT_EQ(h->raised("onComplete"), 1);
    h->Advance(2.0f);
    EXPECT_EQ(completions, 1);
}

TEST_F(ChickenGymTest, NoPressCountsUnderTheInputGateOrTheNoNetworkNotice) {
    GameBase::isInternetPanel = true;
    level->ChangeArmSprite();
    GameBase::isInternetPanel = false;
    GameBase::isInputDisabled = true;
    level->ChangeArmSprite();
    GameBase::isInputDisabled = false;
    EXPECT_EQ(level->armCount, 0);
}

}  // namespace
