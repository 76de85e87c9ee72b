// The flying cat: a tap through the level's own camera pops the balloon under it, a tap beside
// them pops nothing; each count of pops has its effect on the flight; the seventh pop lands the
// cat even on its way down from the top (where the turn back up would otherwise make it swing up
// and down for ever), hands the interface its camera back and completes 2 s after the landing, once.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "framework/events/GameBase.h"
#include "framework/gameplay/GameManager.h"
#include "framework/gameplay/UIManager.h"
#include "levels/tap/CatFlying/CatFlyManager.h"
#include "tests/levels/common/GameplayLevelTest.h"

namespace {

using Velmora::Trickset::GameBase;
using Velmora::Trickset::GameManager;
using Velmora::Trickset::CatFlying::CatFlyManager;

// Flies the balloon cat by stepping frames and watching the manager's direction, speed and
// position. Pops come either from real taps, which test the aim through the level's camera, or
// from direct CheckBalloonsCount calls, which count a pop without touching a balloon. The tests
// near the top first place the cat just under it and wait for reachedAtTop, since the way down
// from there follows its own turning rule. Completion and interface times come from the shared
// fixture.
class CatFlyingTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play("CatFlying");
        level = h->levelObject()->GetComponent<CatFlyManager>();
        ASSERT_NE(level, nullptr);
        ASSERT_TRUE(h->WaitForLevelReady());
    }
    // The index follows the collider order under moveUp and is not range-checked. The list is
    // fetched afresh on each call, so keep the returned pointer to check the same balloon after
    // its pop.
    engine::GameObject* Balloon(int i) const {
        return level->moveUp->gameObject()->GetComponentsInChildren<engine::Collider2D>()[static_cast<size_t>(i)]->gameObject();
    }
    // Landing is read from the level camera's object being switched off, not from the height.
    bool Landed() const { return !level->mainCamera->gameObject()->activeSelf(); }

    CatFlyManager* level = nullptr;
};

TEST_F(CatFlyingTest, ATapPopsTheBalloonUnderItAndATapBesideThemNothing) {
    // The cat is already rising, so the empty spot is taken relative to its present height; a
    // fixed point could end up on a balloon.
    const float y = level->moveUp->position().y;
    ASSERT_TRUE(h->tap(engine::Vector3(4.5f, y - 7.0f, 0.0f)));
    EXPECT_EQ(level->counter, 0);
    EXPECT_EQ(h->soundsPlayed("balloonPop"), 0);
    engine::GameObject* balloon = Balloon(4);
    ASSERT_TRUE(h->tap(balloon));
    EXPECT_EQ(level->counter, 1);
    EXPECT_EQ(h->soundsPlayed("balloonPop"), 1);
    EXPECT_FALSE(balloon->activeInHierarchy());
    EXPECT_TRUE(level->isMovingUp) << "one pop leaves the cat rising";
}

TEST_F(CatFlyingTest, EachCountOfPopsHasItsEffect) {
    struct Row {
        int pops;
        bool rising;
        float speed;
        bool threadCut;
    };
    // From the third pop on the speed is the pops less one: 4 gives 3, 7 gives 6. Before that it
    // stays at 2.
    const Row rows[] = {{1, true, 2.0f, false}, {2, false, 2.0f, false}, {3, false, 2.0f, false},
                        {4, false, 3.0f, false}, {6, false, 5.0f, false}, {7, false, 6.0f, true}};
    // The count carries over between rows, so rows must be in rising order of pops; going from 4
    // to 6 makes two calls. No frame runs in between, so the flight cannot change the flags.
    int done = 0;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.pops);
        while (done < r.pops) level->CheckBalloonsCount(), ++done;
        EXPECT_EQ(level->isMovingUp, r.rising);
        EXPECT_FLOAT_EQ(level->downwardSpeed, r.speed);
        EXPECT_EQ(!level->catThread->activeSelf(), r.threadCut);
    }
    // uiHiddenAt stays negative until the interface is hidden.
    EXPECT_GE(uiHiddenAt, 0.0f) << "the seventh pop hides the in-game buttons";
}

