// The apple's worms: a tap catches a worm only while it peeks (before it comes out, and on its
// hole once it hid, the tap misses); a caught worm counts once; the draw takes only free worms,
// so it never loops once they are all caught; the fourth catch completes the level 2 s later,
// once; the apple shakes on a catch, and what shook is back at rest when the level ends; the
// solution wins whatever the draw.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "framework/events/GameBase.h"
#include "levels/tap/AppleWorm/ShakeBehaviour.h"
#include "levels/tap/AppleWorm/WormHandler.h"
#include "levels/tap/AppleWorm/WormManager.h"
#include "tests/levels/common/GameplayLevelTest.h"

namespace {

using Velmora::Trickset::GameBase;
using namespace Velmora::Trickset::AppleWorm;

class AppleWormTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Open(7);
    }
    // Enters the level with the draws of `seed`.
    void Open(int seed) {
        engine::Random::InitState(seed);
        Play("AppleWorm");
        manager = h->levelObject()->GetComponent<WormManager>();
        ASSERT_NE(manager, nullptr);
        ASSERT_TRUE(h->WaitForLevelReady());
    }
    void TearDown() override {
        GameBase::isInputDisabled = false;
        GameplayLevelTest::TearDown();
    }
    // The worm that is out of its hole now (active and free), if any.
    WormHandler* Active() const {
        for (const engine::Ref<WormHandler>& w : manager->handlers)
            if (w && w->gameObject()->activeSelf() && w->wormState == wormState::vacent) return w.get();
        return nullptr;
    }
    float FromOut(const WormHandler* w) const {
        const engine::Vector3 d = w->transform()->localPosition() - w->OutPosition();
        return std::hypot(d.x, d.y);
    }
    // Steps until a worm stands fully out, and returns it.
    WormHandler* NextOut() {
        WormHandler* w = nullptr;
        EXPECT_TRUE(h->AdvanceUntil([&] { return (w = Active()) && FromOut(w) < 0.05f; }, 4.0f));
        return w;
    }

    WormManager* manager = nullptr;
};

TEST_F(AppleWormTest, ATapCatchesAWormOnlyWhileItPeeks) {
    struct Case {
        const char* when;
        float after;  // s after the worm is seen fully out (about 0.2 s into its 0.7 s peek)
        bool catches;
    };
    const Case cases[] = {
        {"fully out", 0.0f, true},
        {"on its way back", 0.32f, true},
        {"back in its hole", 0.6f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.when);
        WormHandler* w = NextOut();
        ASSERT_NE(w, nullptr);
        const engine::Vector3 out = w->transform()->position();
        h->Advance(c.after);
        const int before = manager->wormCounter;
        // Aimed where the worm stood out: a moving worm is not followed.
        ASSERT_TRUE(h->tap(engine::Vector3(out.x, out.y, 0.0f)));
        EXPECT_EQ(manager->wormCounter, before + (c.catches ? 1 : 0));
        EXPECT_EQ(w->wormState == wormState::occupied, c.catches);
        h->Advance(0.6f);
    }
}

TEST_F(AppleWormTest, ACaughtWormCountsOnceAndStaysOutDead) {
    WormHandler* w = NextOut();
    ASSERT_NE(w, nullptr);
    const engine::Vector3 out = w->transform()->position();
    ASSERT_TRUE(h->tap(w->gameObject()));
    ASSERT_TRUE(h->tap(engine::Vector3(out.x, out.y, 0.0f)));
    EXPECT_EQ(manager->wormCounter, 1);
    EXPECT_EQ(h->soundsPlayed("insectcaught"), 1);
    h->Advance(3.5f);
    EXPECT_TRUE(w->gameObject()->activeSelf()) << "a caught worm never hides";
    EXPECT_LT(FromOut(w), 0.01f);
    EXPECT_EQ(w->wormRenderer->sprite, w->deadSprite);
    EXPECT_FALSE(w->attackPart) << "its attack part is gone 3 s after the catch";
}

TEST_F(AppleWormTest, TheDrawTakesOnlyFreeWormsAndStopsWhenNoneIsLeft) {
    h->Advance(1.0f);  // the first peek is over
    for (size_t i = 1; i < manager->handlers.size(); ++i) manager->handlers[i]->wormState = wormState::occupied;
    for (int draw = 0; draw < 20; ++draw) {
        manager->PickOneWorm();
        EXPECT_EQ(manager->pickCounter, 0);
    }
    manager->handlers[0]->wormState = wormState::occupied;
    manager->pickCounter = -1;
    manager->PickOneWorm();  // every worm caught but fewer than four counted: nothing to show
    EXPECT_EQ(manager->pickCounter, -1);
}

TEST_F(AppleWormTest, TheFourthCatchCompletesTwoSecondsLaterOnce) {
    float fourth = -1.0f;
    for (int i = 0; i < WormManager::kCatches; ++i) {
        WormHandler* w = NextOut();
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(h->tap(w->gameObject()));
        ASSERT_EQ(manager->wormCounter, i + 1);
        EXPECT_EQ(completions, 0);
        fourth = Now() - h->config().frameSeconds;
    }
    ASSERT_TRUE(h->AdvanceUntil([&] { return completions > 0; }, 3.0f));
    EXPECT_NEAR(completedAt - fourth, 2.0f, 0.05f);
    EXPECT_NEAR(uiHiddenAt - fourth, 1.0f, 0.05f);
    h->Advance(3.0f);
    EXPECT_EQ(completions, 1);
}

TEST_F(AppleWormTest, ACatchShakesTheAppleAndWhatShookIsAtRestWhenTheLevelEnds) {
    auto* shake = h->levelObject()->GetComponent<ShakeBehaviour>();
    ASSERT_NE(shake, nullptr);
    engine::Transform* stage = shake->shakeObjectTransform.get();
    ASSERT_NE(stage, nullptr);
    WormHandler* w = NextOut();
    ASSERT_NE(w, nullptr);
    const size_t pulses = h->haptics().size();
    ASSERT_TRUE(h->tap(w->gameObject()));
    EXPECT_EQ(h->haptics().size() - pulses, 2u) << "one pulse for the catch, one for the shake";
    EXPECT_GT(stage->localPosition().x * stage->localPosition().x + stage->localPosition().y * stage->localPosition().y,
              1e-8f);
    // An object that outlives the level (as the gameplay camera does) is left at rest.
    engine::GameObject* outside = engine::GameObject::Create("Outside");
    outside->transform()->SetLocalPosition({1.0f, 2.0f, -10.0f});
    shake->shakeObjectTransform = outside->transform();
    shake->initialPosition = outside->transform()->localPosition();
    h->Step();
    EXPECT_NE(outside->transform()->localPosition().x, 1.0f) << "it shakes";
    engine::Destroy(h->levelObject());
    h->Step();
    h->Step();
    const engine::Vector3 after = outside->transform()->localPosition();
    EXPECT_FLOAT_EQ(after.x, 1.0f);
    EXPECT_FLOAT_EQ(after.y, 2.0f);
    EXPECT_FLOAT_EQ(after.z, -10.0f);
    engine::Destroy(outside);
}

TEST_F(AppleWormTest, TheSolutionCatchesFourWormsWhateverTheDraw) {
    for (int seed : {1, 2, 3, 4, 5, 6, 8, 9}) {
        SCOPED_TRACE(seed);
        h.reset();
        h = std::make_unique<harness::GameplayHarness>();
        completions = 0;
        Open(seed);
        EXPECT_TRUE(Solve("AppleWorm"));
        EXPECT_EQ(completions, 1);
    }
}

}  // namespace
