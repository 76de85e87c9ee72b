// The box and what is in it: opening the box alone never completes, and a second tap on it does
// nothing; the burst sends every thing up with a spin and onto the picked layer, holding input
// for a second; tapping each thing pops it and counts it once, and the last completes the level
// once, 1 s later; the same seed bursts the same.
#include <cmath>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/events/GameBase.h"
#include "levels/common/counters/ColdWeatherLevel.h"
#include "levels/tap/ExplosionEffect/ExplosionEffect.h"
#include "tests/levels/common/GameplayLevelTest.h"

namespace {

using Velmora::Trickset::GameBase;

// Both pointers belong to the level that is loaded at the moment, so everything the helpers reach
// through them goes stale as soon as another level is played. Load() is the one place that sets
// them.
class ExplosionEffectTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Load();
    }
    // Kept apart from SetUp so that a test can start the level afresh in mid-test. The four things
    // in the box must match the counter's starting value of 4, or the completion checks below
    // would count to the wrong number.
    void Load() {
        Play("ExplosionEffect");
        box = h->levelObject()->GetComponentInChildren<::ExplosionEffect>();
        counter = h->levelObject()->GetComponent<ColdWeatherLevel>();
        ASSERT_NE(box, nullptr);
        ASSERT_NE(counter, nullptr);
        ASSERT_EQ(box->rigidbodies.size(), 4u);
        ASSERT_EQ(counter->activityCounter, 4);
        ASSERT_TRUE(h->WaitForLevelReady());
    }
    engine::GameObject* Thing(int i) { return box->rigidbodies[static_cast<size_t>(i)]->gameObject(); }
    void Open() {
        ASSERT_TRUE(h->tap(box->gameObject()));
        ASSERT_TRUE(box->isCliked);
    }
    void WaitInput() { ASSERT_TRUE(h->AdvanceUntil([] { return !GameBase::isInputDisabled; }, 2.0f)); }
    ::ExplosionEffect* box = nullptr;
    ColdWeatherLevel* counter = nullptr;
};

TEST_F(ExplosionEffectTest, OpeningAloneNeverCompletesAndASecondTapDoesNothing) {
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(Thing(i)->activeSelf()) << "hidden in the box";
    Open();
    EXPECT_TRUE(GameBase::isInputDisabled);
    ASSERT_TRUE(h->tap(box->gameObject())) << "the box again, still in reach";
    EXPECT_EQ(h->soundsPlayed("boxPack"), 1);
    // Five seconds outlast both the one-second input hold and the one-second completion delay, so
    // a completion set off by the box itself would have shown by now.
    h->Advance(5.0f);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(counter->_counter, 0);
    EXPECT_FALSE(GameBase::isInputDisabled);
    EXPECT_LT(box->transform()->position().x, -10.0f) << "slid away";
}

TEST_F(ExplosionEffectTest, TheBurstSendsEveryThingUpSpinningOntoThePickedLayer) {
    Open();
    h->Step();
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        auto* body = box->rigidbodies[static_cast<size_t>(i)].get();
        EXPECT_TRUE(Thing(i)->activeSelf());
        EXPECT_GT(body->velocity().y, 1.0f);
        // The spin may go either way, so its size is what is bounded.
        EXPECT_LE(std::abs(body->angularVelocity()), 100.0f);
    }
    h->Advance(0.3f);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Thing(i)->GetComponent<engine::SpriteRenderer>()->sortingLayerName, "Picked");
}

TEST_F(ExplosionEffectTest, EachThingPopsAndCountsOnceAndTheLastCompletesOnce) {
    Open();
    h->Advance(0.5f);
    // Guards the premise of the next tap: if the hold had already ended, the thing would rightly
    // pop.
    ASSERT_TRUE(GameBase::isInputDisabled);
    // A true result from tap() means the press was delivered, not that the level acted on it; the
    // checks below show that it did not.
    ASSERT_TRUE(h->tap(Thing(0))) << "while input is still held";
    h->Advance(0.3f);
    EXPECT_TRUE(Thing(0)->activeSelf());
    EXPECT_EQ(counter->_counter, 0);
    WaitInput();
    h->Advance(1.5f);  // let them land
    float lastPop = -1.0f;
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(h->tap(Thing(i)));
        engine::GameObject* thing = Thing(i);
        ASSERT_TRUE(h->AdvanceUntil([thing] { return !thing->activeSelf(); }, 1.0f)) << "popped";
        // Overwritten on each pass, so after the loop it holds the time of the fourth pop, from
        // which the completion delay is measured.
        lastPop = Now();
        EXPECT_EQ(counter->_counter, i + 1);
        // Skipped for the last thing, whose pop is what starts the completion.
        if (i < 3) EXPECT_EQ(completions, 0);
    }
    ASSERT_TRUE(h->AdvanceUntil([&] { return completions > 0; }, 2.0f));
    EXPECT_NEAR(completedAt - lastPop, 1.0f, 0.05f);
    // Leaves time for a second completion to show itself.
    h->Advance(1.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(counter->_counter, 4);
}

TEST_F(ExplosionEffectTest, TheSameSeedBurstsTheSame) {
    auto run = [this] {
        // Seeded before the load, so random draws made while the level starts are repeated as well
        // as those of the burst.
        engine::Random::InitState(7);
        Load();
        Open();
        h->Advance(2.0f);
        std::vector<engine::Vector3> at;
        for (int i = 0; i < 4; ++i) at.push_back(Thing(i)->transform()->position());
        return at;
    };
    const auto first = run();
    const auto second = run();
    // Compared without a tolerance: the same seed must give the very same positions after two
    // seconds of physics.
    EXPECT_EQ(first, second);
}

TEST_F(ExplosionEffectTest, TheSolutionEmptiesTheBox) {
    EXPECT_TRUE(Solve("ExplosionEffect"));
    EXPECT_EQ(completions, 1);
}

}  // namespace
