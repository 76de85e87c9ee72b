// The lawn mower: it follows the finger with lag and turns to face swipes of 10 pixels or more;
// a resting finger stops the buzz after a second and the next movement restarts it; blades fade
// only while the mower is held, each counts and pulses once however long it is touched, and the
// hundredth hides the rest of the lawn and completes the level 0.5 s later, once.
#include <algorithm>
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/platform/Haptics.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/events/GameBase.h"
#include "levels/common/ChannelState.h"
#include "levels/rub/GrassCut/GrassCollision.h"
#include "levels/rub/GrassCut/GrassCutManager.h"
#include "tests/levels/rub/RubFixture.h"

namespace {

using Velmora::Core::AudioSources;
using Velmora::Trickset::GameBase;
using Velmora::Trickset::GrassCut::GrassCollision;
using Velmora::Trickset::GrassCut::GrassCutManager;
using Velmora::Trickset::GrassCut::kBladesToCut;

class GrassCutTest : public rub_test::RubLevelTest {
protected:
    void SetUp() override {
        RubLevelTest::SetUp();
        Play("GrassCut");
        manager = h->levelObject()->GetComponent<GrassCutManager>();
        ASSERT_NE(manager, nullptr);
        mower = Obj("Mower");
        ASSERT_NE(mower, nullptr);
        collision = mower->GetComponent<GrassCollision>();
        ASSERT_NE(collision, nullptr);
    }
    engine::GameObject* Blade(int row, int column) const {
        return Obj("Lawn/Row" + std::to_string(row) + "/Blade" + std::to_string(column));
    }
    float Alpha(engine::GameObject* blade) const { return blade->GetComponent<engine::SpriteRenderer>()->alpha(); }
    int Played(const std::string& clip) const {
        return static_cast<int>(std::count_if(h->sounds().begin(), h->sounds().end(),
                                              [&](const auto& s) { return s.clip == clip; }));
    }
    /// Holds the mower and keeps the finger at `at` for `frames` frames (the mower closes in).
    void HoldAt(engine::Vector3 at, int frames) {
        Down(mower->transform()->position());
        MoveTo(at, frames);
    }
    GrassCutManager* manager = nullptr;
    engine::GameObject* mower = nullptr;
    GrassCollision* collision = nullptr;
};

TEST_F(GrassCutTest, TheMowerLagsBehindTheFingerAndTheReleaseStopsIt) {
    const engine::Vector3 start = mower->transform()->position();
    const engine::Vector3 target = start + engine::Vector3(3.0f, 0.0f, 0.0f);
    HoldAt(target, 1);
    const float firstStep = mower->transform()->position().x - start.x;
    EXPECT_GT(firstStep, 0.0f);
    EXPECT_LT(firstStep, 0.5f) << "the mower jumped to the finger";
    MoveTo(target, 120);
    EXPECT_NEAR(mower->transform()->position().x, target.x, 0.05f);
    Up();
    MoveTo(target + engine::Vector3(0.0f, 2.0f, 0.0f), 30);
    EXPECT_NEAR(mower->transform()->position().y, target.y, 1e-4f) << "a released mower still follows";
    EXPECT_FALSE(manager->isDragging);
    EXPECT_FALSE(manager->isCollidedWithGrass);
}

struct SwipeCase {
    engine::Vector2 d;         // pixels this frame
    engine::Vector2 direction; // what the swipe direction becomes
};

TEST_F(GrassCutTest, SwipesOfTenPixelsTurnTheDirectionAndSmallerOnesKeepIt) {
    for (const SwipeCase c : {SwipeCase{{20, 0}, {1, 0}}, {{0, -20}, {0, 1}}, {{0, 10}, {0, -1}},
                              {{6, 7}, {0, -1}}, {{-30, 40}, {-0.6f, -0.8f}}}) {
        manager->RotateObject(c.d);
        EXPECT_NEAR(manager->currentSwipeDirection.x, c.direction.x, 1e-5f) << c.d.x << ", " << c.d.y;
        EXPECT_NEAR(manager->currentSwipeDirection.y, c.direction.y, 1e-5f) << c.d.x << ", " << c.d.y;
    }
}

struct FacingCase {
    engine::Vector3 fingerWay;  // world units the finger moves each frame
    float degrees;              // the mower's facing about z once it has turned
};

TEST_F(GrassCutTest, TheMowerTurnsToFaceTheWayTheFingerMoves) {
    for (const FacingCase c : {FacingCase{{0.15f, 0, 0}, 90}, {{0, 0.15f, 0}, 180}, {{-0.15f, 0, 0}, 270}}) {
        mower->transform()->SetRotation(engine::math::AngleZ(0.0f));
        Down(mower->transform()->position());
        engine::Vector3 finger = mower->transform()->position();
        for (int i = 0; i < 90; ++i) MoveTo(finger += c.fingerWay);
        Up();
        mower->transform()->SetPosition({0.0f, -6.2f, 0.0f});
        const float z = mower->transform()->eulerAngles().z;
        EXPECT_NEAR(std::remainder(z - c.degrees, 360.0f), 0.0f, 3.0f) << c.degrees;
    }
}

TEST_F(GrassCutTest, WithNoFingerTheSwipeDirectionDecays) {
    manager->currentSwipeDirection = {1.0f, 0.0f};
    h->Advance(0.1f);
    EXPECT_LT(manager->currentSwipeDirection.x, 1.0f);
    EXPECT_GT(manager->currentSwipeDirection.x, 0.0f);
    h->Advance(2.0f);
    EXPECT_LT(manager->currentSwipeDirection.x, 0.01f);
}

TEST_F(GrassCutTest, ARestingFingerStopsTheBuzzAfterASecondAndTheNextMoveRestartsIt) {
    const engine::Vector3 at = mower->transform()->position();
    Down(at);
    // The click holds the channel; the buzz starts once it is silent and the finger moves.
    for (int i = 1; i <= 10; ++i) MoveTo(at + engine::Vector3(0.05f * i, 0.0f, 0.0f));
    EXPECT_EQ(Played("machineClick"), 1);
    EXPECT_EQ(Played("grassMachine"), 1);
    engine::LogCapture capture;
    MoveTo(at + engine::Vector3(0.5f, 0.0f, 0.0f), 70);  // 1.17 s at rest
    EXPECT_TRUE(capture.Contains("Stationary phase detected"));
    EXPECT_FALSE(Velmora::Trickset::Common::GameplayChannelPlaying(AudioSources::gameplaySounds));
    MoveTo(at + engine::Vector3(1.0f, 0.0f, 0.0f));
    EXPECT_EQ(Played("grassMachine"), 2);
    Up();
}

TEST_F(GrassCutTest, ABladeTouchedByAMowerNotHeldStaysUp) {
    engine::GameObject* blade = Blade(1, 6);
    mower->transform()->SetPosition(blade->transform()->position());
    h->Advance(1.0f);
    EXPECT_TRUE(blade->activeInHierarchy());
    EXPECT_FLOAT_EQ(Alpha(blade), 1.0f);
    EXPECT_EQ(manager->grassCounter, 0);
}

TEST_F(GrassCutTest, EachBladeFadesCountsAndPulsesOnceHoweverLongItIsTouched) {
    engine::GameObject* blade = Blade(1, 6);
    engine::Haptics::ClearHistory();
    HoldAt(blade->transform()->position(), 10);
    EXPECT_FLOAT_EQ(manager->moveSpeed, 2.5f) << "on the grass";
    MoveTo(blade->transform()->position(), 140);  // 2.5 s in all on the same blades
    EXPECT_FALSE(blade->activeSelf());
    const int cut = manager->grassCounter;
    EXPECT_GT(cut, 0);
    EXPECT_LT(cut, 20) << "the mower cut more than the blades under it";
    EXPECT_EQ(static_cast<int>(engine::Haptics::history().size()), cut) << "a blade pulsed more than once";
    Up();
    EXPECT_FLOAT_EQ(manager->moveSpeed, 3.0f);
    EXPECT_FALSE(Obj("Mower/Clippings")->activeSelf());
}

TEST_F(GrassCutTest, TheHundredthBladeHidesTheLawnAndCompletesOnceHalfASecondLater) {
    manager->grassCounter = kBladesToCut - 1;
    HoldAt(Blade(1, 6)->transform()->position(), 30);
    EXPECT_EQ(manager->grassCounter, kBladesToCut) << "blades after the lawn went still counted";
    EXPECT_FALSE(Obj("Lawn")->activeSelf());
    EXPECT_FLOAT_EQ(Obj("CutLawn")->transform()->localScale().x, 2.0f);
    EXPECT_TRUE(GameBase::isInputDisabled);
    EXPECT_EQ(completions, 0);
    Up();
    h->Advance(1.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(manager->Completed());
}

}  // namespace
