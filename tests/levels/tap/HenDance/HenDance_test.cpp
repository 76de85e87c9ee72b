// The hen-dance level: a kick starts on the release, not the press; releases during a kick only
// log; the front pair kicks first, then the back one; exactly ten kicks fill the bar, and the
// level completes 2.5 s after the tenth kick's release; releases over the interface are ignored.
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "framework/events/GameBase.h"
#include "levels/tap/HenDance/HenDance.h"
#include "tests/levels/common/GameplayLevelTest.h"

namespace {

using Velmora::Trickset::GameBase;
using namespace Velmora::Trickset::HenDance;

class HenDanceTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play("HenDance");
        bar = h->levelObject()->GetComponent<HenManager>();
        rooster = h->levelObject()->GetComponentInChildren<Rooster>();
        ASSERT_NE(bar, nullptr);
        ASSERT_NE(rooster, nullptr);
        ASSERT_TRUE(h->WaitForLevelReady());
    }
    void TearDown() override {
        GameBase::isInputDisabled = false;
        GameplayLevelTest::TearDown();
    }
    void Kick() {
        ASSERT_TRUE(h->tapWhen(rooster->gameObject(), [this] { return rooster->_isKicked; }, 2.0f));
    }
    int Logged(const std::string& text) const {
        return static_cast<int>(
            std::count_if(h->logs().begin(), h->logs().end(), [&](const auto& l) { return l.text == text; }));
    }
    float LegAngle(const std::vector<engine::Ref<engine::Transform>>& pair) const {
        return pair[0]->eulerAngles().z;
    }

    HenManager* bar = nullptr;
    Rooster* rooster = nullptr;
};

TEST_F(HenDanceTest, AKickStartsOnTheReleaseWithTheFrontPairFirst) {
    ASSERT_TRUE(h->press(rooster->gameObject()));
    h->Advance(0.5f);
    EXPECT_TRUE(rooster->_isKicked) << "holding does nothing";
    ASSERT_TRUE(h->release());
    EXPECT_FALSE(rooster->_isKicked);
    h->Advance(0.15f);
    const float front = LegAngle(rooster->frontLegAndWing);
    EXPECT_TRUE(front > 300.0f || front < -1.0f) << front;  // on its way to -45
    ASSERT_TRUE(h->AdvanceUntil([&] { return rooster->_isKicked; }, 1.0f));
    EXPECT_FALSE(rooster->_isFrontTurn) << "the back pair is next";
    EXPECT_NEAR(bar->_currentFillAmount, 0.1f, 1e-6f);
}

TEST_F(HenDanceTest, ReleasesDuringAKickOnlyLog) {
    ASSERT_TRUE(h->tap(rooster->gameObject()));
    ASSERT_TRUE(h->tap(rooster->gameObject()));
    ASSERT_TRUE(h->AdvanceUntil([&] { return rooster->_isKicked; }, 1.0f));
    EXPECT_EQ(Logged("hello kicked Rooster"), 2);
    EXPECT_EQ(h->soundsPlayed("MaleHen2"), 1);
    EXPECT_NEAR(bar->_currentFillAmount, 0.1f, 1e-6f);
}

// Nine kicks leave the bar short; the tenth fills it exactly, and the ending runs its 2.5 s.
TEST_F(HenDanceTest, TenKicksFillTheBarAndTheLevelCompletesAfterTheCrow) {
    for (int i = 0; i < 9; ++i) Kick();
    ASSERT_TRUE(h->AdvanceUntil([&] { return rooster->_isKicked; }, 1.0f));
    EXPECT_LT(bar->_currentFillAmount, 1.0f);
    EXPECT_FALSE(GameBase::isInputDisabled);
    Kick();
    const float released = Now();
    ASSERT_TRUE(h->AdvanceUntil([&] { return GameBase::isInputDisabled; }, 1.0f));
    EXPECT_FLOAT_EQ(bar->_currentFillAmount, 1.0f);
    ASSERT_TRUE(h->AdvanceUntil([&] { return completions > 0; }, 4.0f));
    EXPECT_NEAR(completedAt - released, 0.3f + 0.2f + 1.0f + 1.0f, 0.06f);
    EXPECT_EQ(h->soundsPlayed("Rooster"), 1);
    EXPECT_FALSE(bar->roosterBeeks[0]->activeSelf());
    EXPECT_TRUE(bar->roosterBeeks[1]->activeSelf());
    EXPECT_TRUE(bar->hen->henThumbUpWing->activeSelf());
    EXPECT_TRUE(h->haptics().empty()) << "the level has no haptics";
}

}  // namespace
