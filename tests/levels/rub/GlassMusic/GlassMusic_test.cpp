// Glass music: the hand only ever heads for rim points, and its travel fills the bar by at most a
// tenth a frame; holding still adds nothing; the full bar completes once, with the shown bar
// still short of full.
#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "levels/rub/GlassMusic/ArmController.h"
#include "levels/rub/GlassMusic/GlassMusicManager.h"
#include "tests/levels/common/GameplayLevelTest.h"

namespace {

using namespace Velmora::Trickset::GlassMusic;

class GlassMusicTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play("GlassMusic");
        ASSERT_TRUE(h->WaitForLevelReady());
        manager = h->levelObject()->GetComponent<GlassMusicManager>();
        ASSERT_NE(manager, nullptr);
        arm = manager->armController.get();
        ASSERT_TRUE(arm && arm->pathPositions.size() == 16u);
        h->SetPointer(harness::PointerDevice::Touch);
    }
    void Press() {
        ASSERT_TRUE(h->touchDown(0, harness::Target(arm->gameObject())));
        h->Step();
        ASSERT_TRUE(arm->isDragging);
    }
    /// Holds the finger so the hand aims at `q` (world) for `frames` frames.
    void AimAt(engine::Vector3 q, int frames) {
        for (int i = 0; i < frames; ++i) {
            ASSERT_TRUE(h->touchMove(0, harness::Target(q - arm->dragOffset)));
            h->Step();
        }
    }

    GlassMusicManager* manager = nullptr;
    ArmController* arm = nullptr;
};

TEST_F(GlassMusicTest, TheSolutionFillsTheBarAndCompletesOnceWithTheShownBarBehind) {
    ASSERT_TRUE(Solve("GlassMusic"));
    EXPECT_FLOAT_EQ(manager->fillAmount, 1.0f);
    EXPECT_LT(manager->fillImage->fillAmount, 1.0f);
    EXPECT_FALSE(arm->isDragging);
    h->Advance(1.0f);
    EXPECT_EQ(completions, 1);
}

TEST_F(GlassMusicTest, HoldingStillAddsNothing) {
    Press();
    const engine::Vector3 at = arm->hand->position();
    AimAt(at, 60);
    EXPECT_FLOAT_EQ(manager->fillAmount, 0.0f);
}

TEST_F(GlassMusicTest, TheHandHeadsForTheNearestRimPointAndAJumpAcrossCounts) {
    Press();
    const engine::Vector3 opposite = arm->pathPositions[8];  // across the glass from the start
    AimAt(opposite - engine::Vector3(0.3f, 0.0f, 0.0f), 60);  // just outside the rim there
    EXPECT_NEAR(arm->hand->position().x, opposite.x, 1e-3f);
    EXPECT_NEAR(arm->hand->position().y, opposite.y, 1e-3f);
    // 4 world units across: a tenth of the bar at most, spread over the frames it took.
    EXPECT_NEAR(manager->fillAmount, 0.1f * 4.0f / arm->maxFillDistance, 0.01f);
    ASSERT_TRUE(h->touchUp(0));
    h->Step();
    EXPECT_FALSE(arm->isDragging);
}

struct FillCase {
    const char* name;
    float distance;  // world units in one frame
    float gain;      // of the bar
};

class GlassMusicFill : public GlassMusicTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(GlassMusicFill, AFramesTravelFillsAtMostATenth) {
    manager->UpdateFillBar(GetParam().distance, arm->maxFillDistance);
    EXPECT_NEAR(manager->fillAmount, GetParam().gain, 1e-6f);
    EXPECT_FALSE(manager->isComplete);
}

INSTANTIATE_TEST_SUITE_P(Fills, GlassMusicFill,
                         ::testing::Values(FillCase{"Still", 0.0f, 0.0f}, FillCase{"HalfTheMost", 2.0f, 0.05f},
                                           FillCase{"TheMost", 4.0f, 0.1f}, FillCase{"PastTheMost", 9.0f, 0.1f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GlassMusicTest, TheFullBarCompletesOnce) {
    for (int i = 0; i < 9; ++i) manager->UpdateFillBar(4.0f, 4.0f);
    EXPECT_FALSE(manager->isComplete);
    manager->UpdateFillBar(4.0f, 4.0f);
    manager->UpdateFillBar(4.0f, 4.0f);
    EXPECT_TRUE(manager->isComplete);
    h->Advance(1.5f);
    EXPECT_EQ(completions, 1);
}

}  // namespace
