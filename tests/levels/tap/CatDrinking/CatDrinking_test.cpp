// The milk-lapping cat: from a milk scale of 1 the tenth lap empties it (the step that would go
// below zero goes to exactly zero) and the cat stays busy for good; only an exactly empty bowl
// completes and only the x axis decides; taps during a lap are ignored; the scene-bound lapping
// sounds play once until stopped.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "framework/events/GameBase.h"
#include "levels/tap/CatDrinking/CatDrinking.h"
#include "tests/levels/common/GameplayLevelTest.h"

namespace {

using Velmora::Trickset::GameBase;
using namespace Velmora::Trickset::CatDrinking;

class CatDrinkingTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play("CatDrinking");
        cat = h->levelObject()->GetComponentInChildren<CatController>();
        ASSERT_NE(cat, nullptr);
        milk = cat->catDrinkingManager->milkTransform.get();
        ASSERT_NE(milk, nullptr);
        ASSERT_TRUE(h->WaitForLevelReady());
    }
    void TearDown() override {
        GameBase::isInputDisabled = false;
        GameplayLevelTest::TearDown();
    }
    /// One lap, waited out.
    void Lap() {
        ASSERT_TRUE(h->tap(cat->gameObject()));
        h->Advance(0.7f);
    }

    CatController* cat = nullptr;
    engine::Transform* milk = nullptr;
};

TEST_F(CatDrinkingTest, TheTenthLapEmptiesTheBowlExactly) {
    ASSERT_FLOAT_EQ(milk->localScale().x, 1.0f);
    for (int i = 0; i < 9; ++i) Lap();
    EXPECT_GT(milk->localScale().x, 0.0f);
    EXPECT_NEAR(milk->localScale().x, 0.1f, 1e-5f);
    EXPECT_FALSE(cat->isAnimating);
    EXPECT_EQ(completions, 0);
    const float pressed = Now() + h->config().frameSeconds;
    ASSERT_TRUE(h->tap(cat->gameObject()));
    ASSERT_TRUE(h->AdvanceUntil([&] { return completions > 0; }, 2.0f));
    EXPECT_EQ(milk->localScale(), engine::Vector3(0.0f));
    EXPECT_NEAR(completedAt - pressed, 0.6f + 0.8f, 0.05f);
    EXPECT_NEAR(uiHiddenAt - pressed, 0.6f, 0.05f);
    EXPECT_EQ(h->soundsPlayed("CatVoice"), 1);
    EXPECT_TRUE(cat->isAnimating) << "the cat is done for good";
    ASSERT_TRUE(h->tap(cat->gameObject()));
    EXPECT_EQ(h->soundsPlayed("cat1"), 10);
}

TEST_F(CatDrinkingTest, ATinyScaleLeftIsNotEmptyAndOnlyXDecides) {
    milk->SetLocalScale(engine::Vector3(0.1001f));
    Lap();
    EXPECT_GT(milk->localScale().x, 0.0f);
    EXPECT_EQ(completions, 0);
    milk->SetLocalScale(engine::Vector3(0.05f, 1.0f, 1.0f));
    Lap();
    EXPECT_EQ(milk->localScale(), engine::Vector3(0.0f));
    h->Advance(1.0f);
    EXPECT_EQ(completions, 1);
}

TEST_F(CatDrinkingTest, ATapDuringALapIsIgnored) {
    ASSERT_TRUE(h->tap(cat->gameObject()));
    h->Advance(0.2f);
    ASSERT_TRUE(h->tap(cat->gameObject()));
    h->Advance(0.6f);
    EXPECT_EQ(h->soundsPlayed("cat1"), 1);
    EXPECT_NEAR(milk->localScale().x, 0.9f, 1e-5f);
    EXPECT_NEAR(cat->catTongue->transform()->position().y, cat->tongueStartY, 1e-4f);
}

TEST_F(CatDrinkingTest, TheLappingSoundsPlayOnceUntilStopped) {
    cat->PlaySounds();
    h->Advance(2.0f);
    cat->PlaySounds();
    h->Advance(2.0f);
    EXPECT_EQ(h->soundsPlayed("cat1"), 1);
    EXPECT_EQ(h->soundsPlayed("cat2"), 1);
    EXPECT_EQ(h->soundsPlayed("cat3"), 1);
    cat->StopSounds();
    cat->PlaySounds();
    h->Advance(2.0f);
    EXPECT_EQ(h->soundsPlayed("cat3"), 2);
}

}  // namespace
