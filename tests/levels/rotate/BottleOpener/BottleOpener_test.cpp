// The bottle cap: a sideways swipe of over 50 pixels (less than 100 up or down) turns the cap one
// step, right up the thread and left down it, one step a press; the 17th step from the bottom
// reaches the top, the cap pops off with the bubbles and the level completes 2.5 s later. The
// thread's texture follows each step, a left swipe at the bottom is silent, and swipes after the
// pop do nothing.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/MainTextureOffset.h"
#include "framework/events/GameBase.h"
#include "levels/common/StepCamera.h"
#include "levels/rotate/BottleOpener/BottleOpeningManager.h"
#include "levels/rotate/BottleOpener/Cap.h"
#include "tests/levels/common/GameplayLevelTest.h"

namespace {

using Velmora::Trickset::GameBase;
using Velmora::Trickset::BottleOpener::BottleOpeningManager;
using Velmora::Trickset::BottleOpener::Cap;

class BottleOpenerTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play("BottleOpener");
        ASSERT_TRUE(h->WaitForLevelReady());
        manager = h->levelObject()->GetComponent<BottleOpeningManager>();
        ASSERT_NE(manager, nullptr);
        cap = manager->cap.get();
        ASSERT_NE(cap, nullptr);
        camera = Velmora::Trickset::Common::StepCamera(Velmora::Trickset::Common::CameraFallback::MainCamera);
        ASSERT_NE(camera, nullptr);
    }
    /// The world point `pixels` away on the screen from the cap's middle.
    engine::Vector3 AtPixels(engine::Vector2 pixels) const {
        const engine::Vector3 middle = cap->transform()->position();
        const engine::Vector3 screen = camera->WorldToScreenPoint(middle);
        engine::Vector3 world = camera->ScreenToWorldPoint(screen + engine::Vector3(pixels, 0.0f));
        world.z = middle.z;
        return world;
    }
    /// One press: down on the cap, through each pixel offset in turn (one frame each), up.
    void Swipe(std::initializer_list<engine::Vector2> path) {
        const engine::Vector3 start = AtPixels(engine::Vector2(0.0f));
        ASSERT_TRUE(h->touchDown(0, start));
        h->Step();
        for (engine::Vector2 p : path) {
            ASSERT_TRUE(h->touchMove(0, AtPixels(p)));
            h->Step();
        }
        ASSERT_TRUE(h->touchUp(0));
        h->Step();
        h->Advance(cap->moveDuration + 0.05f);
    }
    void Right() { Swipe({{30.0f, 0.0f}, {60.0f, 0.0f}}); }
    void Left() { Swipe({{-30.0f, 0.0f}, {-60.0f, 0.0f}}); }
    float Y() const { return cap->transform()->localPosition().y; }

    BottleOpeningManager* manager = nullptr;
    Cap* cap = nullptr;
    engine::Camera* camera = nullptr;
};

