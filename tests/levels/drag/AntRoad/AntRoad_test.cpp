// The ant road: a press within 1.45 grabs the ant, its drag is clamped to the road, a foot that
// touches it stuns it and sends it home (even in the frame it reaches the goal), walkers wrap at
// the road's ends and stand still under the gate, and at the goal the ant runs off to 5.15.
#include <string>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "framework/events/GameBase.h"
#include "levels/drag/AntRoad/AntRoadLevelController.h"
#include "tests/levels/drag/templates/HeldGesture.h"
#include "tests/levels/common/GameplayLevelTest.h"

namespace {

using Velmora::Trickset::GameBase;
using Velmora::Trickset::AntRoad::AntRoadLevelController;
using Velmora::Trickset::AntRoad::AntRoadWalkDirection;
using Velmora::Trickset::AntRoad::AntRoadWalker;

// Plays the real level and reaches into its controller. Tests place walkers by hand, because their
// own walking would make contacts depend on timing.
class AntRoadTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play("AntRoad");
        road = h->levelObject()->GetComponent<AntRoadLevelController>();
        ASSERT_NE(road, nullptr);
        ASSERT_TRUE(h->WaitForLevelReady());
        // Several tests use walkers[0] without checking.
        ASSERT_FALSE(road->walkers.empty());
    }
    void TearDown() override {
        GameBase::isInputDisabled = false;
        GameplayLevelTest::TearDown();
    }
    engine::Vector3 Ant() const { return road->antRoot->position(); }
    /// Stops every walker far off the road.
    void ClearTheRoad() {
        // Speed goes to zero so that a walker stays where it is put, and its y is kept so that it
        // remains in its own lane.
        for (AntRoadWalker& w : road->walkers) {
            w.speed = 0.0f;
            w.root->SetPosition(engine::Vector3(100.0f, w.root->position().y, 0.0f));
        }
    }
    /// Stops the first walker with its foot A on `point`.
    void FootOn(engine::Vector3 point) {
        AntRoadWalker& w = road->walkers[0];
        w.speed = 0.0f;
        // The foot's offset from the root is taken off the target. With the root at (2, 1) and the
        // foot at (2.5, 0.25) the offset is (0.5, -0.75), so for point (0, 3) the root goes to
        // (-0.5, 3.75) and the foot lands on (0, 3).
        const engine::Vector3 foot = w.footColliderA->position() - w.root->position();
        w.root->SetPosition(point - foot);
    }
    AntRoadLevelController* road = nullptr;
};

TEST_F(AntRoadTest, APressWithinItsGrabRadiusGrabsTheAnt) {
    // The two offsets lie just either side of the 1.45 radius. The miss comes first, while the ant
    // is still untouched.
    for (const auto& [off, grabbed] : {std::pair{1.47f, false}, std::pair{1.43f, true}}) {
        SCOPED_TRACE(off);
        ASSERT_TRUE(h->press(Ant() + engine::Vector3(off, 0.0f, 0.0f)));
        EXPECT_EQ(road->isDragging, grabbed);
        ASSERT_TRUE(h->release());
    }
}

TEST_F(AntRoadTest, TheDragIsClampedToTheRoadAndTheWinRunsTheAntOff) {
    ClearTheRoad();
    // The target lies beyond both the left and the lower limit, so one drag checks both clamps.
    ASSERT_TRUE(drag_test::HoldMove(*h, Ant(), engine::Vector3(-6.0f, -8.0f, 0.0f)));
    EXPECT_NEAR(Ant().x, road->minAntX, 1e-4f);
    EXPECT_NEAR(Ant().y, road->startY - 0.35f, 1e-4f);
    // The finger climbs 1.5 a frame, from y = -6.5 to y = 10, while x = 6 pushes against the right
    // limit.
    for (int k = 1; k <= 12; ++k) {
        ASSERT_TRUE(h->touchMove(0, engine::Vector3(6.0f, -8.0f + 1.5f * static_cast<float>(k), 0.0f)));
        h->Step();
        // Leaves before the limits are checked, since after the win the ant runs past the goal and
        // the drag's clamp no longer holds.
        if (road->isComplete) break;
        EXPECT_LE(Ant().y, road->goalY + 0.2f + 1e-4f);
        EXPECT_LE(Ant().x, road->maxAntX + 1e-4f);
    }
    ASSERT_TRUE(h->touchUp(0));
    h->Step();
    EXPECT_TRUE(road->isComplete);
    h->Advance(0.5f);
    EXPECT_NEAR(Ant().y, road->goalExitY, 1e-3f);
    EXPECT_EQ(h->soundsPlayed(road->completeSfxName), 1);
    h->Advance(road->completeDelay);
    EXPECT_EQ(completions, 1);
}

