// The shoe polishing level: the cloth wipes the dirt card, the brush dipped into the tin polishes
// the shine card; a wrong tool or an early dip does nothing, a card's reports count only once it
// is filled, each stage ends at a tenth left and the level completes once.
#include <gtest/gtest.h>

#include "engine/render/SpriteRenderer.h"
#include "framework/events/GameBase.h"
#include "framework/gameplay/GameManager.h"
#include "levels/rub/ShoesPolish/Brush.h"
#include "levels/rub/ShoesPolish/Cloth.h"
#include "levels/rub/ShoesPolish/Polish.h"
#include "levels/rub/ShoesPolish/ShoesPolishManager.h"
#include "levels/rub/discovering/EraseProgress.h"
#include "levels/rub/discovering/ScratchCardManager.h"
#include "tests/levels/rub/RubFixture.h"

namespace {

namespace S = Velmora::Trickset::ShoesPolish;
using S::ShoesPolishState;
using Velmora::Trickset::DiscoveringItem::ScratchCardManager;

// The cloth and brush pointers are borrowed from the manager's fields. SetUp leaves the level at
// the cloth stage; WipeStage and then DipBrush, in that order, bring it to the shine card.
class ShoesPolishTest : public rub_test::RubLevelTest {
protected:
    void SetUp() override {
        RubLevelTest::SetUp();
        Play("ShoesPolish");
        manager = h->levelRoot()->GetComponent<S::ShoesPolishManager>();
        ASSERT_NE(manager, nullptr);
        cloth = manager->cloth.get();
        brush = manager->brush.get();
        ASSERT_TRUE(cloth && brush);
    }
    engine::Vector3 At(const char* path) const { return Obj(path)->transform()->position(); }
    engine::Vector3 Tin() const { return At("Tools/Tin"); }
    ScratchCardManager* DirtCard() const { return cloth->clothScratchCardManager.get(); }
    ScratchCardManager* ShineCard() const { return brush->brushScratchCardManager.get(); }
    // Takes the brush by its bristles and carries them into the tin.
    void DipBrush() {
        // The grip is 0.75 below the brush's origin. The brush is still held when this returns, so
        // the caller can go on to the shoe or let go with Up.
        Down(At("Tools/Brush") + engine::Vector3(0.0f, -0.75f, 0.0f));
        MoveTo(Tin(), 10);
    }
    void WipeStage() {
        // Reports a tenth left straight to the cloth instead of wiping, so it works only once
        // cloth->cardFilled is set.
        cloth->OnProgress(0.1f);
        ASSERT_EQ(manager->polishState, ShoesPolishState::BrushInPolish);
    }
    S::ShoesPolishManager* manager = nullptr;
    S::Cloth* cloth = nullptr;
    ::Brush* brush = nullptr;
};

TEST_F(ShoesPolishTest, TheClothWipesTheDirtCardOnlyWhileHeldAndUntilItIsBackAtRest) {
    ASSERT_TRUE(cloth->cardFilled);
    // Progress is the share still left: it starts near 1 and sinks as the cloth wipes.
    const float before = DirtCard()->Progress->GetProgress();
    EXPECT_NEAR(before, 1.0f, 1e-3f) << "a filled Restore card";
    EXPECT_FALSE(DirtCard()->GetInputEnabled());
    const engine::Vector3 shoe = At("Shoe");
    Down(At("Tools/Cloth"));
    EXPECT_TRUE(DirtCard()->GetInputEnabled());
    MoveTo(shoe, 10);
    MoveTo(shoe + engine::Vector3(1.5f, 0.0f, 0.0f), 10);
    EXPECT_LT(DirtCard()->Progress->GetProgress(), before);
    Up();
    // The glide home takes longer than this 0.1 s and is over after 0.3 s more; by then the card's
    // input is off and the cloth can be taken again.
    h->Advance(0.1f);
    EXPECT_TRUE(DirtCard()->GetInputEnabled()) << "on while the cloth glides home";
    EXPECT_FALSE(cloth->isClickable);
    h->Advance(0.3f);
    EXPECT_FALSE(DirtCard()->GetInputEnabled());
    EXPECT_TRUE(cloth->isClickable);
    EXPECT_NEAR(glm::distance(At("Tools/Cloth"), cloth->InitialPosition), 0.0f, 1e-4f);
}

TEST_F(ShoesPolishTest, TheBrushAndTheDipDoNothingBeforeTheShoeIsWiped) {
    // Read before the press, because the grab itself enlarges the brush; from a scale of 1 it must
    // pass 1.05.
    const engine::Vector3 scale = Obj("Tools/Brush")->transform()->localScale();
    DipBrush();
    EXPECT_GT(Obj("Tools/Brush")->transform()->localScale().x, scale.x * 1.05f) << "lifted and enlarged";
    EXPECT_EQ(manager->polishState, ShoesPolishState::Cloth);
    EXPECT_FALSE(Obj("Tools/Brush/Threads")->activeSelf());
    EXPECT_FALSE(ShineCard()->gameObject()->activeSelf());
    EXPECT_FALSE(ShineCard()->GetInputEnabled());
    Up();
}

TEST_F(ShoesPolishTest, DippingTheHeldBrushLoadsItAndTheShineCardTakesItAtOnce) {
    // The order matters: the tin loads the brush only after the cloth stage has ended, which
    // WipeStage brings about.
    WipeStage();
    DipBrush();
    EXPECT_EQ(manager->polishState, ShoesPolishState::BrushOnShoes);
    EXPECT_TRUE(Obj("Tools/Brush/Threads")->activeSelf());
    EXPECT_EQ(brush->burshRenderer->sprite.path(), brush->burshSprites[0].path());
    EXPECT_TRUE(ShineCard()->gameObject()->activeSelf());
    EXPECT_TRUE(ShineCard()->GetInputEnabled());
    MoveTo(At("Shoe"), 5);
    EXPECT_TRUE(brush->cardFilled);
    Up();
    // Unlike the cloth's card, which keeps taking input until the cloth is home.
    EXPECT_FALSE(ShineCard()->GetInputEnabled()) << "off at the release";
}

// Each stage's end: the report counts only once its card is filled, ends at a tenth left, once.
struct StageRow {
    const char* name;
    bool brushStage;
};

class ShoesPolishStages : public ShoesPolishTest, public ::testing::WithParamInterface<StageRow> {
protected:
    // Feeds the amount left straight to the tool under test, so values just above and on the limit
    // can be hit exactly.
    void Report(float p) {
        if (GetParam().brushStage)
            brush->OnProgress(p);
        else
            cloth->OnProgress(p);
    }
    bool Ended() const {
        // The cloth's end shows in the manager's state, which leaves Cloth; the brush keeps a flag
        // of its own.
        return GetParam().brushStage ? brush->completed : manager->polishState != ShoesPolishState::Cloth;
    }
    void SetUp() override {
        ShoesPolishTest::SetUp();
        // The cloth row is already in its stage; the brush row must first end the cloth stage,
        // load the brush and let it go.
        if (!GetParam().brushStage) return;
        WipeStage();
        DipBrush();
        Up();
        h->Advance(0.4f);
    }
};

TEST_P(ShoesPolishStages, AFreshCardsReportDoesNotEndTheStage) {
    (GetParam().brushStage ? brush->cardFilled : cloth->cardFilled) = false;
    // Nothing left is well under the tenth that ends a stage, so only the cleared flag holds it
    // back.
    Report(0.0f);
    EXPECT_FALSE(Ended());
}

TEST_P(ShoesPolishStages, ATenthLeftEndsTheStageOnce) {
    // 0.11 is still too much and 0.1 is enough: the limit itself counts. The later 0.05 must not
    // move the stage on again.
    Report(0.11f);
    EXPECT_FALSE(Ended());
    Report(0.1f);
    EXPECT_TRUE(Ended());
    Report(0.05f);
    h->Advance(0.7f);  // the fade is over
    if (GetParam().brushStage) {
        EXPECT_FALSE(ShineCard()->gameObject()->activeSelf());
        EXPECT_FLOAT_EQ(brush->polishShoesRenderer->alpha(), 1.0f);
        EXPECT_TRUE(Velmora::Trickset::GameBase::isInputDisabled);
        EXPECT_EQ(completions, 0);
        // Completion comes between 0.7 s and 2.0 s (0.7 + 1.3) after the reports.
        h->Advance(1.3f);
        EXPECT_EQ(completions, 1);
    } else {
        EXPECT_EQ(manager->polishState, ShoesPolishState::BrushInPolish) << "one step, not two";
        EXPECT_FALSE(DirtCard()->gameObject()->activeSelf());
        EXPECT_FLOAT_EQ(cloth->cleanShoesRenderer->alpha(), 1.0f);
        EXPECT_EQ(completions, 0);
    }
    EXPECT_TRUE(manager->shineParticle->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Stages, ShoesPolishStages,
                         ::testing::Values(StageRow{"Cloth", false}, StageRow{"Brush", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShoesPolishTest, TheSwipeFlagIsClearedWhenTheToolsGo) {
    auto* gm = h->gameManager();
    ASSERT_NE(gm, nullptr);
    EXPECT_TRUE(gm->scratchWithSwipe);
    // Switching off the parent takes both tools with it, and the flag that was on during play must
    // go too.
    Obj("Tools")->SetActive(false);
    EXPECT_FALSE(gm->scratchWithSwipe);
}

}  // namespace
