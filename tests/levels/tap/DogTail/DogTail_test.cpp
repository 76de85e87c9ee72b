// The spinning-dog level: exactly ten taps fill the bar, the tail turning 2.5 degrees a tap from
// 10 to -15; taps count whatever the input gate says but not under the no-network notice; the dog
// stops when the completion comes 0.5 s after the tenth tap.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Image.h"
#include "framework/events/GameBase.h"
#include "levels/tap/DogTail/DogTail.h"
#include "tests/levels/common/GameplayLevelTest.h"

namespace {

using Velmora::Trickset::GameBase;
using namespace Velmora::Trickset::DogTail;

class DogTailTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play("DogTail");
        bar = h->levelObject()->GetComponent<DogTailManager>();
        ASSERT_NE(bar, nullptr);
        ASSERT_TRUE(h->WaitForLevelReady());
    }
    void Tap() {
        ASSERT_TRUE(h->tap(bar->dog->gameObject()));
        h->Step(3);
    }

    DogTailManager* bar = nullptr;
};

TEST_F(DogTailTest, TenTapsFillTheBarAndStopTheDogHalfASecondLater) {
    EXPECT_GE(h->soundsPlayed("DogBreathing"), 1);
    for (int i = 0; i < 9; ++i) Tap();
    EXPECT_FLOAT_EQ(bar->_currentProgress, 90.0f);
    EXPECT_FLOAT_EQ(bar->dog->currentTailRotation, -12.5f);
    EXPECT_FALSE(GameBase::isInputDisabled);
    ASSERT_TRUE(h->tap(bar->dog->gameObject()));
    const float won = Now() - h->config().frameSeconds;
    EXPECT_FLOAT_EQ(bar->dog->currentTailRotation, -15.0f);
    EXPECT_FALSE(bar->dog->dogCollider->enabled());
    EXPECT_GT(bar->dog->rotationSpeed, 0.0f) << "it spins on until the completion";
    ASSERT_TRUE(h->AdvanceUntil([&] { return completions > 0; }, 1.5f));
    EXPECT_NEAR(completedAt - won, 0.5f, 0.05f);
    EXPECT_FLOAT_EQ(bar->dog->rotationSpeed, 0.0f);
    h->Advance(0.6f);
    EXPECT_NEAR(bar->progressBar->fillAmount, 1.0f, 1e-4f);
    EXPECT_EQ(h->soundsPlayed("DogBowBow"), 10);
}

TEST_F(DogTailTest, TapsCountPastTheInputGateButNotUnderTheNoNetworkNotice) {
    GameBase::isInputDisabled = true;
    Tap();
    EXPECT_FLOAT_EQ(bar->_currentProgress, 10.0f);
    GameBase::isInputDisabled = false;
    GameBase::isInternetPanel = true;
    Tap();
    EXPECT_FLOAT_EQ(bar->_currentProgress, 10.0f);
}

}  // namespace
