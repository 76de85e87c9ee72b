// The wood wiggle: the tilt stays within 30 degrees and the marker within its span while the
// wood is wiggled, a fast wiggle in place frees nothing, a release eases wood and marker back,
// and the wood comes out once the wiggle has drifted far enough.
#include <cmath>

#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "levels/rub/FeetWoodWiggle/WoodRemovalManager.h"
#include "tests/levels/rub/RubFixture.h"

namespace {

namespace FW = Velmora::Trickset::FeetWood;

class WoodWiggleTest : public rub_test::RubLevelTest {
protected:
    void SetUp() override {
        RubLevelTest::SetUp();
        Play("FeetWoodWiggle");
        h->Advance(0.6f);  // past the start-up guard
        m = h->levelRoot()->GetComponent<FW::WoodRemovalManager>();
        ASSERT_NE(m, nullptr);
        grip = m->WoodObject->transform()->position() + engine::Vector3(0.0f, 1.0f, 0.0f);
    }
    float Tilt() const { return std::remainder(engine::math::ToEuler(m->WoodObject->transform()->localRotation()).z, 360.0f); }
    float MarkerX() const { return m->woodBone->transform()->localPosition().x; }
    FW::WoodRemovalManager* m = nullptr;
    engine::Vector3 grip{0.0f};
};

TEST_F(WoodWiggleTest, AFastWiggleInPlaceTiltsWithinItsLimitsAndFreesNothing) {
    Down(grip);
    for (int i = 0; i < 60; ++i) {
        MoveTo(grip + engine::Vector3(i % 2 ? 0.6f : -0.6f, 0.0f, 0.0f));
        EXPECT_LE(std::abs(Tilt()), 30.0f + 1e-3f);
        EXPECT_GE(MarkerX(), 2.0f - 1e-4f);
        EXPECT_LE(MarkerX(), 2.4f + 1e-4f);
    }
    EXPECT_GT(m->totalDragDistance, 1000.0f);
    EXPECT_FALSE(m->hasCompleted) << "never 80 pixels from the press point";
    Up();
    h->Advance(0.4f);
    EXPECT_NEAR(Tilt(), 0.0f, 1e-2f);
    EXPECT_NEAR(MarkerX(), FW::WoodRemovalManager::kSignalRestX, 1e-3f);
}

TEST_F(WoodWiggleTest, ASwipeToTheRightTiltsClockwiseAndADriftingWiggleFreesTheWoodOnce) {
    Down(grip);
    MoveTo(grip + engine::Vector3(0.3f, 0.0f, 0.0f), 2);
    EXPECT_LT(Tilt(), 0.0f);
    EXPECT_FALSE(m->hasCompleted) << "not yet a quarter second";
    const float xs[] = {1.0f, 0.2f, 1.6f, 0.8f, 2.4f, 1.6f, 3.0f};
    for (float x : xs) MoveTo(grip + engine::Vector3(x, 0.0f, 0.0f), 3);
    EXPECT_TRUE(m->hasCompleted);
    Up();
    EXPECT_EQ(h->soundsPlayed("woodRemove"), 1);
    h->Advance(1.2f);
    EXPECT_TRUE(m->newArm->activeSelf());
    EXPECT_FALSE(h->Find("Foot")->activeSelf());
    h->Advance(0.5f);
    EXPECT_EQ(completions, 1);
}

}  // namespace
