// Ball juggling: a landing on top of the kicker bounces the ball up at 5 units/s and counts; a
// touch on its side or on anything else does not. The eighth bounce freezes the ball, grows the
// goal and completes 1 s after the net. A ball dropped into the zone below reloads the level
// once, 0.5 s of real time later, tied to the level; the fresh attempt starts at 0.
#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/platform/Haptics.h"
#include "engine/render/fx/TextMesh.h"
#include "framework/events/GameBase.h"
#include "levels/tap/Futsal/BallBounce.h"
#include "levels/tap/Futsal/FutsalManager.h"
#include "tests/levels/common/GameplayLevelTest.h"

namespace {

using Velmora::Trickset::GameBase;
using namespace Velmora::Trickset::Futsal;

constexpr const char* kLoaded = "Level loaded and instantiated successfully.";

class FutsalTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play("Futsal");
        Bind();
    }
    void TearDown() override {
        engine::Time::SetTimeScale(1.0f);
        GameplayLevelTest::TearDown();
    }
    /// Looks the pieces up again (after a reload).
    void Bind() {
        ASSERT_TRUE(h->WaitForLevelReady());
        manager = h->levelObject()->GetComponent<FutsalManager>();
        ball = h->levelObject()->GetComponentInChildren<BallBounce>();
        kicker = Obj("Kicker");
        ASSERT_TRUE(manager && ball && ball->_rb && kicker);
    }
    /// Puts the ball at `offset` from the kicker's centre, moving at `velocity`.
    void Throw(engine::Vector2 offset, engine::Vector2 velocity) {
        const engine::Vector3 k = kicker->transform()->position();
        ball->_rb->SetPosition(engine::Vector2(k.x, k.y) + offset);
        ball->_rb->SetVelocity(velocity);
    }
    int Logged(const std::string& line) const {
        return h->LogCount(line);
    }
    int MediumPulses() const {
        return h->HapticCount(engine::HapticType::Medium);
    }
    /// Drops the ball onto the kicker's top and steps until it has bounced.
    void Land() {
        const int before = manager->ballCounter;
        Throw({0.0f, 1.3f}, {0.0f, -3.0f});
        ASSERT_TRUE(h->AdvanceUntil([&] { return manager->ballCounter > before; }, 1.0f));
    }

    FutsalManager* manager = nullptr;
    BallBounce* ball = nullptr;
    engine::GameObject* kicker = nullptr;
};

struct ContactCase {
    const char* what;
    engine::Vector2 offset;    // from the kicker's centre, world units
    engine::Vector2 velocity;  // units per second
    bool bounces;
};

// Only a landing on the kicker's top bounces and counts; its side does not, whatever the speed.
TEST_F(FutsalTest, OnlyALandingOnTheKickersTopBouncesAndCounts) {
    const ContactCase cases[] = {
        {"straight down on the top", {0.0f, 1.3f}, {0.0f, -3.0f}, true},
        {"down and across, keeping its sideways speed", {-0.5f, 1.3f}, {1.0f, -3.0f}, true},
        {"into the right side", {2.2f, 0.0f}, {-4.0f, 0.0f}, false},
        {"into the left side, climbing", {-2.2f, -0.2f}, {4.0f, 1.0f}, false},
    };
    for (const ContactCase& c : cases) {
        manager->ballCounter = 0;
        ball->_rb->SetGravityScale(0.0f);
        const int pulses = MediumPulses(), kicks = h->soundsPlayed("ballKick");
        Throw(c.offset, c.velocity);
        h->Advance(0.25f);
        EXPECT_EQ(manager->ballCounter, c.bounces ? 1 : 0) << c.what;
        EXPECT_EQ(MediumPulses() - pulses, c.bounces ? 1 : 0) << c.what;
        EXPECT_EQ(h->soundsPlayed("ballKick") - kicks, c.bounces ? 1 : 0) << c.what;
        if (c.bounces) {
            EXPECT_NEAR(ball->_rb->velocity().y, ball->bounceVelocity, 0.05f) << c.what;
            // The sideways speed the contact leaves it (less the kicker's grip) is kept.
            if (c.velocity.x != 0.0f) EXPECT_GT(ball->_rb->velocity().x * c.velocity.x, 0.0f) << c.what;
            EXPECT_EQ(manager->ScoreText->text, "1") << c.what;
        }
    }
}

// Seven bounces leave the level running; the eighth freezes the ball where it is, grows the goal,
// plays the net and completes 1 s later, once; the zone below no longer restarts anything.
TEST_F(FutsalTest, TheEighthBounceFreezesTheBallAndWinsOnce) {
    for (int i = 0; i < 7; ++i) Land();
    EXPECT_EQ(manager->ScoreText->text, "7");
    EXPECT_FALSE(GameBase::isInputDisabled);
    Land();
    const float won = Now();
    h->Step();
    const engine::Vector3 at = ball->transform()->position();
    EXPECT_EQ(ball->_rb->gravityScale(), 0.0f);
    EXPECT_TRUE(ball->_rb->freezeRotation());
    EXPECT_EQ(manager->ScoreText->text, "8");
    ASSERT_TRUE(h->AdvanceUntil([&] { return completions > 0; }, 2.0f));
    EXPECT_NEAR(completedAt - won, 1.0f + h->config().frameSeconds, 0.05f);
    EXPECT_NEAR(uiHiddenAt - won, h->config().frameSeconds, 0.05f);
    EXPECT_EQ(h->soundsPlayed("balllNet"), 1);
    EXPECT_FLOAT_EQ(manager->bg->transform()->localScale().x, 2.0f);
    EXPECT_LT(glm::distance(ball->transform()->position(), at), 1e-3f) << "the ball hangs where it was";
    manager->Miss();
    h->Advance(1.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Logged(kLoaded), 1) << "no restart after the win";
}

