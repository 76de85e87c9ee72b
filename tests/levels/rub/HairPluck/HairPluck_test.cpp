// The hair-pluck level: the bend and stretch limits while a hair is held, a quick swipe plucked
// only once all four conditions hold, a finger below its press point resetting the hair, and a
// hair registered twice counted once.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "framework/events/GameBase.h"
#include "levels/rub/HairPluck/HairPluckManager.h"
#include "tests/levels/rub/RubFixture.h"

namespace {

namespace HP = Velmora::Trickset::HairPluck;

class HairPluckTest : public rub_test::RubLevelTest {
protected:
    void SetUp() override {
        RubLevelTest::SetUp();
        Play("HairPluck");
        h->Advance(0.6f);  // past the start-up guard
        m = h->levelRoot()->GetComponent<HP::HairPluckManager>();
        ASSERT_NE(m, nullptr);
        hair = Obj("Head/Hairs/Hair2");
        ASSERT_NE(hair, nullptr);
    }
    engine::Vector3 Root() const { return hair->transform()->position(); }
    /// A point a little way up the hair, where a player presses it.
    engine::Vector3 Grip() const { return Root() + engine::Vector3(0.0f, 0.8f, 0.0f); }
    float Pixels(float worldUnits) const {
        return Cam()->WorldToScreenPoint({0.0f, worldUnits, 0.0f}).y - Cam()->WorldToScreenPoint({0.0f, 0.0f, 0.0f}).y;
    }
    bool Plucked() const { return !hair->GetComponent<engine::Collider2D>()->enabled(); }
    HP::HairPluckManager* m = nullptr;
    engine::GameObject* hair = nullptr;
};

TEST_F(HairPluckTest, WhileHeldTheHairBendsAtMostTwentyDegreesAndStretchesAtMostOneAndThreeQuarters) {
    const float restY = hair->transform()->localScale().y;
    Down(Grip());
    // Far to the side and only a little up: the upward swipe stays under the 50 pixels that
    // pluck, so the hair is only held, bent and stretched.
    MoveTo(Grip() + engine::Vector3(4.0f, 0.0f, 0.0f), 10);
    MoveTo(Grip() + engine::Vector3(4.0f, 0.5f, 0.0f), 30);
    const float z = engine::math::ToEuler(hair->transform()->localRotation()).z;
    const float bend = std::remainder(z, 360.0f);
    EXPECT_LE(std::abs(bend), 20.0f + 1e-3f);
    EXPECT_GT(std::abs(bend), 15.0f) << "leans towards the finger";
    EXPECT_LE(hair->transform()->localScale().y, 1.75f * restY + 1e-4f);
    EXPECT_FALSE(Plucked()) << "the swipe stayed under 80 pixels";
    Up();
    h->Advance(0.3f);
    EXPECT_NEAR(hair->transform()->localScale().y, restY, 1e-3f) << "springs back on release";
}

TEST_F(HairPluckTest, AQuickFarSwipeIsPluckedOnlyOnceItHasLastedAQuarterSecond) {
    ASSERT_GT(Pixels(2.0f), 80.0f);
    Down(Grip());
    MoveTo(Grip() + engine::Vector3(0.0f, 2.0f, 0.0f), 6);  // far enough in 0.1 s
    EXPECT_FALSE(Plucked());
    EXPECT_TRUE(m->isDragging);
    MoveTo(Grip() + engine::Vector3(0.0f, 2.0f, 0.0f), 12);  // held there until 0.25 s
    EXPECT_TRUE(Plucked());
    EXPECT_EQ(m->removedHairCount, 1);
    EXPECT_EQ(h->soundsPlayed("hairPlucked"), 1);
    Up();
}

TEST_F(HairPluckTest, AFingerBelowItsPressPointResetsTheHairAndPlucksNothing) {
    const engine::Quaternion rest = hair->transform()->localRotation();
    Down(Grip());
    MoveTo(Grip() + engine::Vector3(1.0f, 0.6f, 0.0f), 10);
    EXPECT_NE(hair->transform()->localRotation(), rest);
    MoveTo(Grip() + engine::Vector3(1.0f, -3.0f, 0.0f), 20);
    EXPECT_EQ(hair->transform()->localRotation(), rest);
    Up();
    EXPECT_FALSE(Plucked());
}

TEST_F(HairPluckTest, AHairListedTwiceCountsOnce) {
    m->hairObjects.push_back(m->hairObjects[0]);
    m->InitializeHairStates();
    EXPECT_EQ(m->hairStates.size(), 3u);
}

}  // namespace