TEST_F(BottleOpenerTest, SixteenStepsGiveFourPointEightAndTheSeventeenthPopsTheCapAndCompletes) {
    for (int i = 1; i <= 16; ++i) {
        Right();
        ASSERT_NEAR(Y(), 0.3f * static_cast<float>(i), 1e-4f) << i;
        EXPECT_NEAR(engine::MainTextureOffset(cap->targetMaterial.get()).x, -Y(), 1e-4f) << i;
    }
    EXPECT_FALSE(cap->hasPopped);
    EXPECT_EQ(h->soundsPlayed("BottleOpen"), 16);
    EXPECT_FALSE(h->Find("BubbleBurst")->activeSelf());
    Right();
    EXPECT_TRUE(cap->hasPopped);
    const float poppedAt = Now() - cap->moveDuration - 0.05f - h->config().frameSeconds;
    EXPECT_TRUE(h->Find("BubbleBurst")->activeSelf());
    EXPECT_EQ(h->soundsPlayed("BottleOpenerSplash"), 1);
    EXPECT_TRUE(GameBase::isInputDisabled);
    h->Advance(3.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_NEAR(completedAt - poppedAt, 2.5f, 3.0f * h->config().frameSeconds);
    // Off the top of the thread, 20.8 below it and 2 to the side, upright after two full turns.
    EXPECT_NEAR(Y(), cap->maxY - 20.8f, 1e-3f);
    EXPECT_NEAR(cap->transform()->localPosition().x, -2.0f, 1e-3f);
    EXPECT_NEAR(cap->transform()->localScale().x, 1.0f, 1e-3f);
}

TEST_F(BottleOpenerTest, ALeftSwipeTurnsItBackDownAndAtTheBottomIsSilent) {
    Left();
    EXPECT_FLOAT_EQ(Y(), 0.0f);
    EXPECT_EQ(h->soundsPlayed("BottleOpen"), 0);
    Right();
    Right();
    Left();
    EXPECT_NEAR(Y(), 0.3f, 1e-4f);
    EXPECT_NEAR(engine::MainTextureOffset(cap->targetMaterial.get()).x, -0.3f, 1e-4f);
    EXPECT_EQ(h->soundsPlayed("BottleOpen"), 3);
}

struct SwipeCase {
    const char* name;
    std::vector<engine::Vector2> path;  // pixels from the press, one frame each
    int steps;                          // steps up the thread it makes
};

class BottleSwipe : public BottleOpenerTest, public ::testing::WithParamInterface<SwipeCase> {};

TEST_P(BottleSwipe, OnlyAMostlySidewaysTravelOfOverFiftyPixelsMakesAStepAndOnlyOne) {
    const SwipeCase& c = GetParam();
    const engine::Vector3 start = AtPixels(engine::Vector2(0.0f));
    ASSERT_TRUE(h->touchDown(0, start));
    h->Step();
    for (engine::Vector2 p : c.path) {
        ASSERT_TRUE(h->touchMove(0, AtPixels(p)));
        h->Step();
    }
    ASSERT_TRUE(h->touchUp(0));
    h->Advance(cap->moveDuration + 0.1f);
    EXPECT_NEAR(Y(), 0.3f * static_cast<float>(c.steps), 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    Table, BottleSwipe,
    ::testing::Values(SwipeCase{"ShortOfFifty", {{25.0f, 0.0f}, {48.0f, 0.0f}}, 0},
                      SwipeCase{"JustOverFifty", {{25.0f, 0.0f}, {54.0f, 0.0f}}, 1},
                      SwipeCase{"Slanted", {{40.0f, 60.0f}, {70.0f, 110.0f}}, 0},
                      SwipeCase{"SlantedThenStraightened", {{40.0f, 60.0f}, {70.0f, 110.0f}, {70.0f, 40.0f}}, 1},
                      SwipeCase{"OneLongSwipeIsOneStep", {{60.0f, 0.0f}, {200.0f, 0.0f}, {400.0f, 0.0f}}, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BottleOpenerTest, SwipesAfterThePopAreIgnored) {
    for (int i = 0; i < 17; ++i) Right();
    ASSERT_TRUE(cap->hasPopped);
    GameBase::isInputDisabled = false;  // even with the gate open the cap is off
    h->Advance(1.5f);
    const engine::Vector3 rest = cap->transform()->localPosition();
    cap->MoveUp();
    cap->MoveDown();
    h->Advance(0.3f);
    EXPECT_EQ(cap->transform()->localPosition(), rest);
    EXPECT_EQ(h->soundsPlayed("BottleOpen"), 17);
}

TEST_F(BottleOpenerTest, NothingTurnsUnderTheNoNetworkNotice) {
    GameBase::isInternetPanel = true;
    Right();
    EXPECT_FLOAT_EQ(Y(), 0.0f);
}

TEST_F(BottleOpenerTest, TheSolutionPopsTheCapAndCompletesWithoutErrors) {
    EXPECT_TRUE(Solve("BottleOpener"));
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(h->errors().empty());
}

}  // namespace