TEST_F(AntRoadTest, AFootStunsTheAntWhichGoesHomeAndTakesNoPressMeanwhile) {
    const engine::Vector3 start = Ant();
    ASSERT_TRUE(drag_test::HoldMove(*h, start, start + engine::Vector3(0.5f, 1.0f, 0.0f), 4));
    // The foot is about 0.42 from the ant, so touching goes by distance and needs no exact
    // overlap.
    FootOn(Ant() + engine::Vector3(0.3f, 0.3f, 0.0f));
    h->Step();
    ASSERT_TRUE(road->isStunned);
    EXPECT_FALSE(road->isDragging);
    EXPECT_TRUE(road->dizzyRoot->activeSelf());
    EXPECT_EQ(h->soundsPlayed(road->interactSfxName), 1);
    ASSERT_TRUE(h->touchUp(0));
    h->Step();
    // Moves the foot away so that it cannot stun the ant again on its way home.
    ClearTheRoad();
    ASSERT_TRUE(h->press(Ant()));
    EXPECT_FALSE(road->isDragging);
    ASSERT_TRUE(h->release());
    // The stun and the way home run one after the other, so both durations are waited out, with
    // 0.1 s to spare.
    h->Advance(road->stunDuration + road->resetDuration + 0.1f);
    EXPECT_FALSE(road->isStunned);
    EXPECT_FALSE(road->dizzyRoot->activeSelf());
    EXPECT_NEAR(glm::distance(Ant(), start), 0.0f, 1e-3f);
}

TEST_F(AntRoadTest, AFootAtTheGoalStunsTheAntInsteadOfLettingItWin) {
    ClearTheRoad();
    // Stops 0.2 short of the goal, so that the next move is the one that reaches it.
    ASSERT_TRUE(drag_test::HoldMove(*h, Ant(), engine::Vector3(0.0f, road->goalY - 0.2f, 0.0f)));
    ASSERT_FALSE(road->isComplete);
    // No step runs between placing the foot and moving the finger, so a single frame sees both the
    // touch and the goal. The foot must be the one that counts.
    FootOn(engine::Vector3(0.0f, road->goalY + 0.1f, 0.0f));
    ASSERT_TRUE(h->touchMove(0, engine::Vector3(0.0f, road->goalY + 0.1f, 0.0f)));
    h->Step();
    EXPECT_TRUE(road->isStunned);
    EXPECT_FALSE(road->isComplete);
    ASSERT_TRUE(h->touchUp(0));
    h->Step();
}

TEST_F(AntRoadTest, WalkersWrapAtTheRoadsEndsAndStandStillUnderTheGate) {
    AntRoadWalker& w = road->walkers[0];
    w.direction = AntRoadWalkDirection::LeftToRight;
    // Starts 0.01 short of the right end, so one frame's walk crosses it. The walker lands exactly
    // on the left end, with no overshoot carried over.
    w.root->SetPosition(engine::Vector3(road->walkerLoopRightX - 0.01f, w.root->position().y, 0.0f));
    const float y = w.root->position().y;
    h->Step();
    EXPECT_EQ(w.root->position().x, road->walkerLoopLeftX);
    EXPECT_EQ(w.root->position().y, y);
    // This flag is the gate that holds the walkers, and TearDown opens it again.
    GameBase::isInputDisabled = true;
    const float x = w.root->position().x;
    h->Advance(0.5f);
    EXPECT_EQ(w.root->position().x, x);
}

}  // namespace
