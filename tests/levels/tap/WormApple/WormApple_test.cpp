// The worm: each accepted tap crawls it one point on at 5 units per second; taps while it moves
// are ignored and keep its idle time; left alone 0.5 s it slides back one point each 0.1 s to the
// start; the last point drops the apple and completes the level 0.8 s later, once, with the
// level's camera off and the canvas's camera given back; the level's camera follows the worm and
// the taps are aimed through it; the gates hold it.
#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "framework/events/GameBase.h"
#include "levels/tap/WormApple/WormFellowCamera.h"
#include "levels/tap/WormApple/WormManager.h"
#include "levels/tap/WormApple/WormMovement.h"
#include "tests/levels/common/GameplayLevelTest.h"
#include "tools/harness/SeenCamera.h"

namespace {

using Velmora::Trickset::GameBase;
using Velmora::Trickset::WormApple::WormManager;
using Velmora::Trickset::WormApple::WormMovement;

class WormAppleTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play("WormApple");
        worm = Obj("Worm")->GetComponent<WormMovement>();
        ASSERT_NE(worm, nullptr);
    }
    /// Taps once the worm stands still, `count` times.
    void Climb(int count) {
        // A tap during a crawl is ignored, so each one waits for the worm to rest. It then follows
        // at once, before 0.5 s of idling could start the slide back, so Climb(4) from the start
        // ends on point 4.
        for (int i = 0; i < count; ++i) ASSERT_TRUE(h->tapWhen(Obj("Worm"), [this] { return !worm->_isMoving; }, 2.0f));
        // The last tap only starts a crawl; callers read the index and the position after it has
        // ended.
        ASSERT_TRUE(h->AdvanceUntil([this] { return !worm->_isMoving; }, 2.0f));
    }
    // Index of the last path point, and so also the number of taps from the start to the apple:
    // with 8 points it is 7.
    int Last() const { return static_cast<int>(worm->pathPoints.size()) - 1; }

    WormMovement* worm = nullptr;
};

TEST_F(WormAppleTest, ATapCrawlsOnePointInTheTimeItsDistanceTakes) {
    // Both ends are taken from the path before the tap, so the distance does not depend on where
    // the worm is when it is read.
    const engine::Vector3 from = worm->pathPoints[0]->position();
    const engine::Vector3 to = worm->pathPoints[1]->position();
    EXPECT_EQ(Pos("Worm"), from);
    ASSERT_TRUE(h->tap(Obj("Worm")));
    const float tapped = Now();
    EXPECT_TRUE(worm->_isMoving);
    EXPECT_EQ(h->soundsPlayed("WormMovement"), 1);
    ASSERT_TRUE(h->AdvanceUntil([this] { return !worm->_isMoving; }, 2.0f));
    // The time follows from the distance: at 5 units per second, points 2 units apart take 0.4 s.
    EXPECT_NEAR(Now() - tapped, glm::distance(from, to) / worm->moveSpeed, 0.05f);
    EXPECT_EQ(worm->_currentWaypointIndex, 1);
    EXPECT_NEAR(glm::distance(Pos("Worm"), to), 0.0f, 1e-4f);
    EXPECT_EQ(worm->wormRenderer->sprite.path(), worm->wormSprites[0].path()) << "at rest again";
}

TEST_F(WormAppleTest, TapsWhileItMovesAreIgnoredAndKeepItsIdleTime) {
    ASSERT_TRUE(h->tap(Obj("Worm")));
    // A few frames put the second tap in the middle of the crawl.
    h->Step(3);
    ASSERT_TRUE(h->tap(Obj("Worm")));
    h->Step(3);
    ASSERT_TRUE(h->AdvanceUntil([this] { return !worm->_isMoving; }, 2.0f));
    // Point 1 and not 2: the second tap was dropped, not kept for when the worm comes to rest.
    EXPECT_EQ(worm->_currentWaypointIndex, 1);
    EXPECT_EQ(h->soundsPlayed("WormMovement"), 1);
}

TEST_F(WormAppleTest, LeftAloneItSlidesBackToTheStartAPointEachTenthOfASecond) {
    Climb(4);
    ASSERT_EQ(worm->_currentWaypointIndex, 4);
    const float stopped = Now();
    ASSERT_TRUE(h->AdvanceUntil([this] { return worm->_currentWaypointIndex == 3; }, 1.0f));
    // 0.5 s of idling and then one step of 0.1 s.
    EXPECT_NEAR(Now() - stopped, 0.5f + 0.1f, 0.05f);
    ASSERT_TRUE(h->AdvanceUntil([this] { return worm->_currentWaypointIndex == 0 && !worm->_isMoving; }, 1.0f));
    // Four points at 0.1 s each after the idle time make 0.9 s from the stop.
    EXPECT_NEAR(Now() - stopped, 0.5f + 0.4f, 0.1f);
    EXPECT_NEAR(glm::distance(Pos("Worm"), worm->pathPoints[0]->position()), 0.0f, 1e-4f);
    // Long enough for another idle period to pass at point 0, where a further step would give
    // index -1.
    h->Advance(0.5f);
    EXPECT_EQ(worm->_currentWaypointIndex, 0) << "never below the start";
}

