// The hair cut: the blade opens and closes once per crossing of the snap radius; scissors let go
// outside it glide back to their press pose; dropped on the spot they snap, the cutting clip drops
// the four locks in free fall and completes once, ending the cutting loop; a clip event past the
// last lock is reported and does nothing; the snap flag starts every run cleared.
#include <cmath>
#include <optional>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/fx/Animator.h"
#include "framework/service/ServiceManager.h"
#include "framework/events/GameBase.h"
#include "framework/sound/AudioSources.h"
#include "framework/sound/SoundManager.h"
#include "levels/rub/HairCutting/ScissorDragManager.h"
#include "levels/rub/HairCutting/ScissorEventsHandler.h"
#include "levels/rub/HairCutting/ScissorInfo.h"
#include "levels/rub/scissors/ScissorSteps.h"
#include "tests/levels/rub/RubFixture.h"

namespace {

namespace HC = Velmora::Trickset::HairCutting;
namespace Scissors = Velmora::Trickset::Scissors;

/// Degrees in -180..180.
float Signed(float degrees) { return std::remainder(degrees, 360.0f); }

// One row of a walk in and out of the radius. The rows share a single flag, so each expectation
// depends on the rows before it and their order matters.
struct CrossStep {
    float distance;
    std::optional<bool> turn;  // the blade opens (true), closes (false) or stays
    bool placable;
};

TEST(ScissorSteps, TheBladeTurnsOnlyWhenTheScissorsCrossTheRadius) {
    // CrossRadius both reads and updates this flag. It starts false, so the first two rows, at 2.0
    // and 0.6, are already outside and turn nothing.
    bool placable = false;
    // With a radius of 0.5, 0.49 is inside and opens the blade, while exactly 0.5 counts as
    // outside and closes it. Rows that stay on one side expect no turn.
    const CrossStep steps[] = {{2.0f, std::nullopt, false}, {0.6f, std::nullopt, false}, {0.49f, true, true},
                               {0.1f, std::nullopt, true},  {0.0f, std::nullopt, true},  {0.5f, false, false},
                               {3.0f, std::nullopt, false}, {0.2f, true, true},          {0.7f, false, false}};
    int i = 0;
    for (const CrossStep& s : steps) {
        // This call must come before the flag is compared, because it is what moves the flag on to
        // this row's state.
        EXPECT_EQ(Scissors::CrossRadius(placable, s.distance, 0.5f), s.turn) << "step " << i;
        EXPECT_EQ(placable, s.placable) << "step " << i;
        ++i;
    }
}

class HairCuttingTest : public rub_test::RubLevelTest {
protected:
    void SetUp() override {
        RubLevelTest::SetUp();
        // Set before Play, so that only the start of the level can have cleared it by the time a
        // test reads it.
        HC::ScissorDragManager::isPlacable = true;  // left over from an earlier run
        Play("HairCutting");
        manager = h->levelObject()->GetComponent<HC::ScissorDragManager>();
        ASSERT_NE(manager, nullptr);
        info = manager->scissorInfo.get();
        ASSERT_NE(info, nullptr);
        events = manager->scAnimation->gameObject()->GetComponent<HC::ScissorEventsHandler>();
        ASSERT_NE(events, nullptr);
        // The tests index locks 0 and 3 and count up to 4, so any other number of locks stops them
        // here.
        ASSERT_EQ(events->hairs.size(), 4u);
    }
    engine::Vector3 Scissors() const { return info->transform()->position(); }
    engine::Vector3 Spot() const { return info->moveableScissor->transform()->position(); }
    // Wrapped to -180..180, so a blade turned slightly below zero reads as a small negative angle:
    // 350 becomes -10.
    float BladeZ() const { return Signed(info->scessor2->eulerAngles().z); }
    // Asks about the whole gameplay channel, not a particular clip. A missing service or sound
    // manager also gives false, so a false result means something only after an earlier true one.
    bool CuttingLoopPlays() const {
        auto* service = Velmora::Core::ServiceManager::instance();
        auto* sound = service ? service->soundManager.get() : nullptr;
        return sound && sound->isAudioPlaying(Velmora::Core::AudioSources::gameplaySounds);
    }

