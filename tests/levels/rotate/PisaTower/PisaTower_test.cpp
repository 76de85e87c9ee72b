// The leaning tower: a short swipe toward the photo's lean springs the tower there, flashes,
// bounces the person and completes once; a swipe the other way leans it at most to 4 degrees and
// it springs back upright; turning back mid-drag restarts the count toward the snap; a release
// near the lean snaps, any other springs back; the creak plays once a drag; with the sound switch
// off the level's own source plays nothing.
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "framework/events/GameBase.h"
#include "framework/state/SettingsState.h"
#include "levels/rotate/PisaTower/PisaTowerLevelController.h"
#include "tests/levels/common/GameplayLevelTest.h"

namespace {

using Velmora::Core::SettingsState;
using Velmora::Trickset::GameBase;
using Velmora::Trickset::PisaTower::PisaTowerLevelController;

// Holds a finger on the tower from SetUp on, so each test begins with the press already made and
// decides for itself how to move and when to let go. `finger` is the position the last Move ended
// at, and the next Move goes on from there.
class PisaTowerTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play("PisaTower");
        ASSERT_TRUE(h->WaitForLevelReady());
        level = h->levelObject()->GetComponent<PisaTowerLevelController>();
        ASSERT_NE(level, nullptr);
        finger = Pos("TowerPivot") + engine::Vector3(0.0f, 3.0f, 0.0f);
        ASSERT_TRUE(h->touchDown(0, finger));
        h->Step();
    }
    // Both switches are static and outlive the level: a completed photo leaves input disabled, and
    // the last test turns the sound off. Without the reset the next test would start with them.
    void TearDown() override {
        GameBase::isInputDisabled = false;
        SettingsState::SetSoundState(true);
        GameplayLevelTest::TearDown();
    }
    /// Moves the finger `dx` world units sideways in `frames` equal steps, keeping it down.
    void Move(float dx, int frames = 5) {
        // The start is kept before `finger` changes, so each step is a fraction of the whole way
        // and the last one lands exactly on the new position.
        const engine::Vector3 from = finger;
        finger.x += dx;
        for (int i = 1; i <= frames; ++i) {
            ASSERT_TRUE(h->touchMove(0, from + (finger - from) * (static_cast<float>(i) / static_cast<float>(frames))));
            h->Step();
        }
    }
    void Lift() {
        ASSERT_TRUE(h->touchUp(0));
        h->Step();
    }
    float Lean() const {
        // Angles above 180 are folded to negative ones, so 348 reads as -12. Moving the finger
        // right makes the lean negative.
        const float z = level->towerPivot->localEulerAngles().z;
        return z > 180.0f ? z - 360.0f : z;
    }

    PisaTowerLevelController* level = nullptr;
    engine::Vector3 finger{0.0f};
};

// 0.16 units is enough to start the snap while the finger is still down; 0.1, as the turning-back
// test shows, is not. The lift that follows must not start a spring back.
TEST_F(PisaTowerTest, AShortSwipeTowardTheLeanSnapsFlashesBouncesAndCompletesOnce) {
    Move(0.16f, 2);
    EXPECT_TRUE(level->isAnimating);
    EXPECT_FALSE(level->isDragging);
    const float snappedAt = Now();
    Lift();
    EXPECT_EQ(h->soundsPlayed("PisaTowerSnap"), 1);
    h->AdvanceUntil([&] { return level->isComplete; }, 1.0f);
    // The snap starts and ends on whole frames, hence the tolerance of a few frames instead of an
    // exact time.
    EXPECT_NEAR(Now() - snappedAt, level->snapDuration, 2.5f * h->config().frameSeconds);
    EXPECT_NEAR(Lean(), level->targetAngle, 0.01f);
    EXPECT_TRUE(GameBase::isInputDisabled);
    EXPECT_TRUE(Obj("Flash")->activeSelf());
    EXPECT_EQ(h->soundsPlayed("PisaTowerShutter"), 1);
    // Read on the frame the tower locks; the flash and the completion delay are both measured from
    // here.
    const float photoAt = Now();
    h->Advance(level->flashDuration + 0.05f);
    EXPECT_FALSE(Obj("Flash")->activeSelf());
    h->Advance(level->completeDelay);
    EXPECT_EQ(completions, 1);
    EXPECT_NEAR(completedAt - photoAt, level->completeDelay, 2.5f * h->config().frameSeconds);
    EXPECT_NEAR(Obj("Human")->transform()->localScale().x, 1.0f, 1e-4f);
    EXPECT_NEAR(Lean(), level->targetAngle, 0.01f);
}

TEST_F(PisaTowerTest, ASwipeTheOtherWayLeansAtMostFourDegreesAndSpringsBackUpright) {
    // Leftward travel gives a positive lean, so `minAngle` is the limit met on this side, and the
    // swipe adds nothing to the count toward the snap.
    Move(-2.0f, 10);
    EXPECT_NEAR(Lean(), level->minAngle, 0.01f);
    EXPECT_FLOAT_EQ(level->correctSwipeDistance, 0.0f);
    Lift();
    EXPECT_TRUE(level->isAnimating);
    EXPECT_EQ(h->soundsPlayed("PisaTowerSpring"), 1);
    h->Advance(level->springBackDuration + 0.1f);
    EXPECT_FALSE(level->isAnimating);
    EXPECT_NEAR(Lean(), 0.0f, 0.01f);
    EXPECT_EQ(completions, 0);
}