TEST_F(WormAppleTest, TheLastPointDropsTheAppleAndCompletesOnceWithTheViewGivenBack) {
    engine::Canvas* canvas = Obj("WormApple")->GetComponent<WormManager>()->UiCanvas.get();
    engine::Camera* levelCamera = Obj("LevelCamera")->GetComponent<engine::Camera>();
    // The canvas is optional in the level, so its camera is checked only if there is one: it draws
    // through the level's camera during play and must have let go of it by the completion, when
    // that camera is switched off.
    if (canvas) EXPECT_EQ(canvas->worldCamera.get(), levelCamera);
    Climb(Last());
    ASSERT_TRUE(worm->_isGameOver);
    const float arrived = Now();
    // Input is closed on arrival, not at the completion, so the 0.8 s in between takes no taps.
    EXPECT_TRUE(GameBase::isInputDisabled);
    ASSERT_TRUE(h->AdvanceUntil([this] { return completions > 0; }, 2.0f));
    EXPECT_NEAR(completedAt - arrived, 0.8f, 0.05f);
    EXPECT_FALSE(Obj("LevelCamera")->activeSelf());
    if (canvas) EXPECT_NE(canvas->worldCamera.get(), levelCamera);
    // Another second gives a repeated completion time to show itself.
    h->Advance(1.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_LT(worm->apple->transform()->position().y, -9.0f) << "the apple fell away";
    EXPECT_TRUE(worm->apple->transform()->IsChildOf(Obj("WormApple")->transform())) << "it stays with the level";
}

TEST_F(WormAppleTest, TheLevelsCameraFollowsTheWormAndIsTheOneAimedThrough) {
    Climb(3);
    // One more frame lets the camera catch up with the worm's final position before the two are
    // compared.
    h->Step();
    const engine::Vector3 cam = Obj("LevelCamera")->transform()->position();
    EXPECT_NEAR(cam.x, Pos("Worm").x, 1e-4f);
    // The camera keeps 6 units above the worm: with the worm at y 2 it stands at y 8.
    EXPECT_NEAR(cam.y, Pos("Worm").y + 6.0f, 1e-4f);
    // Taps are turned into screen points through the seen camera, so it has to be the one that
    // moves with the worm.
    EXPECT_EQ(harness::SeenCamera(), Obj("LevelCamera")->GetComponent<engine::Camera>());
    EXPECT_EQ(Obj("LevelCamera")->GetComponent<engine::Camera>()->orthographicSize,
              engine::Camera::main()->orthographicSize);
}

TEST_F(WormAppleTest, TheGatesHoldTheTapsAndTheSlideBack) {
    Climb(2);
    // The gates are taken by address, so one body sets, tests and clears each of the two static
    // flags in turn.
    for (bool* gate : {&GameBase::isInputDisabled, &GameBase::isInternetPanel}) {
        *gate = true;
        ASSERT_TRUE(h->tap(Obj("Worm")));
        // Ungated, 1 s would be enough to idle for 0.5 s and slide both points back to the start,
        // so an index still at 2 proves that the slide is held as well as the tap.
        h->Advance(1.0f);
        *gate = false;
        EXPECT_EQ(worm->_currentWaypointIndex, 2);
        EXPECT_FALSE(worm->_isMoving);
        ASSERT_TRUE(h->tap(Obj("Worm")));
        ASSERT_TRUE(h->AdvanceUntil([this] { return !worm->_isMoving; }, 2.0f));
        EXPECT_EQ(worm->_currentWaypointIndex, 3) << "the gate lifted, a tap counts again";
        // The slide from 3 back to 2 restores the starting index for the next gate, which then
        // closes at once, before the following step of the slide.
        ASSERT_TRUE(h->AdvanceUntil([this] { return worm->_currentWaypointIndex == 2 && !worm->_isMoving; }, 1.0f));
    }
}

TEST_F(WormAppleTest, APauseOfTheAppLosesNothing) {
    ASSERT_TRUE(h->tap(Obj("Worm")));
    // The pause has to fall inside the crawl; the worm must then finish it and stand on point 1.
    h->Step(5);
    engine::Application::NotifyPause(true);
    h->Step();
    engine::Application::NotifyPause(false);
    ASSERT_TRUE(h->AdvanceUntil([this] { return !worm->_isMoving; }, 2.0f));
    EXPECT_EQ(worm->_currentWaypointIndex, 1);
}

TEST_F(WormAppleTest, TheSolutionClimbsToTheApple) {
    ASSERT_TRUE(Solve("WormApple"));
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(h->errors().empty()) << h->errors().front();
}

}  // namespace
