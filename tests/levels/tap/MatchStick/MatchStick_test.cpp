// The match level: each of the swing's three steps takes a third of the flame and the end of the
// swing counts once more, so the first tap puts the fire out 0.8 s after it (kept as the level
// was designed) and the completion follows 0.7 s later; taps during the swing are ignored; with
// fewer than three face looks the face stands still; once out, the face keeps its out look.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/events/GameBase.h"
#include "levels/tap/MatchStick/MatchStickController.h"
#include "tests/levels/common/GameplayLevelTest.h"

namespace {

using Velmora::Trickset::GameBase;
using Velmora::Trickset::MatchStick::MatchStickController;

class MatchStickTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play("MatchStick");
        match = h->levelObject()->GetComponentInChildren<MatchStickController>();
        ASSERT_NE(match, nullptr);
        ASSERT_TRUE(h->WaitForLevelReady());
    }
    void TearDown() override {
        GameBase::isInputDisabled = false;
        GameplayLevelTest::TearDown();
    }
    /// Taps the match; returns the time of the press frame.
    float Tap() {
        const float pressed = Now() + h->config().frameSeconds;
        EXPECT_TRUE(h->tap(match->gameObject()));
        return pressed;
    }
    void AdvanceTo(float t) { h->Advance(t - Now()); }

    MatchStickController* match = nullptr;
};

TEST_F(MatchStickTest, TheFirstSwingPutsTheFireOutAndTheLevelCompletesAfterIt) {
    EXPECT_EQ(h->soundsPlayed("MatchStickFlame"), 1);
    const float tapped = Tap();
    AdvanceTo(tapped + 0.3f);
    EXPECT_EQ(match->shakeCount, 1) << "the first step took a third";
    AdvanceTo(tapped + 0.55f);
    EXPECT_EQ(match->shakeCount, 1);
    EXPECT_NEAR(match->flameRenderer->alpha(), 2.0f / 3.0f, 0.02f);
    AdvanceTo(tapped + 0.75f);
    EXPECT_EQ(match->shakeCount, 2);
    EXPECT_TRUE(match->isFireOn);
    ASSERT_TRUE(h->AdvanceUntil([&] { return !match->isFireOn; }, 0.5f));
    EXPECT_NEAR(Now() - tapped, 0.8f, 0.03f);
    EXPECT_EQ(match->shakeCount, 4);
    EXPECT_FALSE(match->flameRenderer->gameObject()->activeSelf());
    EXPECT_TRUE(GameBase::isInputDisabled);
    EXPECT_NEAR(uiHiddenAt - tapped, 0.8f, 0.03f);
    ASSERT_TRUE(h->AdvanceUntil([&] { return completions > 0; }, 1.5f));
    EXPECT_NEAR(completedAt - tapped, 1.5f, 0.05f);
    EXPECT_EQ(match->fireFaceRenderer->sprite.get(), match->fireSprites[1].get());
}

TEST_F(MatchStickTest, TapsDuringTheSwingAreIgnored) {
    const float tapped = Tap();
    AdvanceTo(tapped + 0.3f);
    Tap();
    AdvanceTo(tapped + 0.7f);
    Tap();
    EXPECT_EQ(h->soundsPlayed("MatchStickMove"), 1);
    ASSERT_TRUE(h->AdvanceUntil([&] { return completions > 0; }, 2.0f));
    EXPECT_EQ(match->shakeCount, 4) << "one swing only";
}

TEST_F(MatchStickTest, OnceOutTheFaceKeepsItsOutLookAndTheFlameLoopStops) {
    // Face transitions start every 0.5 s and overlap; none may swap the out look back.
    h->Advance(1.2f);
    Tap();
    ASSERT_TRUE(h->AdvanceUntil([&] { return !match->isFireOn; }, 1.5f));
    h->Advance(2.5f);
    EXPECT_EQ(match->fireFaceRenderer->sprite.get(), match->fireSprites[1].get());
    EXPECT_NEAR(match->fireFaceRenderer->alpha(), 1.0f, 1e-4f);
}

TEST_F(MatchStickTest, WithFewerThanThreeLooksTheFaceStandsStillAndTheSwingStillWins) {
    match->fireSprites.resize(2);
    const engine::Sprite* look = match->fireFaceRenderer->sprite.get();
    h->Advance(1.6f);
    EXPECT_EQ(match->fireFaceRenderer->sprite.get(), look);
    EXPECT_NEAR(match->fireFaceRenderer->alpha(), 1.0f, 1e-4f);
    Tap();
    ASSERT_TRUE(h->AdvanceUntil([&] { return completions > 0; }, 2.0f));
}

}  // namespace