// If the count were not reset at the turn, the two moves of 0.1 would add up to 0.2 and snap,
// since 0.16 already does. The lean left at the release is too small for the snap as well, so the
// tower goes back upright.
TEST_F(PisaTowerTest, TurningBackMidDragRestartsTheCountTowardTheSnap) {
    Move(0.1f);
    Move(-0.05f);
    EXPECT_FLOAT_EQ(level->correctSwipeDistance, 0.0f);
    Move(0.1f);  // 0.2 toward in all, but only 0.1 since the turn
    EXPECT_FALSE(level->isAnimating);
    EXPECT_NEAR(level->correctSwipeDistance, 0.1f, 1e-3f);
    Lift();
    h->Advance(level->springBackDuration + 0.1f);
    EXPECT_NEAR(Lean(), 0.0f, 0.01f);
    EXPECT_FALSE(level->isComplete);
}

struct ReleaseCase {
    const char* name;
    float lean;  // degrees at the release
    bool wins;
};

class TowerRelease : public PisaTowerTest, public ::testing::WithParamInterface<ReleaseCase> {};

// With the snap out of reach of the swipe, only where the finger lets go decides.
TEST_P(TowerRelease, NearTheLeanItSnapsElseItSpringsBack) {
    const ReleaseCase& c = GetParam();
    // No drag here covers 100 units, so the snap cannot start before the finger is lifted.
    level->minCorrectSwipeDistance = 100.0f;
    // Sensitivity is in degrees per unit and the lean runs against the finger, so the wanted lean
    // is divided by it and negated: -9.6 needs a move to the right.
    Move(-c.lean / level->dragSensitivity, 8);
    // Confirms the angle before the lift, so that a fault in the drag is not taken for a wrong
    // window.
    ASSERT_NEAR(Lean(), c.lean, 0.01f);
    Lift();
    h->Advance(level->snapDuration + level->completeDelay + 0.2f);
    EXPECT_EQ(completions, c.wins ? 1 : 0);
    EXPECT_NEAR(Lean(), c.wins ? level->targetAngle : 0.0f, 0.01f);
}

// The cases bracket both edges of the window: one lies between -9.0 and -9.6, the other between
// -14.4 and -15.0.
INSTANTIATE_TEST_SUITE_P(Table, TowerRelease,
                         ::testing::Values(ReleaseCase{"JustInsideAbove", -9.6f, true},
                                           ReleaseCase{"JustInsideBelow", -14.4f, true},
                                           ReleaseCase{"ShortOfIt", -9.0f, false}, ReleaseCase{"PastIt", -15.0f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PisaTowerTest, TheCreakPlaysOnceADrag) {
    Move(-0.5f, 10);
    // A short move back, too small to snap, changes direction twice within the drag; neither
    // change may play the creak again.
    Move(0.05f, 3);
    Move(-0.5f, 10);
    EXPECT_EQ(h->soundsPlayed("PisaTowerCreak"), 1);
    Lift();
    h->Advance(level->springBackDuration + 0.1f);
    // The first drag ended 0.95 units to the left, so the finger is put back on the tower before
    // the second press.
    finger = Pos("TowerPivot") + engine::Vector3(0.0f, 3.0f, 0.0f);
    ASSERT_TRUE(h->touchDown(0, finger));
    h->Step();
    Move(-0.5f, 10);
    EXPECT_EQ(h->soundsPlayed("PisaTowerCreak"), 2);
    Lift();
}

TEST_F(PisaTowerTest, TheCloudsDriftBackAndForthWithinTheirDistance) {
    Lift();
    float least = Pos("Clouds/Cloud1").x, most = least;
    int turns = 0;
    float last = least, step = 0.0f;
    // Two turns enclose one full leg of the drift, so the spread between `least` and `most` covers
    // the whole distance wherever the cloud started.
    for (int i = 0; i < static_cast<int>(2.5f * level->cloudDriftDuration / h->config().frameSeconds); ++i) {
        h->Step();
        const float x = Pos("Clouds/Cloud1").x;
        least = std::min(least, x);
        most = std::max(most, x);
        // `step` is the last movement that was not zero. A negative product means the direction
        // has changed, and a frame at rest does not wipe out the direction before it.
        if (step != 0.0f && (x - last) * step < 0.0f) ++turns;
        if (x != last) step = x - last;
        last = x;
    }
    EXPECT_NEAR(most - least, level->cloudDriftDistance, 0.02f);
    EXPECT_GE(turns, 2);
}

TEST_F(PisaTowerTest, WithTheSoundSwitchOffTheLevelsOwnSourcePlaysNothing) {
    SettingsState::SetSoundState(false);
    Move(0.2f, 2);
    Lift();
    h->Advance(level->snapDuration + level->completeDelay + 0.2f);
    // The completion proves that the snap and the photo took place, so the silence checked below
    // is not just a level that did nothing.
    EXPECT_EQ(completions, 1);
    for (const char* clip : {"PisaTowerCreak", "PisaTowerSnap", "PisaTowerShutter"})
        EXPECT_EQ(h->soundsPlayed(clip), 0) << clip;
}

}  // namespace
