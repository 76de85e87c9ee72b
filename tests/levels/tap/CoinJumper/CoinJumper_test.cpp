// The coin and the stairs: a tap during the intro or off the stairs does nothing (the latter
// leaves input open); one tap sends the coin along the stairs' jump with its trail, and the level
// completes 1.25 s after the jump ends, whatever its length; a jump state that never comes is
// waited for a bounded second and the coin lands all the same.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/fx/Animator.h"
#include "engine/render/fx/ParticleSystem.h"
#include "engine/render/fx/TrailRenderer.h"
#include "framework/events/GameBase.h"
#include "levels/tap/CoinJumper/CoinJumpHandler.h"
#include "tests/levels/common/GameplayLevelTest.h"

namespace {

using Velmora::Trickset::GameBase;
using Velmora::Trickset::CoinJumper::CoinJumpHandler;

class CoinJumperTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play("CoinJumper");
        level = h->levelObject()->GetComponent<CoinJumpHandler>();
        ASSERT_NE(level, nullptr);
    }
    void Ready() { ASSERT_TRUE(h->WaitForLevelReady()); }
    engine::Animator* StairsAnimator() const { return level->stairs->GetComponent<engine::Animator>(); }
    /// Taps the stairs and steps until the coin has landed; the seconds from the tap.
    float JumpAndLand() {
        const float tapped = Now() + h->config().frameSeconds;
        EXPECT_TRUE(h->tap(level->stairs.get()));
        engine::GameObject* coin = level->jumpCoin.get();
        EXPECT_TRUE(h->AdvanceUntil([coin] { return !coin->activeSelf(); }, 8.0f));
        landedAt = Now();
        return landedAt - tapped;
    }
    CoinJumpHandler* level = nullptr;
    float landedAt = -1.0f;
};

TEST_F(CoinJumperTest, TapsDuringTheIntroOrOffTheStairsDoNothing) {
    ASSERT_TRUE(GameBase::isInputDisabled) << "the coin is still dropping";
    ASSERT_TRUE(h->tap(level->stairs.get()));
    h->Step();
    EXPECT_FALSE(StairsAnimator()->enabled());
    Ready();
    EXPECT_TRUE(level->jumpCoin->activeSelf());
    ASSERT_TRUE(h->tap(engine::Vector3(-4.2f, 4.0f, 0.0f))) << "the sky";
    h->Advance(0.5f);
    EXPECT_FALSE(GameBase::isInputDisabled) << "input stays open";
    EXPECT_FALSE(StairsAnimator()->enabled());
    EXPECT_EQ(h->soundsPlayed("Coinjump"), 0);
}

TEST_F(CoinJumperTest, TheJumpCarriesATrailAndTheCompletionFollowsItsEnd) {
    Ready();
    engine::TrailRenderer* trail = level->trailRenderer.get();
    ASSERT_NE(trail, nullptr);
    EXPECT_FALSE(trail->enabled());
    ASSERT_TRUE(h->tap(level->stairs.get()));
    h->Step(5);
    EXPECT_TRUE(trail->enabled()) << "a trail while it hops";
    EXPECT_GT(trail->positionCount(), 0);
    engine::GameObject* coin = level->jumpCoin.get();
    ASSERT_TRUE(h->AdvanceUntil([coin] { return !coin->activeSelf(); }, 8.0f));
    landedAt = Now();
    EXPECT_FALSE(trail->enabled());
    EXPECT_FALSE(StairsAnimator()->enabled());
    EXPECT_TRUE(level->dollarExp->isPlaying());
    EXPECT_EQ(h->soundsPlayed("Coinland"), 1);
    ASSERT_TRUE(h->AdvanceUntil([&] { return completions > 0; }, 3.0f));
    EXPECT_NEAR(completedAt - landedAt, 1.25f, 0.05f);
    h->Advance(1.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(level->coinCouter, 1);
}

TEST_F(CoinJumperTest, TheJumpLastsItsClipAtItsSpeedAndTheCompletionStill1_25sAfter) {
    constexpr float kClip = 1.3f;  // the stairs' CoinJump clip, seconds
    const float speeds[] = {1.0f, 0.5f, 2.0f};
    for (float speed : speeds) {
        SCOPED_TRACE(speed);
        completions = 0;
        completedAt = -1.0f;
        Play("CoinJumper");
        level = h->levelObject()->GetComponent<CoinJumpHandler>();
        Ready();
        StairsAnimator()->speed = speed;
        EXPECT_NEAR(JumpAndLand(), kClip / speed, 0.1f);
        ASSERT_TRUE(h->AdvanceUntil([&] { return completions > 0; }, 3.0f));
        EXPECT_NEAR(completedAt - landedAt, 1.25f, 0.05f);
    }
}

TEST_F(CoinJumperTest, AJumpStateThatNeverComesIsWaitedForABoundedSecond) {
    Ready();
    StairsAnimator()->SetController(nullptr);
    EXPECT_NEAR(JumpAndLand(), 1.0f, 0.1f);
    ASSERT_TRUE(h->AdvanceUntil([&] { return completions > 0; }, 3.0f));
    EXPECT_NEAR(completedAt - landedAt, 1.25f, 0.05f);
}

TEST_F(CoinJumperTest, TheSolutionBanksTheCoin) {
    EXPECT_TRUE(Solve("CoinJumper"));
    EXPECT_EQ(completions, 1);
}

}  // namespace
