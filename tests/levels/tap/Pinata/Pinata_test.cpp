// The piñata: a press beside it moves nothing, counts nothing and is silent; it breaks at its
// health (0 or 1: the first hit), opens and completes 0.5 s later, once; a hit from rest runs the
// rope's cycle (1.5 shorter over 1 s, then back within 2 s), which a hit mid-cycle does not
// restart; on a tablet the rope rests at 6; under the fixed step the same seed swings it the same.
#include <cmath>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/SpringJoint2D.h"
#include "framework/events/GameBase.h"
#include "levels/tap/Pinata/PinataManager.h"
#include "levels/tap/Pinata/SpringJointController.h"
#include "tests/levels/common/GameplayLevelTest.h"

namespace {

using Velmora::Trickset::GameBase;
using namespace Velmora::Trickset::Pinata;

// Opens the level with a fixed random seed and gives the tests its manager and the spring
// controller found on the same object as the manager's rigidbody. Hits are taps on that body; the
// rope's state is read from the joint's distance and the static changeDistance flag. Some tests
// replace the harness and call Open again, which fetches both pointers anew.
class PinataTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Open(5);
    }
    void Open(int seed) {
        // Seeded before the level loads, so random draws made while it starts are repeatable too.
        engine::Random::InitState(seed);
        Play("Pinata");
        manager = h->levelObject()->GetComponent<PinataManager>();
        ASSERT_NE(manager, nullptr);
        spring = manager->rb->gameObject()->GetComponent<SpringJointController>();
        ASSERT_NE(spring, nullptr);
        ASSERT_TRUE(h->WaitForLevelReady());
    }
    void TearDown() override {
        GameBase::isInputDisabled = false;
        // Both flags are static and outlive the harness; the tablet test leaves this one true.
        GameBase::isTab = false;
        GameplayLevelTest::TearDown();
    }
    engine::GameObject* Body() const { return manager->rb->gameObject(); }
    bool Hit() { return h->tap(Body()); }
    float Length() const { return spring->springJoint->distance(); }
    // Steps until the start's easing-back phase is over and the rope rests.
    void WaitRest() { ASSERT_TRUE(h->AdvanceUntil([] { return !PinataManager::changeDistance; }, 3.0f)); }

    PinataManager* manager = nullptr;
    SpringJointController* spring = nullptr;
};

TEST_F(PinataTest, APressBesideItDoesNothing) {
    const engine::Vector3 at = Body()->transform()->position();
    ASSERT_TRUE(h->tap(engine::Vector3(at.x + 3.5f, at.y, 0.0f)));
    h->Step(2);
    EXPECT_EQ(manager->destroyCounter, 0);
    EXPECT_FALSE(manager->stick->activeSelf());
    EXPECT_EQ(h->soundsPlayed("pinataHit"), 0);
}

TEST_F(PinataTest, ItBreaksAtItsHealthAndCompletesHalfASecondLaterOnce) {
    struct Case {
        int health;
        int hits;
    };
    // Health 0 and 1 both break on the first hit, so the counter is only tested once a hit has
    // been added.
    for (const Case c : {Case{0, 1}, Case{1, 1}, Case{5, 5}}) {
        SCOPED_TRACE(c.health);
        // The old harness is destroyed first; assigning directly would build the new one while the
        // old one still exists.
        h.reset();
        h = std::make_unique<harness::GameplayHarness>();
        // These belong to the fixture, not the harness, so the previous case's values would
        // otherwise carry over.
        completions = 0;
        completedAt = -1.0f;
        GameBase::isInputDisabled = false;
        Open(5);
        manager->PiantaHealth = c.health;
        float broke = -1.0f;
        for (int i = 0; i < c.hits; ++i) {
            // Checked before each hit, so breaking one hit early fails on the next pass.
            EXPECT_FALSE(manager->rewardCandies->activeSelf());
            ASSERT_TRUE(Hit());
            broke = Now() - h->config().frameSeconds;
            // Shorter than the 0.5 s before completion, so after the last hit the level has not
            // completed yet when the wait below begins.
            h->Advance(0.3f);
        }
        EXPECT_EQ(manager->destroyCounter, c.hits);
        EXPECT_TRUE(manager->rewardCandies->activeSelf());
        EXPECT_EQ(h->soundsPlayed("pinataHit"), c.hits);
        EXPECT_EQ(h->soundsPlayed("pinataBreak"), 1);
        ASSERT_TRUE(h->AdvanceUntil([&] { return completions > 0; }, 2.0f));
        EXPECT_NEAR(completedAt - broke, 0.5f, 0.04f);
        // Tapping the spot while the completion is already in shows that a late touch neither
        // counts as a hit nor completes the level again.
        EXPECT_TRUE(h->tap(engine::Vector3(Body()->transform()->position())));
        h->Advance(1.0f);
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(manager->destroyCounter, c.hits) << "a broken piñata takes no more hits";
        // Angles are read from 0 to 360, so 300 is a turn of -60 degrees and 240 below is -120.
        EXPECT_NEAR(manager->PiantPart1->transform()->localEulerAngles().z, 300.0f, 0.5f);
        EXPECT_NEAR(manager->PiantPart2->transform()->localEulerAngles().z, 240.0f, 0.5f);
    }
}