// Missed: input stops, and one reload follows 0.5 s of real time later even with the game
// paused and the zone entered again; the fresh attempt starts at 0 and can be won.
TEST_F(FutsalTest, AMissedBallReloadsOnceAndTheNextAttemptStartsAtZero) {
    Land();
    ASSERT_EQ(manager->ballCounter, 1);
    const engine::Ref<engine::GameObject> failed(h->levelObject());
    manager->Miss();
    EXPECT_TRUE(GameBase::isInputDisabled);
    engine::Time::SetTimeScale(0.0f);
    GameBase::isInputDisabled = false;  // a panel closing meanwhile
    manager->Miss();
    h->Advance(0.3f);
    EXPECT_TRUE(failed) << "not before 0.5 s";
    ASSERT_TRUE(h->AdvanceUntil([&] { return !failed && h->levelObject(); }, 1.0f));
    engine::Time::SetTimeScale(1.0f);
    h->Advance(0.5f);
    EXPECT_EQ(Logged(kLoaded), 2) << "reloaded once";
    Bind();
    EXPECT_EQ(manager->ballCounter, 0);
    EXPECT_EQ(manager->ScoreText->text, "0");
    ASSERT_TRUE(Solve("Futsal"));
    EXPECT_EQ(completions, 1);
}

// Letting the ball fall past the kicker is a miss through the zone below.
TEST_F(FutsalTest, ABallLeftToFallRestartsTheLevel) {
    const engine::Ref<engine::GameObject> failed(h->levelObject());
    ASSERT_TRUE(h->AdvanceUntil([&] { return GameBase::isInputDisabled; }, 4.0f));
    EXPECT_EQ(manager->ballCounter, 0);
    ASSERT_TRUE(h->AdvanceUntil([&] { return !failed && h->levelObject(); }, 1.0f));
}

// The reload belongs to the level: leaving during the wait keeps the player where they went.
TEST_F(FutsalTest, LeavingDuringTheMissWaitReloadsNothing) {
    manager->Miss();
    engine::SceneManager::LoadScene("LevelSelection");
    h->Advance(1.5f);
    EXPECT_EQ(h->activeScene(), "LevelSelection");
    EXPECT_EQ(Logged(kLoaded), 1);
}

// The kicker follows the finger in x only and stops at its limits, which start as the screen's
// edges.
TEST_F(FutsalTest, TheKickerStaysWithinTheVisibleWidth) {
    const engine::Camera* camera = manager->stepCamera();
    ASSERT_NE(camera, nullptr);
    const float half = camera->orthographicSize * camera->aspect();
    EXPECT_NEAR(manager->minX, camera->transform()->position().x - half, 1e-3f);
    EXPECT_NEAR(manager->maxX, camera->transform()->position().x + half, 1e-3f);
    manager->minX = -2.0f;  // narrower than the screen, so the finger can pass them
    manager->maxX = 2.0f;
    ball->_rb->SetGravityScale(0.0f);
    ball->_rb->SetVelocity(engine::Vector2(0.0f));
    const float y = kicker->transform()->position().y;
    ASSERT_TRUE(h->touchDown(0, kicker));
    h->Step();
    EXPECT_TRUE(manager->isDragging);
    for (const float x : {4.0f, -4.0f}) {
        ASSERT_TRUE(h->touchMove(0, engine::Vector3(x, y + 3.0f, 0.0f)));
        h->Step();
        EXPECT_FLOAT_EQ(kicker->transform()->position().x, x > 0 ? manager->maxX : manager->minX);
        EXPECT_FLOAT_EQ(kicker->transform()->position().y, y);
    }
    ASSERT_TRUE(h->touchUp(0));
    h->Step();
    EXPECT_FALSE(manager->isDragging);
}

TEST_F(FutsalTest, TheNoNetworkNoticeHoldsTheKickerAndTheBall) {
    GameBase::isInternetPanel = true;
    const engine::Vector3 at = kicker->transform()->position();
    ASSERT_TRUE(h->touchDown(0, kicker));
    h->Step();
    ASSERT_TRUE(h->touchMove(0, at + engine::Vector3(2.0f, 0.0f, 0.0f)));
    h->Step();
    EXPECT_EQ(kicker->transform()->position(), at);
    ASSERT_TRUE(h->touchUp(0));
    Throw({0.0f, 1.3f}, {0.0f, -3.0f});
    h->Advance(0.3f);
    EXPECT_EQ(manager->ballCounter, 0);
}

}  // namespace
