// The dead-bug level: four bugs spaced a quarter turn apart, wiping beside the poison does
// nothing, and the completion comes 1.08 s into the carry-off with the source cleared.
#include <cmath>

#include <gtest/gtest.h>

#include "framework/gameplay/GameManager.h"
#include "levels/rub/DeadBug/DeadBugLevelController.h"
#include "tests/levels/rub/RubFixture.h"

namespace {

using Velmora::Trickset::DeadBug::DeadBugLevelController;

// Three sides of the level are checked through its controller and the scratch card on PoisonCard.
// The circling bugs are measured without any input, a rub beside the poison must leave the card's
// mask at zero, and a wipe by hand must set poisonWiped and start the timed carry-off. That last
// test reads time from the harness frame count, so its delays follow simulated time and not the
// clock of the machine.
class DeadBugTest : public rub_test::RubLevelTest {
protected:
    void SetUp() override {
        RubLevelTest::SetUp();
        Play("DeadBug");
        controller = h->levelObject()->GetComponent<DeadBugLevelController>();
        card = Get<ScratchCard>("PoisonCard");
        ASSERT_NE(controller, nullptr);
        ASSERT_NE(card, nullptr);
    }
    DeadBugLevelController* controller = nullptr;
    ScratchCard* card = nullptr;
};

TEST_F(DeadBugTest, FourBugsKeepAQuarterTurnApartWhileCircling) {
    ASSERT_EQ(controller->circlingBugs.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        // Adding 360 before the remainder keeps the gap positive when one angle has wrapped and
        // the other has not: 10 - 280 + 360 gives 90, where 10 - 280 alone would give -270.
        const float gap = std::fmod(controller->circlingBugs[i].orbitAngle - controller->circlingBugs[0].orbitAngle + 360.0f, 360.0f);
        EXPECT_NEAR(gap, 90.0f * static_cast<float>(i), 1e-3f);
        const engine::Vector3 d = controller->circlingBugs[i].bugTransform->position() - Obj("Roach")->transform()->position();
        EXPECT_NEAR(std::hypot(d.x, d.y), controller->circleRadius, 1e-3f);
    }
}

TEST_F(DeadBugTest, WipingBesideThePoisonRemovesNone) {
    ASSERT_TRUE(h->rub(engine::Rect{-4.5f, -8.0f, 9.0f, 2.5f}, 3, 1.0f));
    EXPECT_EQ(card->mask()->countedSum(), 0);
    EXPECT_FALSE(controller->poisonWiped);
}

TEST_F(DeadBugTest, TheCompletionIsScheduledWhileTheRoachIsStillBeingCarried) {
    float wipedAt = -1.0f, scheduledAt = -1.0f;
    Down({-1.6f, 2.1f, 0.0f});
    // Seven rows, 0.55 apart from 2.2 down to -1.1, each with 17 points. Both loops test the flag,
    // so the wipe ends on the move that set it and the time taken below is that of the wipe.
    for (float y = 2.2f; y >= -1.2f && !controller->poisonWiped; y -= 0.55f)
        for (float x = -2.0f; x <= 2.0f && !controller->poisonWiped; x += 0.25f) MoveTo({x, y, 0.0f});
    ASSERT_TRUE(controller->poisonWiped);
    wipedAt = static_cast<float>(h->frame()) * h->config().frameSeconds;
    EXPECT_FALSE(h->gameManager()->scratchWithSwipe);
    Up();
    // The interface hides when the completion is scheduled, which is earlier than the completion
    // itself, so the count of completions must still be zero here.
    ASSERT_TRUE(h->AdvanceUntil([&] { return uiHidden > 0; }, 5.0f));
    scheduledAt = static_cast<float>(h->frame()) * h->config().frameSeconds;
    // fade 0.35 s, gather 0.6 s, then 1.2 x 0.65 + 0.3 = 1.08 s into the carry-off
    EXPECT_NEAR(scheduledAt - wipedAt, 0.35f + 0.6f + 1.08f, 0.1f);
    EXPECT_EQ(completions, 0);
    h->Advance(1.6f);
    EXPECT_EQ(completions, 1);
}

}  // namespace
