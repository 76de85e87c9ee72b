// The frog and its bees: a tap beside a bee, or on nothing, does nothing and leaves input open; a
// tapped bee stops where it is and the tongue reaches it; a far bee and a near one take the same
// time; the bee goes only once the tongue is home; the third swallow completes the level 1.5 s
// later, once; a gate lifted by another screen mid-catch does not leave the tongue in the air.
#include <cmath>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "framework/events/GameBase.h"
#include "levels/tap/FrogAndBees/BeeEatingManager.h"
#include "levels/tap/FrogAndBees/BeeFlying.h"
#include "tests/levels/common/GameplayLevelTest.h"

namespace {

using Velmora::Trickset::GameBase;
using namespace Velmora::Trickset::FrogAndBees;

class FrogAndBeesTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play("FrogAndBees");
        frog = h->levelObject()->GetComponent<BeeEatingManager>();
        ASSERT_NE(frog, nullptr);
        ASSERT_TRUE(h->WaitForLevelReady());
    }
    void TearDown() override {
        GameBase::isInputDisabled = false;
        GameplayLevelTest::TearDown();
    }
    engine::GameObject* Bee(const char* name) const { return Obj(std::string("Bees/") + name); }
    bool Busy() const { return frog->isMoving || frog->isReturning; }
    // Taps the bee and returns the seconds until the tongue has it (the lick).
    float Catch(const char* name) {
        EXPECT_TRUE(h->tap(Bee(name)));
        const float tapped = Now() - h->config().frameSeconds;
        EXPECT_TRUE(h->AdvanceUntil([&] { return frog->isReturning; }, 2.0f));
        return Now() - tapped;
    }
    BeeEatingManager* frog = nullptr;
};

TEST_F(FrogAndBeesTest, AMissDoesNothingAndLeavesInputOpen) {
    ASSERT_TRUE(h->tap(engine::Vector3(2.5f, -1.0f, 0.0f)));  // open sky below the bees
    ASSERT_TRUE(h->tap("Frog"));
    h->Step(2);
    EXPECT_FALSE(Busy());
    EXPECT_FALSE(GameBase::isInputDisabled);
    EXPECT_EQ(h->soundsPlayed("frogLick"), 0);
}

TEST_F(FrogAndBeesTest, ATappedBeeStopsAndEveryTripTakesTheSameTime) {
    const float trip = 1.0f / frog->speedMultiplier;
    for (const char* name : {"Bee2", "Bee4"}) {  // a far bee and a near one
        SCOPED_TRACE(name);
        ASSERT_TRUE(h->AdvanceUntil([&] { return !Busy() && !GameBase::isInputDisabled; }, 3.0f));
        engine::GameObject* bee = Bee(name);
        const float reached = Catch(name);
        EXPECT_NEAR(reached, trip, 0.05f);
        EXPECT_TRUE(GameBase::isInputDisabled) << "input is closed while the tongue is out";
        EXPECT_EQ(bee->transform()->parent(), frog->frogTongue->transform()) << "the bee rides the tongue";
        h->Advance(trip * 0.5f);
        EXPECT_TRUE(bee->activeSelf()) << "not swallowed before the tongue is home";
        ASSERT_TRUE(h->AdvanceUntil([&] { return !frog->isReturning; }, 2.0f));
        EXPECT_FALSE(bee->activeSelf());
        const engine::Vector3 d = frog->frogTongue->transform()->position() - frog->initialPosition;
        EXPECT_LT(std::hypot(d.x, d.y), 0.1f);
    }
    EXPECT_EQ(frog->counter, 2);
    EXPECT_EQ(h->soundsPlayed("frogEat"), 2);
}

TEST_F(FrogAndBeesTest, TheThirdSwallowCompletesOnce) {
    float swallowed = -1.0f;
    for (const char* name : {"Bee1", "Bee3", "Bee2"}) {
        ASSERT_TRUE(h->AdvanceUntil([&] { return !Busy() && !GameBase::isInputDisabled; }, 3.0f));
        EXPECT_EQ(completions, 0);
        Catch(name);
        ASSERT_TRUE(h->AdvanceUntil([&] { return !frog->isReturning; }, 2.0f));
        swallowed = Now();
    }
    ASSERT_TRUE(h->AdvanceUntil([&] { return completions > 0; }, 2.0f));
    EXPECT_NEAR(completedAt - swallowed, 1.5f, 0.04f);
    EXPECT_TRUE(Bee("Bee4")->activeSelf()) << "a fourth bee is never needed";
    h->Advance(2.0f);
    EXPECT_EQ(completions, 1);
}

TEST_F(FrogAndBeesTest, AGateLiftedMidCatchNeitherStrandsTheTongueNorTakesASecondBee) {
    engine::GameObject* caught = Bee("Bee3");
    engine::GameObject* other = Bee("Bee1");
    Catch("Bee3");
    GameBase::isInputDisabled = false;  // another screen closes and lifts the gate
    ASSERT_TRUE(h->tap(other));
    ASSERT_TRUE(h->AdvanceUntil([&] { return !Busy(); }, 2.0f));
    EXPECT_EQ(frog->counter, 1);
    EXPECT_FALSE(caught->activeSelf());
    EXPECT_TRUE(other->activeSelf());
    EXPECT_EQ(h->soundsPlayed("frogLick"), 1);
}

TEST_F(FrogAndBeesTest, TheSolutionFeedsTheFrog) {
    EXPECT_TRUE(Solve("FrogAndBees"));
    EXPECT_EQ(completions, 1);
}

}  // namespace
