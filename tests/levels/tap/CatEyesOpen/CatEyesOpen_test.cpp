// The dark-room cat level: a tap beside the switch plays nothing and leaves the room dark; the
// switch, drawn upside down while off, turns right side up with the light, the cat meows 0.2 s
// later and the completion comes 1.7 s after the tap; without the darkness object it still
// lights up and completes.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/events/GameBase.h"
#include "levels/tap/CatEyesOpen/CatEyesOpenHandler.h"
#include "tests/levels/common/GameplayLevelTest.h"

namespace {

using Velmora::Trickset::GameBase;
using Velmora::Trickset::CatEyesOpen::CatEyesOpenHandler;

class CatEyesOpenTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play("CatEyesOpen");
        handler = h->levelObject()->GetComponent<CatEyesOpenHandler>();
        ASSERT_NE(handler, nullptr);
        ASSERT_TRUE(h->WaitForLevelReady());
    }
    void TearDown() override {
        GameBase::isInputDisabled = false;
        GameplayLevelTest::TearDown();
    }
    bool SwitchFlipped() const { return handler->lightBtn->GetComponent<engine::SpriteRenderer>()->flipY; }

    CatEyesOpenHandler* handler = nullptr;
};

TEST_F(CatEyesOpenTest, ATapBesideTheSwitchLeavesTheRoomDark) {
    ASSERT_TRUE(h->tap("Darkness"));
    h->Advance(2.0f);
    EXPECT_EQ(h->soundsPlayed("swithcClick"), 0);
    EXPECT_TRUE(Obj("Darkness")->activeSelf());
    EXPECT_TRUE(SwitchFlipped());
    EXPECT_FALSE(GameBase::isInputDisabled);
    EXPECT_EQ(completions, 0);
}

TEST_F(CatEyesOpenTest, TheSwitchTurnsTheLightOnAndTheCatMeowsBeforeTheCompletion) {
    ASSERT_TRUE(h->press("Switch"));
    const float tapped = Now();
    h->release();
    EXPECT_TRUE(GameBase::isInputDisabled);
    EXPECT_EQ(h->soundsPlayed("swithcClick"), 1);
    ASSERT_EQ(h->haptics().size(), 1u);
    EXPECT_EQ(h->haptics()[0].type, engine::HapticType::Medium);
    EXPECT_FALSE(SwitchFlipped());
    EXPECT_TRUE(Obj("LightRays")->activeSelf());
    EXPECT_FALSE(Obj("Darkness")->activeSelf());
    EXPECT_GE(uiHiddenAt, 0.0f);
    EXPECT_EQ(h->soundsPlayed("catSound"), 0);
    ASSERT_TRUE(h->AdvanceUntil([&] { return h->soundsPlayed("catSound") > 0; }, 0.5f));
    EXPECT_NEAR(Now() - tapped, 0.2f, 0.03f);
    ASSERT_TRUE(h->AdvanceUntil([&] { return completions > 0; }, 2.0f));
    EXPECT_NEAR(completedAt - tapped, 1.7f, 0.04f);
}

TEST_F(CatEyesOpenTest, WithoutTheDarknessItStillLightsUpAndCompletes) {
    handler->blackBg = nullptr;
    ASSERT_TRUE(h->tap("Switch"));
    EXPECT_TRUE(Obj("LightRays")->activeSelf());
    ASSERT_TRUE(h->AdvanceUntil([&] { return completions > 0; }, 2.0f));
}

}  // namespace
