// The hair-dye level: the dye goes on at the brush's tip, not under the finger; the tool-position
// override is lowered at the end and whenever the handler is switched off.
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "framework/events/ScratchGates.h"
#include "levels/rub/HairDye/HairDyeHandler.h"
#include "levels/rub/discovering/EraseProgress.h"
#include "levels/rub/discovering/ScratchCard.h"
#include "levels/rub/discovering/ScratchCardManager.h"
#include "tests/levels/rub/RubFixture.h"

namespace {

namespace G = Velmora::Trickset::ScratchGates;
using Velmora::Trickset::HairDye::HairDyeHandler;

class HairDyeTest : public rub_test::RubLevelTest {
protected:
    void SetUp() override {
        RubLevelTest::SetUp();
        Play("HairDye");
        handler = h->levelObject()->GetComponent<HairDyeHandler>();
        ASSERT_NE(handler, nullptr);
        meter = handler->scratchCardManager[0]->Progress.get();
    }
    HairDyeHandler* handler = nullptr;
    Velmora::Trickset::DiscoveringItem::EraseProgress* meter = nullptr;
};

TEST_F(HairDyeTest, TheDyeGoesOnAtTheTipNotUnderTheFinger) {
    EXPECT_TRUE(G::ButterController_IsScratching);
    Down(Obj("DyeBrush")->transform()->position());
    MoveTo({0.0f, 2.6f, 0.0f}, 3);  // the finger on the hair's lower edge: the tip 1.3 above it
    const engine::Vector3 tip = Obj("DyeBrush/Tip")->transform()->position();
    EXPECT_NEAR(G::ButterController_butterPosition.x, Cam()->WorldToScreenPoint(tip).x, 1.0f);
    EXPECT_GT(meter->GetProgress(), 0.0f);
    Up();
    // The finger alone over the hair, brush at rest: nothing.
    const float before = meter->GetProgress();
    Down({-1.5f, 4.0f, 0.0f});
    MoveTo({1.5f, 4.0f, 0.0f}, 4);
    Up();
    EXPECT_EQ(meter->GetProgress(), before);
}

TEST_F(HairDyeTest, TheOverrideIsLoweredAtTheEnd) {
    Down(Obj("DyeBrush")->transform()->position());
    MoveTo({0.0f, 2.6f, 0.0f});
    handler->scratchCardManager[0]->FillScratchCard();
    MoveTo({0.1f, 2.6f, 0.0f});
    ASSERT_TRUE(handler->isReadyToComplete);
    Up();
    h->Advance(0.6f);
    EXPECT_FALSE(G::ButterController_IsScratching);
    EXPECT_EQ(G::ButterController_butterPosition, engine::Vector3(0.0f));
    EXPECT_TRUE(Obj("Head/Sparkles")->activeSelf());
    h->Advance(1.1f);
    EXPECT_EQ(completions, 1);
}

TEST_F(HairDyeTest, SwitchingTheHandlerOffLowersTheOverride) {
    ASSERT_TRUE(G::ButterController_IsScratching);
    handler->SetEnabled(false);
    EXPECT_FALSE(G::ButterController_IsScratching);
    EXPECT_FALSE(G::HairDyeHandler_IsCleanable);
}

}  // namespace