TEST_F(CatFlyingTest, BelowSevenPopsItBouncesNearTheGroundAndNeverLands) {
    // Three pops already have the cat sinking, so a later isMovingUp can only come from a bounce.
    for (int i = 0; i < 3; ++i) level->CheckBalloonsCount();
    bool rose = false;
    float lowest = 1e9f;
    for (int f = 0; f < 600; ++f) {
        h->Step();
        // The landing point is the origin, so the length of the position is the distance left to
        // it.
        lowest = std::min(lowest, glm::length(level->moveUp->position()));
        rose = rose || level->isMovingUp;
    }
    EXPECT_TRUE(rose);
    EXPECT_GT(lowest, 1.3f);
    EXPECT_FALSE(Landed());
    EXPECT_EQ(completions, 0);
}

TEST_F(CatFlyingTest, TheSeventhPopOnTheWayDownFromTheTopLandsTheCat) {
    // Just under the top, so the ordinary climb sets reachedAtTop within the second allowed below.
    level->moveUp->SetPosition(engine::Vector3(0.0f, 39.99f, 0.0f));
    ASSERT_TRUE(h->AdvanceUntil([this] { return level->reachedAtTop; }, 1.0f));
    for (int i = 0; i < CatFlyManager::kLandingPops; ++i) level->CheckBalloonsCount();
    // Waiting for either outcome ends the run at a wrong turn upwards, and the message below can
    // then give the height where it happened.
    ASSERT_TRUE(h->AdvanceUntil([this] { return Landed() || level->isMovingUp; }, 15.0f));
    EXPECT_TRUE(Landed()) << "it turned back up at " << level->moveUp->position().y;
    const float landedAt = Now();
    // Exact equality: the cat has to stand on the origin itself, not merely within a frame's
    // travel of it.
    EXPECT_EQ(level->moveUp->position(), engine::Vector3(0.0f));
    EXPECT_TRUE(GameBase::isInputDisabled);
    auto* canvas = GameManager::instance->_uiManager->gameObject()->GetComponent<engine::Canvas>();
    EXPECT_NE(canvas->worldCamera.get(), level->mainCamera.get()) << "the interface has its own camera back";
    ASSERT_TRUE(h->AdvanceUntil([this] { return completions > 0; }, 3.0f));
    EXPECT_NEAR(completedAt - landedAt, 2.0f, 0.05f);
    EXPECT_EQ(h->soundsPlayed("meow3"), 1);
    // Two more seconds give a repeated completion time to show.
    h->Advance(2.0f);
    EXPECT_EQ(completions, 1);
}

TEST_F(CatFlyingTest, BelowSevenPopsTheWayDownFromTheTopTurnsUpOnce) {
    level->moveUp->SetPosition(engine::Vector3(0.0f, 39.99f, 0.0f));
    ASSERT_TRUE(h->AdvanceUntil([this] { return level->reachedAtTop; }, 1.0f));
    for (int i = 0; i < 4; ++i) level->CheckBalloonsCount();
    ASSERT_TRUE(h->AdvanceUntil([this] { return level->isMovingUp; }, 10.0f));
    // The turn comes about 20 units from the origin, roughly half of the way down; the tolerance
    // covers the travel within a frame.
    EXPECT_NEAR(glm::length(level->moveUp->position()), 20.0f, 0.2f);
    // The flag is down again once the cat has turned.
    EXPECT_FALSE(level->reachedAtTop);
}

TEST_F(CatFlyingTest, WhileInputIsHeldTheFlightStandsStill) {
    const engine::Vector3 at = level->moveUp->position();
    GameBase::isInputDisabled = true;
    h->Advance(0.5f);
    EXPECT_EQ(level->moveUp->position(), at);
    GameBase::isInputDisabled = false;
    // The second half shows that the gate held the flight and that it resumes by itself once the
    // gate opens.
    h->Advance(0.5f);
    EXPECT_GT(level->moveUp->position().y, at.y);
}

TEST_F(CatFlyingTest, TheSolutionLandsTheCatAndCompletes) {
    EXPECT_TRUE(Solve("CatFlying"));
    EXPECT_EQ(completions, 1);
}

}  // namespace
