// The hand bell: only a tap on the bell body rings it (another collider of its layers, or
// nothing, does nothing); the ring restarts at the end of every 0.2 s swing until the meow at
// 4 s, the slow sway after it is silent; each change of sway starts from the rest angle; the cat
// comes at 1.5 s and the completion about 5 s after the tap.
#include <cmath>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "framework/events/GameBase.h"
#include "levels/tap/BellRing/BallRingHandler.h"
#include "tests/levels/common/GameplayLevelTest.h"

namespace {

using Velmora::Trickset::GameBase;
using Velmora::Trickset::BellRing::BallRingHandler;

class BellRingTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play("BellRing");
        bell = h->levelObject()->GetComponent<BallRingHandler>();
        ASSERT_NE(bell, nullptr);
        ASSERT_TRUE(h->WaitForLevelReady());
        h->Advance(0.8f);
    }
    void TearDown() override {
        GameBase::isInputDisabled = false;
        GameplayLevelTest::TearDown();
    }
    float BellAngle() const {
        float z = bell->bell->transform()->localEulerAngles().z;
        return z > 180.0f ? z - 360.0f : z;
    }

    BallRingHandler* bell = nullptr;
};

TEST_F(BellRingTest, OnlyTheBellBodyRingsIt) {
    ASSERT_TRUE(h->tap(Obj("Stage/HandBell/Handle")));
    ASSERT_TRUE(h->tap(engine::Vector3(-4.0f, -5.0f, 0.0f)));
    h->Advance(1.0f);
    EXPECT_FALSE(GameBase::isInputDisabled);
    EXPECT_EQ(h->soundsPlayed("bellRing"), 0);
    EXPECT_FALSE(bell->Cat->activeSelf());
}

TEST_F(BellRingTest, TheRingRestartsEverySwingUntilTheMeowAndTheLevelCompletes) {
    h->Advance(1.0f);  // the idle sway has the bell well off its rest angle
    ASSERT_GT(std::abs(BellAngle()), 1.0f);
    const float pressed = Now() + h->config().frameSeconds;
    ASSERT_TRUE(h->tap(bell->bell.get()));
    EXPECT_TRUE(GameBase::isInputDisabled);
    EXPECT_NEAR(uiHiddenAt - pressed, 0.0f, 0.02f);
    h->Step();
    EXPECT_LT(std::abs(BellAngle()), 1.5f) << "the fast sway starts from rest";
    ASSERT_TRUE(h->AdvanceUntil([&] { return bell->Cat->activeSelf(); }, 2.0f));
    EXPECT_NEAR(Now() - pressed, 1.5f, 0.05f);
    ASSERT_TRUE(h->AdvanceUntil([&] { return h->soundsPlayed("meow3") > 0; }, 3.0f));
    EXPECT_NEAR(Now() - pressed, 4.0f, 0.05f);
    const int rings = h->soundsPlayed("bellRing");
    EXPECT_GE(rings, 18);
    EXPECT_LE(rings, 20);
    ASSERT_TRUE(h->AdvanceUntil([&] { return completions > 0; }, 2.0f));
    EXPECT_NEAR(completedAt - pressed, 5.0f, 0.06f);
    h->Advance(2.5f);
    EXPECT_EQ(h->soundsPlayed("bellRing"), rings) << "the calm sway is silent";
    EXPECT_EQ(completions, 1);
}

}  // namespace
