// The butter level: a press anywhere drags the pan within its range, the butter slides against
// the pan and melts the layer in where it goes, the card's reports count only once it is filled,
// and the level completes once at 5 % left.
#include <cmath>

#include <gtest/gtest.h>

#include "framework/events/GameBase.h"
#include "framework/events/ScratchGates.h"
#include "levels/rub/ButterInPan/ButterController.h"
#include "levels/rub/ButterInPan/Pan.h"
#include "levels/rub/discovering/EraseProgress.h"
#include "levels/rub/discovering/ScratchCardManager.h"
#include "tests/levels/rub/RubFixture.h"

namespace {

namespace G = Velmora::Trickset::ScratchGates;
using Velmora::Trickset::ButterInPan::ButterController;

class ButterInPanTest : public rub_test::RubLevelTest {
protected:
    void SetUp() override {
        RubLevelTest::SetUp();
        Play("ButterInPan");
        butter = Get<ButterController>("Pan/Butter");
        ASSERT_NE(butter, nullptr);
        meter = butter->butterSCManager->Progress.get();
    }
    engine::Vector3 PanAt() const { return Obj("Pan")->transform()->position(); }
    ButterController* butter = nullptr;
    Velmora::Trickset::DiscoveringItem::EraseProgress* meter = nullptr;
};

TEST_F(ButterInPanTest, APressAnywhereDragsThePanWithinItsRange) {
    Down({-4.0f, 4.0f, 0.0f});
    MoveTo({-14.0f, 14.0f, 0.0f}, 60);
    EXPECT_NEAR(PanAt().x, -3.0f, 0.01f);
    EXPECT_NEAR(PanAt().y, 0.0f, 0.01f);
    MoveTo({14.0f, -14.0f, 0.0f}, 60);
    EXPECT_NEAR(PanAt().x, 3.0f, 0.01f);
    EXPECT_NEAR(PanAt().y, -6.0f, 0.01f);
    Up();
}

TEST_F(ButterInPanTest, TheButterSlidesAgainstThePanAndMeltsTheLayerInWhereItGoes) {
    EXPECT_TRUE(G::ButterController_IsScratching);
    const float before = meter->GetProgress();
    Down(PanAt());
    const engine::Vector3 start = PanAt();
    MoveTo(start + engine::Vector3(0.3f, 0.0f, 0.0f), 30);
    const engine::Vector3 local = butter->transform()->localPosition();
    EXPECT_LT(butter->targetLocalPos.x, 0.3f - 2.0f * 0.29f) << "twice the pan's movement the other way";
    EXPECT_LE(glm::length(butter->targetLocalPos), butter->panRadius + 1e-4f);
    EXPECT_LT(local.x, 0.0f);
    EXPECT_LT(meter->GetProgress(), before);
    Up();
}

TEST_F(ButterInPanTest, NothingCountsBeforeTheCardIsFilled) {
    // A fresh level whose card is not filled yet reads 0: not the end.
    butter->cardFilled = false;
    butter->OnProgress(0.0f);
    EXPECT_FALSE(Velmora::Trickset::GameBase::isInputDisabled);
    h->Advance(1.5f);
    EXPECT_EQ(completions, 0);
}

TEST_F(ButterInPanTest, FivePercentLeftCompletesOnce) {
    butter->OnProgress(0.06f);
    h->Advance(1.2f);
    EXPECT_EQ(completions, 0);
    butter->OnProgress(0.05f);
    butter->OnProgress(0.01f);
    EXPECT_FALSE(butter->butterSCManager->gameObject()->activeSelf());
    h->Advance(1.2f);
    EXPECT_EQ(completions, 1);
}

}  // namespace
