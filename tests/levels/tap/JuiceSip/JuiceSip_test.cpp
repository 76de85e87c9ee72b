// The juice-sip level: the straw fills in about 0.26 s before the glass empties; short presses add
// up; a press that starts off the glass drinks once the held finger passes over it; the straw
// drains on release; the completion comes 0.5 s after the glass reaches its last drop.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "framework/events/GameBase.h"
#include "levels/tap/JuiceSip/JuiceSipManager.h"
#include "tests/levels/common/GameplayLevelTest.h"

namespace {

using Velmora::Trickset::GameBase;
using Velmora::Trickset::JuiceSip::JuiceSipManager;

class JuiceSipTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play("JuiceSip");
        glass = h->levelObject()->GetComponentInChildren<JuiceSipManager>();
        ASSERT_NE(glass, nullptr);
        ASSERT_TRUE(h->WaitForLevelReady());
        ASSERT_FLOAT_EQ(Glass(), 1.0f);
    }
    void TearDown() override {
        GameBase::isInputDisabled = false;
        GameplayLevelTest::TearDown();
    }
    engine::Vector3 At() const { return glass->transform()->position(); }
    float Glass() const { return glass->juiceInGlass->fillAmount; }
    float Straw() const { return glass->StrawSip->fillAmount; }

    JuiceSipManager* glass = nullptr;
};

TEST_F(JuiceSipTest, TheStrawFillsFirstThenTheGlassEmpties) {
    ASSERT_TRUE(h->press(At()));
    h->Advance(0.2f);
    EXPECT_FLOAT_EQ(Glass(), 1.0f) << "the straw is not yet nearly full";
    h->Advance(0.2f);
    EXPECT_LT(Glass(), 1.0f);
    EXPECT_GE(h->soundsPlayed("sip"), 1);
    ASSERT_TRUE(h->release());
    const float drunk = Glass();
    h->Advance(0.4f);
    EXPECT_FLOAT_EQ(Straw(), 0.0f) << "the straw drains on release";
    EXPECT_FLOAT_EQ(Glass(), drunk) << "what was drunk stays drunk";
}

// Full to empty in 3.8 s of glass time, spread over presses, each refilling the straw first.
TEST_F(JuiceSipTest, ShortPressesAddUpAndTheLastDropCompletesHalfASecondLater) {
    int presses = 0;
    while (!GameBase::isInputDisabled && presses < 20) {
        ASSERT_TRUE(h->hold(At(), 0.6f));
        ++presses;
        h->Advance(0.3f);
    }
    EXPECT_GE(presses, 10);  // 0.6 s a press, less the straw's 0.26 s, against 3.8 s of drinking
    ASSERT_TRUE(GameBase::isInputDisabled);
    ASSERT_TRUE(h->AdvanceUntil([&] { return completions > 0; }, 2.0f));
    EXPECT_FLOAT_EQ(Glass(), 0.0f);
    EXPECT_EQ(glass->StrawSip->fillOrigin, 1) << "the straw empties from its far end";
}

TEST_F(JuiceSipTest, APressOffTheGlassDrinksOnlyOnceTheFingerPassesOverIt) {
    ASSERT_TRUE(h->press(engine::Vector3(-4.0f, 5.5f, 0.0f)));
    h->Advance(0.5f);
    EXPECT_FLOAT_EQ(Straw(), 0.0f);
    ASSERT_TRUE(h->release());
    ASSERT_TRUE(h->drag(engine::Vector3(-4.0f, 5.5f, 0.0f), At(), 0.1f));
    EXPECT_GT(Straw(), 0.0f);
}

TEST_F(JuiceSipTest, TheNoNetworkNoticeHoldsTheStraw) {
    GameBase::isInternetPanel = true;
    ASSERT_TRUE(h->hold(At(), 0.5f));
    GameBase::isInternetPanel = false;
    EXPECT_FLOAT_EQ(Straw(), 0.0f);
    EXPECT_FLOAT_EQ(Glass(), 1.0f);
}

}  // namespace