TEST_F(PinataTest, AHitRunsTheRopeCycleWhichAnotherHitDoesNotRestart) {
    // The level starts in the easing-back phase; a hit then would not start a cycle from rest.
    WaitRest();
    const float rest = spring->originalDistance;
    EXPECT_FLOAT_EQ(Length(), rest);
    ASSERT_TRUE(Hit());
    const float hit = Now() - h->config().frameSeconds;
    h->Advance(0.5f);
    // Uses the time actually elapsed, not 0.5 exactly: about 0.75 units shorter at this point.
    EXPECT_NEAR(Length(), rest - 1.5f * (Now() - hit), 0.06f) << "pulled up at 1.5 per second";
    ASSERT_TRUE(Hit());  // mid pull-up
    ASSERT_TRUE(h->AdvanceUntil([&] { return spring->clicked; }, 1.0f));
    // Had the second hit restarted the cycle, the pull-up would end about 1.5 s after the first.
    EXPECT_NEAR(Now() - hit, 1.0f, 0.05f) << "the pull-up still ends 1 s after the first hit";
    ASSERT_TRUE(h->AdvanceUntil([] { return !PinataManager::changeDistance; }, 2.5f));
    // 1 s of pull-up plus 2 s of easing back.
    EXPECT_NEAR(Now() - hit, 3.0f, 0.05f);
    EXPECT_FLOAT_EQ(Length(), rest);
    // The second hit left the rope's cycle alone but still counts towards breaking.
    EXPECT_EQ(manager->destroyCounter, 2);
}

TEST_F(PinataTest, OnATabletTheRopeRestsAtSix) {
    h.reset();
    harness::GameplayConfig tablet;  // the checker's tablet screen
    // A 3:4 portrait screen: its diagonal is 2560 pixels, about 9.7 inches at 264 dpi.
    tablet.harness.screenWidth = 1536;
    tablet.harness.screenHeight = 2048;
    tablet.harness.dpi = 264.0f;
    h = std::make_unique<harness::GameplayHarness>(tablet);
    Open(5);
    ASSERT_TRUE(GameBase::isTab);
    EXPECT_FLOAT_EQ(spring->originalDistance, 6.0f);
    EXPECT_FLOAT_EQ(Length(), 6.0f);
}

TEST_F(PinataTest, TheSameSeedSwingsItTheSame) {
    const auto swing = [&] {
        h.reset();
        h = std::make_unique<harness::GameplayHarness>();
        Open(11);
        WaitRest();
        for (int i = 0; i < 3; ++i) {
            // EXPECT rather than ASSERT, because ASSERT returns nothing and this lambda returns a
            // position.
            EXPECT_TRUE(Hit());
            h->Advance(0.25f);
        }
        // The sample falls about 1.25 s after the first hit, while the rope is still easing back,
        // so the two runs are compared in motion rather than at rest.
        h->Advance(0.5f);
        return Body()->transform()->position();
    };
    const engine::Vector3 a = swing();
    const engine::Vector3 b = swing();
    EXPECT_FLOAT_EQ(a.x, b.x);
    EXPECT_FLOAT_EQ(a.y, b.y);
}

TEST_F(PinataTest, TheSolutionBreaksIt) {
    EXPECT_TRUE(Solve("Pinata"));
    EXPECT_EQ(completions, 1);
}

}  // namespace
