// The pencil-box level: the box button counts the box open without any change to the lid, and
// while it counts open no closing compartment completes; closing the box is never the winning
// move by itself; the interface canvas gets its camera back when the level goes.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "framework/events/GameBase.h"
#include "framework/gameplay/UIManager.h"
#include "levels/tap/HelloKitty/HelloKitty.h"
#include "tests/levels/common/GameplayLevelTest.h"

namespace {

using Velmora::Trickset::GameBase;
using namespace Velmora::Trickset::HelloKitty;

class HelloKittyTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play("HelloKitty");
        box = h->levelObject()->GetComponent<HelloKittyManager>();
        ASSERT_NE(box, nullptr);
        ASSERT_TRUE(h->WaitForLevelReady());
        ASSERT_TRUE(h->WaitUntilIdle());
    }
    void Press(const char* button) {
        ASSERT_TRUE(h->tap(std::string("Buttons/") + button + "Button"));
        h->Advance(0.6f);  // past a drawer's slide
    }
    void CloseTheFour() {
        for (const char* b : {"Eraser", "Sharpener", "Pins", "Glue"}) Press(b);
    }
    bool LidLooksOpen() const {
        return box->lidOpenSprite->gameObject()->activeSelf() && !box->lidClosedSprite->gameObject()->activeSelf();
    }

    HelloKittyManager* box = nullptr;
};

TEST_F(HelloKittyTest, EverythingOpensAtTheStartButTheBoxDoesNotCountOpen) {
    EXPECT_TRUE(box->isEraserOpen && box->isSharpenerOpen && box->isPinsOpen && box->isGlueOpen);
    EXPECT_FALSE(box->isBoxOpen);
    EXPECT_TRUE(LidLooksOpen());
    const engine::Vector3 eraser = box->eraserCompartment->position();
    EXPECT_NEAR(eraser.x, box->eraserOpenPos.x, 1e-4f);
    EXPECT_NEAR(eraser.y, box->eraserOpenPos.y, 1e-4f);
}

// The first box press changes nothing visible but counts the box open: closing the four then
// completes nothing; the second press shuts the lid, and that alone completes nothing either.
TEST_F(HelloKittyTest, WhileTheBoxCountsOpenNoCloseCompletes) {
    Press("Box");
    EXPECT_TRUE(box->isBoxOpen);
    EXPECT_TRUE(LidLooksOpen());
    CloseTheFour();
    h->Advance(1.0f);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(GameBase::isInputDisabled);
    Press("Box");
    EXPECT_FALSE(box->isBoxOpen);
    EXPECT_FALSE(LidLooksOpen());
    h->Advance(1.0f);
    EXPECT_EQ(completions, 0);
    // The next compartment that closes wins: the sharpener at once.
    Press("Sharpener");
    EXPECT_TRUE(box->isSharpenerOpen);
    ASSERT_TRUE(h->tap("Buttons/SharpenerButton"));
    const float closed = Now() - h->config().frameSeconds;
    ASSERT_TRUE(h->AdvanceUntil([&] { return completions > 0; }, 1.5f));
    EXPECT_NEAR(completedAt - closed, 0.7f, 0.05f);
    EXPECT_GE(uiHiddenAt, 0.0f);
}

// A drawer counts as closed when its last slide ends: shut, opened and shut again in quick
// presses, the completion comes 0.5 s + 0.7 s after the last press, not after the first.
TEST_F(HelloKittyTest, ADrawerCountsClosedWhenItsLastSlideEnds) {
    for (const char* b : {"Sharpener", "Pins", "Glue"}) Press(b);
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(h->tap("Buttons/EraserButton"));
        h->Advance(0.1f);
    }
    const float last = Now() - 0.1f - h->config().frameSeconds;
    EXPECT_FALSE(box->isEraserOpen);
    ASSERT_TRUE(h->AdvanceUntil([&] { return completions > 0; }, 2.0f));
    EXPECT_NEAR(completedAt - last, 1.2f, 0.05f);
    const engine::Vector3 eraser = box->eraserCompartment->position();
    EXPECT_NEAR(eraser.y, box->eraserClosedPos.y, 1e-4f);
    EXPECT_EQ(h->soundsPlayed("DrawerClick"), 6);
}

TEST_F(HelloKittyTest, TheGatesHoldTheButtons) {
    for (bool* gate : {&GameBase::isInputDisabled, &GameBase::isInternetPanel}) {
        *gate = true;
        ASSERT_TRUE(h->tap("Buttons/SharpenerButton"));
        EXPECT_TRUE(box->isSharpenerOpen);
        *gate = false;
    }
    EXPECT_EQ(h->soundsPlayed("DrawerClick"), 0);
}

// The interface draws through the level camera while the level runs and gets its own camera
// back when the level object goes inactive, as when the level is left.
TEST_F(HelloKittyTest, TheInterfaceCanvasGetsItsCameraBack) {
    auto* canvas = h->uiManager()->gameObject()->GetComponent<engine::Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(box->uICanvas.get(), canvas);
    EXPECT_EQ(canvas->worldCamera.get(), box->hellowKittyCamera.get());
    h->levelObject()->SetActive(false);
    h->Step();
    EXPECT_EQ(canvas->worldCamera.get(), nullptr);
}

}  // namespace
