// The lipstick level: picked up only near it, paints only over the lips, and leaves the
// gameplay controller's swipe source clear when it goes.
#include <gtest/gtest.h>

#include "framework/gameplay/GameManager.h"
#include "levels/rub/HippoLipstick/HippoLipstickLevelController.h"
#include "tests/levels/rub/RubFixture.h"

namespace {

using Velmora::Trickset::HippoLipstick::HippoLipstickLevelController;

// Each test starts with the level already playing; the lookups are asserted in setup, so a test
// body runs only with a live controller and card.
class HippoLipstickTest : public rub_test::RubLevelTest {
protected:
    void SetUp() override {
        RubLevelTest::SetUp();
        Play("HippoLipstick");
        controller = h->levelObject()->GetComponent<HippoLipstickLevelController>();
        card = Get<ScratchCard>("LipsCard");
        ASSERT_NE(controller, nullptr);
        ASSERT_NE(card, nullptr);
    }
    engine::Vector3 LipstickAt() const { return Obj("Lipstick")->transform()->position(); }
    HippoLipstickLevelController* controller = nullptr;
    ScratchCard* card = nullptr;
};

TEST_F(HippoLipstickTest, APressMoreThanTwoUnitsAwayDoesNotPickTheLipstickUp) {
    const engine::Vector3 start = LipstickAt();
    // The press lands 2.05 units to the left, just past the two-unit reach. The drag then crosses
    // the lips at y = -1.2, so a wrong pick-up would show both as movement and as paint.
    Down(start + engine::Vector3(-2.05f, 0.0f, 0.0f));
    MoveTo({0.0f, -1.2f, 0.0f}, 10);
    Up();
    EXPECT_FALSE(controller->isDragging);
    EXPECT_NEAR(glm::distance(LipstickAt(), start), 0.0f, 1e-4f);
    EXPECT_EQ(card->mask()->countedSum(), 0);
}

TEST_F(HippoLipstickTest, RubbingTheSkinBesideTheLipsPaintsNothingAndReenteringPaints) {
    Down(LipstickAt());
    MoveTo({2.6f, -2.6f, 0.0f}, 10);  // the snout below the lips
    for (float x = 2.6f; x >= -2.6f; x -= 0.2f) MoveTo({x, -2.6f, 0.0f});
    EXPECT_EQ(card->mask()->countedSum(), 0);
    // The finger is still down here, so it is the place that has switched the card off. The next
    // sweep has no new press and must switch it on again.
    EXPECT_FALSE(card->InputEnabled);
    for (float x = -1.4f; x <= 1.4f; x += 0.2f) MoveTo({x, -1.2f, 0.0f});
    EXPECT_GT(card->mask()->countedSum(), 0);
    Up();
    EXPECT_EQ(completions, 0);
}

TEST_F(HippoLipstickTest, LeavingTheLevelClearsTheSwipeSource) {
    auto* gm = h->gameManager();
    // Without this precondition the last check would also pass for a flag that had never been set.
    ASSERT_TRUE(gm->scratchWithSwipe);
    engine::Destroy(h->levelObject());
    h->Step();
    EXPECT_FALSE(gm->scratchWithSwipe);
}

}  // namespace
