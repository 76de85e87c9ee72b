// The sand tray: a press lands 0.3 s after its tap with the thud and starts the cross-fade, and
// taps wait until that fade has ended (1.3 s); the press at the last spot hides the buttons 0.5 s
// after its tap and completes 1 s later, and from that press on input stays off, so no further
// press runs past the last spot and the completion comes once; with too few stages the last spot
// is never reached.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/events/GameBase.h"
#include "levels/tap/SandPress/SpriteFadeController.h"
#include "tests/levels/common/GameplayLevelTest.h"

namespace {

using Velmora::Trickset::GameBase;
using Velmora::Trickset::SandPress::SpriteFadeController;

class SandPressTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play("SandPress");
        tray = h->levelObject()->GetComponent<SpriteFadeController>();
        ASSERT_NE(tray, nullptr);
        ASSERT_TRUE(h->WaitForLevelReady());
        positions = static_cast<int>(tray->stickPos.size());
        ASSERT_GE(positions, 2);
    }
    void TearDown() override {
        GameBase::isInputDisabled = false;
        GameplayLevelTest::TearDown();
    }
    /// Taps the sand once input is back; returns the time of the press frame.
    float Press() {
        EXPECT_TRUE(h->AdvanceUntil([] { return !GameBase::isInputDisabled; }, 3.0f));
        const float pressed = Now() + h->config().frameSeconds;
        EXPECT_TRUE(h->tap(Obj("Tray")));
        return pressed;
    }

    SpriteFadeController* tray = nullptr;
    int positions = 0;
};

TEST_F(SandPressTest, APressLandsAfterItsTapAndTapsWaitForItsFade) {
    const float pressed = Press();
    EXPECT_EQ(tray->posCounter, 1);
    ASSERT_TRUE(h->AdvanceUntil([&] { return h->soundsPlayed("sandbeat") > 0; }, 1.0f));
    EXPECT_NEAR(Now() - pressed, 0.3f, 0.04f);
    EXPECT_EQ(tray->spriteCounter, 1);
    ASSERT_TRUE(h->tap(Obj("Tray")));
    EXPECT_EQ(tray->posCounter, 1) << "a tap during the fade is ignored";
    ASSERT_TRUE(h->AdvanceUntil([] { return !GameBase::isInputDisabled; }, 2.0f));
    EXPECT_NEAR(Now() - pressed, 1.3f, 0.04f);
    EXPECT_EQ(tray->spriteRenderer1->sprite.get(), tray->sandSprites[1].get());
    EXPECT_NEAR(tray->spriteRenderer2->alpha(), 0.0f, 1e-4f);
}

TEST_F(SandPressTest, TheLastSpotCompletesOnceAndInputStaysOff) {
    for (int i = 0; i + 1 < positions; ++i) Press();
    EXPECT_EQ(completions, 0);
    const float last = Press();
    ASSERT_TRUE(h->AdvanceUntil([&] { return uiHiddenAt >= 0; }, 1.0f));
    EXPECT_NEAR(uiHiddenAt - last, 0.5f, 0.04f);
    // The last fade ends 1.3 s after the tap; input must not come back before the completion.
    h->Advance(1.35f - (Now() - last));
    EXPECT_TRUE(GameBase::isInputDisabled);
    ASSERT_TRUE(h->tap(Obj("Tray")));
    EXPECT_EQ(tray->posCounter, positions);
    ASSERT_TRUE(h->AdvanceUntil([&] { return completions > 0; }, 1.0f));
    EXPECT_NEAR(completedAt - last, 1.5f, 0.05f);
    h->Advance(2.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(tray->spriteRenderer1->sprite.get(), tray->sandSprites[static_cast<size_t>(positions)].get());
    EXPECT_EQ(h->soundsPlayed("sandbeat"), positions);
}

TEST_F(SandPressTest, WithTooFewStagesTheLastSpotIsNeverReached) {
    tray->sandSprites.resize(static_cast<size_t>(positions - 1));
    for (int i = 0; i < positions - 1; ++i) Press();
    h->Advance(1.5f);
    ASSERT_TRUE(h->tap(Obj("Tray")));
    h->Advance(2.0f);
    EXPECT_EQ(tray->posCounter, positions - 1);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(GameBase::isInputDisabled);
}

}  // namespace
