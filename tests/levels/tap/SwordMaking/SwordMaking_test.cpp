// The sword forge: every piece starts 0.2 to 0.4 units out of line on its own side; with one
// click a tap puts it exactly back, with two the first goes halfway; a piece back in place loses
// its collider; pieces take taps past the input gate, the hammer and clang do not; the tap on
// the last piece completes the level at once.
#include <cmath>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "framework/events/GameBase.h"
#include "levels/tap/SwordMaking/SwordMaking.h"
#include "tests/levels/common/GameplayLevelTest.h"

namespace {

using Velmora::Trickset::GameBase;
using namespace Velmora::Trickset::SwordMaking;

class SwordMakingTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play("SwordMaking");
        forge = h->levelObject()->GetComponent<SwordMakingManager>();
        ASSERT_NE(forge, nullptr);
        ASSERT_TRUE(h->WaitForLevelReady());
        ASSERT_GE(forge->swordBones.size(), 2u);
    }
    void TearDown() override {
        GameBase::isInputDisabled = false;
        GameplayLevelTest::TearDown();
    }
    SwordBones* Piece(size_t i) const { return forge->swordBones[i].get(); }
    void Tap(size_t i) {
        ASSERT_TRUE(h->AdvanceUntil([&] { return !forge->hammer->activeSelf(); }, 1.0f));
        ASSERT_TRUE(h->tap(Piece(i)->gameObject()));
    }
    float Off(size_t i) const { return Piece(i)->transform()->position().x - Piece(i)->InitialPosition().x; }

    SwordMakingManager* forge = nullptr;
};

TEST_F(SwordMakingTest, EveryPieceStartsKnockedOutOnItsOwnSide) {
    for (size_t i = 0; i < forge->swordBones.size(); ++i) {
        const float off = Piece(i)->boneDirection == BoneDirection::Left ? Off(i) : -Off(i);
        EXPECT_GE(off, 0.2f - 1e-5f) << i;
        EXPECT_LE(off, 0.4f + 1e-5f) << i;
    }
}

TEST_F(SwordMakingTest, OneClickPutsAPieceExactlyBackAndTwoGoHalfwayFirst) {
    Tap(0);
    EXPECT_EQ(Piece(0)->transform()->position(), Piece(0)->InitialPosition());
    EXPECT_TRUE(Piece(0)->isReset);
    h->Step();
    EXPECT_EQ(Piece(0)->GetComponent<engine::Collider2D>(), nullptr);
    EXPECT_EQ(h->soundsPlayed("swordhit"), 1);

    Piece(1)->numberOfClickReset = 2.0f;
    const float before = Off(1);
    Tap(1);
    EXPECT_NEAR(Off(1), before * 0.5f, 1e-5f);
    EXPECT_FALSE(Piece(1)->isReset);
    Tap(1);
    EXPECT_EQ(Piece(1)->transform()->position(), Piece(1)->InitialPosition());
    EXPECT_TRUE(Piece(1)->isReset);
    EXPECT_EQ(completions, 0);
}

TEST_F(SwordMakingTest, PiecesTakeTapsPastTheGateButTheHammerDoesNot) {
    GameBase::isInputDisabled = true;
    Tap(0);
    EXPECT_TRUE(Piece(0)->isReset);
    EXPECT_EQ(h->soundsPlayed("swordhit"), 0);
    EXPECT_FALSE(forge->hammer->activeSelf());
}

TEST_F(SwordMakingTest, TheTapOnTheLastPieceCompletesAtOnce) {
    for (size_t i = 0; i + 1 < forge->swordBones.size(); ++i) Tap(i);
    EXPECT_EQ(completions, 0);
    ASSERT_TRUE(h->AdvanceUntil([&] { return !forge->hammer->activeSelf(); }, 1.0f));
    const float pressed = Now() + h->config().frameSeconds;
    ASSERT_TRUE(h->tap(Piece(forge->swordBones.size() - 1)->gameObject()));
    EXPECT_EQ(completions, 1);
    EXPECT_NEAR(completedAt, pressed, 1e-4f);
    EXPECT_TRUE(GameBase::isInputDisabled);
}

}  // namespace