    HC::ScissorDragManager* manager = nullptr;
    HC::ScissorInfo* info = nullptr;
    HC::ScissorEventsHandler* events = nullptr;
};

TEST_F(HairCuttingTest, TheSnapFlagIsClearedWhenTheLevelStarts) { EXPECT_FALSE(HC::ScissorDragManager::isPlacable); }

TEST_F(HairCuttingTest, InAndOutOfTheRadiusOpensAndClosesTheBladeOncePerCrossing) {
    const float closed = Signed(info->initRotation.z);
    // Open is checked as 0 within 0.5 degrees, so the closed angle must lie clearly away from 0 or
    // the two states could not be told apart.
    ASSERT_LT(closed, -1.0f) << "the blade rests closed";
    Down(Scissors());
    // 0.2 from the spot is inside the radius, and the 40 frames give the blade time to finish
    // opening before its angle is read.
    MoveTo(Spot() + engine::Vector3(0.2f, 0.0f, 0.0f), 40);  // inside for 0.8 s
    EXPECT_TRUE(HC::ScissorDragManager::isPlacable);
    EXPECT_NEAR(BladeZ(), 0.0f, 0.5f) << "open";
    MoveTo(Spot() + engine::Vector3(0.0f, 0.3f, 0.0f), 3);   // still inside: no new turn
    EXPECT_NEAR(BladeZ(), 0.0f, 0.5f);
    // Two units away is well outside, and the blade again gets 40 frames to finish its turn.
    MoveTo(Spot() + engine::Vector3(0.0f, 2.0f, 0.0f), 40);  // out again
    EXPECT_FALSE(HC::ScissorDragManager::isPlacable);
    EXPECT_NEAR(BladeZ(), closed, 0.5f) << "closed";
    Up();
}

TEST_F(HairCuttingTest, LetGoJustOutsideTheRadiusTheScissorsGlideBackToTheirPressPose) {
    // The pose is taken before the press, in local space, because that is the pose the glide has
    // to restore.
    const engine::Vector3 home = info->transform()->localPosition();
    const float turn = info->transform()->eulerAngles().z;
    Down(Scissors());
    // 0.55 is just past the radius, so the release has to count as a miss.
    MoveTo(Spot() + engine::Vector3(0.55f, 0.0f, 0.0f), 10);
    EXPECT_FALSE(HC::ScissorDragManager::isPlacable);
    Up();
    h->Advance(0.7f);
    const engine::Vector3 back = info->transform()->localPosition();
    EXPECT_NEAR(back.x, home.x, 1e-3f);
    EXPECT_NEAR(back.y, home.y, 1e-3f);
    // Depth is compared with exactly 0 rather than with the depth before the press.
    EXPECT_EQ(back.z, 0.0f);
    // The difference is wrapped, so 359.99 against 0 counts as 0.01 degrees apart and not as
    // nearly a full turn.
    EXPECT_NEAR(Signed(info->transform()->eulerAngles().z - turn), 0.0f, 1e-2f);
    EXPECT_NE(info->GetComponent<engine::Collider2D>(), nullptr) << "not snapped: still pickable";
    EXPECT_FALSE(manager->selectedObject);
    // A successful drop completes within 3.6 s of the release in the next test. By now 4.7 s have
    // passed, so a cut started by mistake would have shown up.
    h->Advance(4.0f);
    EXPECT_EQ(completions, 0);
}

TEST_F(HairCuttingTest, DroppedOnTheSpotTheClipCutsEveryLockAndCompletesOnceEndingTheLoop) {
    EXPECT_EQ(manager->scAnimation->speed, 0.0f) << "the cut stands still until the snap";
    Down(Scissors());
    MoveTo(Spot(), 10);
    Up();
    // The collider is gone 0.1 s after the release, before the swap to the cutting scissors is
    // checked, so there is no second pick in between.
    h->Advance(0.1f);
    EXPECT_EQ(info->GetComponent<engine::Collider2D>(), nullptr) << "snapped scissors cannot be picked again";
    // By 0.6 s after the release the dragged scissors are hidden, the separate cutting object is
    // shown in their place and its clip runs at normal speed.
    h->Advance(0.5f);
    EXPECT_TRUE(manager->scissorMove->activeSelf());
    EXPECT_FALSE(info->gameObject()->activeSelf());
    EXPECT_EQ(manager->scAnimation->speed, 1.0f);
    EXPECT_TRUE(CuttingLoopPlays());
    // Read before the clip reaches this lock, to have a resting height to measure the fall
    // against.
    const float lockY = events->hairs[0]->transform()->position().y;
    h->Advance(1.0f);
    // The clip is halfway: two of the four locks are cut, so lock 0 must have a body and lock 3
    // must not.
    EXPECT_EQ(events->hairCounter, 2);
    // A lock has no rigidbody until it is cut, so finding one here shows that the cut added it.
    auto* body = events->hairs[0]->GetComponent<engine::Rigidbody>();
    ASSERT_NE(body, nullptr);
    EXPECT_FLOAT_EQ(body->mass, 7.0f);
    EXPECT_LT(events->hairs[0]->transform()->position().y, lockY - 0.5f) << "the cut lock falls";
    EXPECT_TRUE(events->hairs[0]->transform()->GetChild(0)->gameObject()->activeSelf());
    EXPECT_EQ(events->hairs[3]->GetComponent<engine::Rigidbody>(), nullptr) << "not cut yet";
    EXPECT_EQ(completions, 0);
    h->Advance(2.0f);
    EXPECT_EQ(events->hairCounter, 4);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(uiHidden, 1);
    // The loop was heard playing earlier in this test, so silence now means it was stopped and not
    // that it never began.
    EXPECT_FALSE(CuttingLoopPlays()) << "the completion ends the cutting loop";
    for (const auto& lock : events->hairs) EXPECT_FALSE(lock->activeSelf());
    // Called by hand after the clip has already completed the level, to show that a repeated call
    // is not counted.
    events->LevelCompleted();
    EXPECT_EQ(completions, 1) << "completed once";
}

TEST_F(HairCuttingTest, AClipEventPastTheLastLockIsReportedAndDoesNothing) {
    // The events are raised directly, without the clip or a drop, which leaves the counter at 4,
    // one past the last valid index of 3.
    for (int i = 0; i < 4; ++i) events->AddHair();
    EXPECT_EQ(events->hairCounter, 4);
    // Capturing starts after the four valid calls, so the message can only come from the fifth.
    engine::LogCapture capture;
    events->AddHair();
    EXPECT_TRUE(capture.Contains("AddHair() past the last of 4 hairs"));
    EXPECT_EQ(events->hairCounter, 4);
}

TEST_F(HairCuttingTest, APressUnderTheNoNetworkNoticeMovesNothing) {
    const engine::Vector3 home = Scissors();
    // The flag is static and outlives the level, so it is lowered again after the gesture to keep
    // it from blocking input in later tests.
    Velmora::Trickset::GameBase::isInternetPanel = true;
    Down(home);
    // The same path that snaps the scissors in the drop test, so only the notice can be what holds
    // them still.
    MoveTo(Spot(), 10);
    Up();
    Velmora::Trickset::GameBase::isInternetPanel = false;
    // Compared exactly: the scissors must not have moved at all, not merely have returned close to
    // their place.
    EXPECT_EQ(Scissors(), home);
}

}  // namespace
