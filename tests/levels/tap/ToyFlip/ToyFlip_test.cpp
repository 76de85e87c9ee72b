// Toy flip: a swipe of more than 50 px while the toy is on the ground throws it straight up at
// 10 units/s; it spins only while airborne, and standing within 1 degree of upright on the ground
// for 1 s completes the level 1 s later, once. A toy that tips over within the second does not
// complete, and the second starts afresh at the next upright landing.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "framework/events/GameBase.h"
#include "levels/tap/ToyFlip/ToyController.h"
#include "tests/levels/common/GameplayLevelTest.h"

namespace {

using Velmora::Trickset::GameBase;

class ToyFlipTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play("ToyFlip");
        ASSERT_TRUE(h->WaitForLevelReady());
        toy = h->levelObject()->GetComponentInChildren<ToyController>();
        ASSERT_TRUE(toy && toy->rb);
        ASSERT_TRUE(h->AdvanceUntil([&] { return toy->rb->IsSleeping(); }, 3.0f));
    }
    /// A swipe up from the toy, `units` world units long (1 unit is about 87 px on this screen).
    bool Swipe(float units) { return h->swipe(toy->gameObject(), engine::Vector2(0.0f, 1.0f), units, 0.15f); }
    /// Stands the toy on its feet at `degrees` from upright, at rest on the floor.
    void Stand(float degrees) {
        toy->rb->SetPosition(engine::Vector2(0.0f, -3.98f));
        toy->rb->SetRotation(degrees);
        toy->rb->SetVelocity(engine::Vector2(0.0f));
        toy->rb->SetAngularVelocity(0.0f);
    }

    ToyController* toy = nullptr;
};

struct SwipeCase {
    float units;
    bool throws;
};

// Short strokes do nothing; a longer swipe throws the toy.
TEST_F(ToyFlipTest, OnlyASwipeOfMoreThanFiftyPixelsThrowsTheToy) {
    const SwipeCase cases[] = {{0.0f, false}, {0.4f, false}, {2.0f, true}};
    for (const SwipeCase& c : cases) {
        const float y = toy->transform()->position().y;
        if (c.units > 0.0f) ASSERT_TRUE(Swipe(c.units));
        else ASSERT_TRUE(h->tap(toy->gameObject()));
        h->Step(6);
        EXPECT_EQ(toy->transform()->position().y > y + 0.3f, c.throws) << c.units;
    }
}

// In the air a swipe adds nothing, the toy spins at its speed, and the no-network notice stops
// the spin with the rest of the step.
TEST_F(ToyFlipTest, AirborneTheToySpinsAndTakesNoSwipe) {
    ASSERT_TRUE(Swipe(2.0f));
    ASSERT_TRUE(h->AdvanceUntil([&] { return !toy->isGrounded; }, 1.0f));
    const float vy = toy->rb->velocity().y;
    ASSERT_TRUE(Swipe(2.0f));
    EXPECT_LT(toy->rb->velocity().y, vy) << "gravity only, no second throw";
    const float z = toy->transform()->eulerAngles().z;
    h->Step(6);
    float turned = toy->transform()->eulerAngles().z - z;
    if (turned < 0.0f) turned += 360.0f;
    EXPECT_NEAR(turned, toy->rotationSpeed * 0.1f, 1.0f);
    GameBase::isInternetPanel = true;
    const float held = toy->transform()->eulerAngles().z;
    h->Step(6);
    EXPECT_NEAR(toy->transform()->eulerAngles().z, held, 1.0f);
}

// Standing 0.5 s and then tipped is no win; the next upright stand needs its full second.
TEST_F(ToyFlipTest, TippingWithinTheSecondRestartsTheTimer) {
    ASSERT_TRUE(Swipe(2.0f));  // wakes the toy
    h->Step(2);
    Stand(0.0f);
    h->Advance(0.5f);
    EXPECT_TRUE(toy->isCheckingGrounded);
    Stand(10.0f);
    h->Step(2);
    EXPECT_FALSE(toy->isCheckingGrounded);
    Stand(0.0f);
    const float stood = Now();
    h->Advance(0.7f);
    EXPECT_EQ(uiHiddenAt, -1.0f) << "0.7 s of the fresh stand is not enough";
    ASSERT_TRUE(h->AdvanceUntil([&] { return completions > 0; }, 2.0f));
    EXPECT_NEAR(uiHiddenAt - stood, 1.0f, 0.06f);
    EXPECT_NEAR(completedAt - uiHiddenAt, 1.0f, 0.03f);
    EXPECT_FLOAT_EQ(toy->bg->transform()->localScale().x, 2.0f);
    EXPECT_EQ(h->soundsPlayed("jokerFallWrong"), 1);
}

// One swipe from where it lies flips it onto its feet; it stays won even if input opens again.
TEST_F(ToyFlipTest, TheFlipLandsUprightAndCompletesOnce) {
    ASSERT_TRUE(Swipe(2.0f));
    ASSERT_TRUE(h->AdvanceUntil([&] { return completions > 0; }, 6.0f));
    EXPECT_TRUE(toy->IsRotationZero());
    GameBase::isInputDisabled = false;
    h->Advance(2.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_GE(h->soundsPlayed("landRight"), 1);
}

}  // namespace
