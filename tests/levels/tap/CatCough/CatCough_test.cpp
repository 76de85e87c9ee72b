// The coughing-cat level: quick taps restart the cough picture, which gives way to the cat at
// rest 0.1 s after the last; the fifth tap keeps the cough picture through the fish's flight and
// smiles 0.55 s later; without a landing point the fish lands 1.5 left of and below its start;
// mended: leaving during the flight stops the fish, the cough and the smile with the level.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "framework/events/GameBase.h"
#include "levels/tap/CatCough/CatCoughLevelController.h"
#include "tests/levels/common/GameplayLevelTest.h"

namespace {

using Velmora::Trickset::GameBase;
using Velmora::Trickset::CatCough::CatCoughLevelController;

class CatCoughTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play("CatCough");
        level = h->levelObject()->GetComponent<CatCoughLevelController>();
        ASSERT_NE(level, nullptr);
        ASSERT_TRUE(h->WaitForLevelReady());
    }
    void TearDown() override {
        GameBase::isInputDisabled = false;
        GameplayLevelTest::TearDown();
    }
    void Tap() { ASSERT_TRUE(h->tap("Background")); }
    bool Coughing() const { return level->catSprite2->enabled() && !level->catSprite1->enabled(); }

    CatCoughLevelController* level = nullptr;
};

TEST_F(CatCoughTest, QuickTapsRestartTheCoughPicture) {
    Tap();
    Tap();
    Tap();
    EXPECT_EQ(level->tapCount, 3);
    EXPECT_TRUE(Coughing());
    h->Advance(0.05f);
    EXPECT_TRUE(Coughing()) << "0.1 s from the last tap, not the first";
    h->Advance(0.1f);
    EXPECT_FALSE(Coughing());
    EXPECT_TRUE(level->catSprite1->enabled());
    EXPECT_EQ(h->soundsPlayed("CatCoughHack1") + h->soundsPlayed("CatCoughHack2"), 3);
}

TEST_F(CatCoughTest, TheFifthTapThrowsUpTheFishAndTheCatSmilesLater) {
    level->tapCount = 4;
    Tap();
    const float tapped = Now() - h->config().frameSeconds;
    EXPECT_TRUE(GameBase::isInputDisabled);
    EXPECT_EQ(h->soundsPlayed("cat-vomitting"), 1);
    EXPECT_EQ(h->raised("onLevelCompleteStarted"), 1);
    EXPECT_TRUE(level->fishRoot->gameObject()->activeSelf());
    h->Advance(0.4f);
    EXPECT_TRUE(Coughing()) << "the cough picture stays through the flight";
    ASSERT_TRUE(h->AdvanceUntil([&] { return level->catSmileSprite->enabled(); }, 0.5f));
    EXPECT_NEAR(Now() - tapped, 0.55f, 0.04f);
    EXPECT_FALSE(level->catSprite1->enabled());
    EXPECT_FALSE(level->catSprite2->enabled());
    EXPECT_EQ(h->soundsPlayed("CatCoughPurr"), 1);
    EXPECT_NEAR(Pos("Fish").x, Pos("Plate").x, 1e-3f);
    EXPECT_NEAR(Pos("Fish").y, Pos("Plate").y, 1e-3f);
}

TEST_F(CatCoughTest, WithoutALandingPointTheFishLandsDownAndLeft) {
    level->fishLandPoint = nullptr;
    const engine::Vector3 start = Pos("Fish");
    level->tapCount = 4;
    Tap();
    h->Advance(0.7f);
    EXPECT_NEAR(Pos("Fish").x, start.x - 1.5f, 1e-3f);
    EXPECT_NEAR(Pos("Fish").y, start.y - 1.5f, 1e-3f);
}

// Mended: the cough, the flight and the smile used to run on after the level was gone.
TEST_F(CatCoughTest, LeavingStopsEverythingTheLevelStarted) {
    level->tapCount = 4;
    Tap();
    const engine::SequenceHandle cough = level->coughSequence;
    h->Step(5);
    engine::Destroy(h->levelObject());
    h->Advance(1.0f);
    EXPECT_EQ(h->soundsPlayed("CatCoughPurr"), 0);
    EXPECT_FALSE(cough.IsActive());
    EXPECT_TRUE(h->errors().empty());
}

}  // namespace
