// The fork in the socket: a press off the arm does nothing, the arm turns with the finger only
// between -22 and 78 degrees, the creak repeats at most every 0.22 s, a tip within 0.35 of the
// socket's centre already touches it; the shock shows and sounds once, the arm swings back and
// the completion follows on the sequence's timing, missing pictures or not; with the sound
// switch off the level's own source plays nothing.
#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "framework/events/GameBase.h"
#include "framework/state/SettingsState.h"
#include "levels/rotate/CurrentFork/CurrentForkLevelController.h"
#include "tests/levels/common/GameplayLevelTest.h"

namespace {

using Velmora::Core::SettingsState;
using Velmora::Trickset::GameBase;
using Velmora::Trickset::CurrentFork::CurrentForkLevelController;

class CurrentForkTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play("CurrentFork");
        ASSERT_TRUE(h->WaitForLevelReady());
        level = h->levelObject()->GetComponent<CurrentForkLevelController>();
        ASSERT_NE(level, nullptr);
        pivot = level->armPivot->position();
    }
    void TearDown() override {
        GameBase::isInputDisabled = false;
        SettingsState::SetSoundState(true);
        GameplayLevelTest::TearDown();
    }
    engine::Vector3 Around(float degrees, float radius = 1.8f) const {
        const float a = degrees * engine::math::Deg2Rad;
        return pivot + engine::Vector3(std::cos(a), std::sin(a), 0.0f) * radius;
    }
    /// Finger 0 down on the arm, round the shoulder to `to` degrees in `frames` frames, held there;
    /// it stops where the fork first meets the socket.
    void SwingTo(float to, int frames = 20) {
        const float from = level->ArmAngle();
        ASSERT_TRUE(h->touchDown(0, Around(from)));
        h->Step();
        for (int i = 1; i <= frames && contactAt < 0.0f; ++i) {
            ASSERT_TRUE(h->touchMove(0, Around(from + (to - from) * static_cast<float>(i) / static_cast<float>(frames))));
            h->Step();
            if (level->isComplete && contactAt < 0.0f) contactAt = Now();
        }
    }
    void Lift() {
        ASSERT_TRUE(h->touchUp(0));
        h->Step();
    }
    /// Puts the socket's centre where the fork's tip is at `angle`, `beyond` further out along the arm.
    void SocketAtTip(float angle, float beyond) {
        const float reach = glm::distance(pivot, level->forkTip->position());
        const engine::Vector3 at = Around(angle, reach + beyond);
        Obj("Socket")->transform()->SetPosition(at);
    }
    /// Seconds from the contact to the completion as the sequence times it.
    float SequenceSeconds() const {
        return level->snapDuration + level->shockDuration + level->handResetDuration + level->completeDelay;
    }

    CurrentForkLevelController* level = nullptr;
    engine::Vector3 pivot{0.0f};
    /// When the fork first touched the socket during a swing (-1: not yet), seconds.
    float contactAt = -1.0f;
};

struct SwingCase {
    const char* name;
    float to;   // where the finger goes round the shoulder, degrees
    float arm;  // the arm's angle while held, degrees
};

class ForkSwing : public CurrentForkTest, public ::testing::WithParamInterface<SwingCase> {};

// The socket far away: the arm follows the finger, held within -22..78, and stays where let go.
TEST_P(ForkSwing, TheArmFollowsTheFingerWithinItsRange) {
    const SwingCase& c = GetParam();
    Obj("Socket")->transform()->SetPosition(engine::Vector3(40.0f, 40.0f, 0.0f));
    SwingTo(c.to);
    EXPECT_NEAR(level->ArmAngle(), c.arm, 0.5f);
    Lift();
    h->Advance(0.5f);
    EXPECT_NEAR(level->ArmAngle(), c.arm, 0.5f);
    EXPECT_FALSE(level->isComplete);
}

INSTANTIATE_TEST_SUITE_P(Table, ForkSwing,
                         ::testing::Values(SwingCase{"Up", 70.0f, 70.0f}, SwingCase{"PastTheTop", 120.0f, 78.0f},
                                           SwingCase{"Down", 0.0f, 0.0f}, SwingCase{"PastTheBottom", -70.0f, -22.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CurrentForkTest, APressOffTheArmDoesNothingNotEvenTheCreak) {
    const float before = level->ArmAngle();
    ASSERT_TRUE(h->touchDown(0, engine::Vector3(-3.5f, 4.0f, 0.0f)));
    h->Step();
    ASSERT_TRUE(h->touchMove(0, Around(0.0f)));
    h->Step();
    EXPECT_FALSE(level->isDragging);
    EXPECT_EQ(h->soundsPlayed("CurrentForkCreak"), 0);
    Lift();
    EXPECT_FLOAT_EQ(level->ArmAngle(), before);
}

TEST_F(CurrentForkTest, AQuickSwingCreaksAtMostEvery022Seconds) {
    Obj("Socket")->transform()->SetPosition(engine::Vector3(40.0f, 40.0f, 0.0f));
    constexpr int kFrames = 30;  // half a second each way
    SwingTo(70.0f, kFrames);
    Lift();
    SwingTo(0.0f, kFrames);
    Lift();
    const float seconds = static_cast<float>(kFrames) * h->config().frameSeconds;
    // Each grab creaks, then each swing at its start and once per interval after.
    const int most = 2 + 2 * (1 + static_cast<int>(seconds / level->dragClipInterval));
    EXPECT_LE(h->soundsPlayed("CurrentForkCreak"), most);
    EXPECT_GE(h->soundsPlayed("CurrentForkCreak"), 4);
}

struct NearCase {
    const char* name;
    float beyond;  // the socket's centre past the tip, world units
    bool contact;
};

class ForkNearSocket : public CurrentForkTest, public ::testing::WithParamInterface<NearCase> {};

TEST_P(ForkNearSocket, ATipWithinTheContactDistanceTouchesTheSocket) {
    const NearCase& c = GetParam();
    SocketAtTip(20.0f, c.beyond);
    SwingTo(20.0f);
    EXPECT_EQ(level->isComplete, c.contact);
    Lift();
}

INSTANTIATE_TEST_SUITE_P(Table, ForkNearSocket,
                         ::testing::Values(NearCase{"Inside", 0.0f, true}, NearCase{"JustShort", 0.32f, true},
                                           NearCase{"TooFar", 0.4f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CurrentForkTest, TheShockShowsOnceTheArmSwingsBackAndTheLevelCompletesOnTheSequencesTiming) {
    const engine::Vector3 bearAt = Obj("Bear")->transform()->position();
    const float rest = level->ArmAngle();
    SwingTo(level->minArmAngle, 60);
    ASSERT_GE(contactAt, 0.0f);
    EXPECT_TRUE(GameBase::isInputDisabled);
    h->Advance(level->snapDuration + 0.1f);
    EXPECT_NEAR(level->ArmAngle(), level->contactSnapAngle, 0.5f);
    EXPECT_TRUE(Obj("Bear/ShockedHead")->activeSelf());
    EXPECT_FALSE(Obj("Bear/CalmHead")->activeSelf());
    EXPECT_TRUE(Obj("Current")->activeSelf());
    EXPECT_TRUE(Obj("Spark")->activeSelf());
    EXPECT_EQ(h->soundsPlayed("CurrentForkSocket"), 1);
    EXPECT_EQ(h->soundsPlayed("CurrentForkZap"), 1);
    Lift();
    h->Advance(SequenceSeconds() + 0.3f);
    EXPECT_TRUE(Obj("Bear/CalmHead")->activeSelf());
    EXPECT_FALSE(Obj("Bear/ShockedHead")->activeSelf());
    EXPECT_FALSE(Obj("Current")->activeSelf());
    EXPECT_FALSE(Obj("Spark")->activeSelf());
    EXPECT_NEAR(level->ArmAngle(), rest, 0.5f);
    EXPECT_LT(glm::distance(Obj("Bear")->transform()->position(), bearAt), 1e-4f);
    EXPECT_EQ(h->soundsPlayed("CurrentForkDone"), 1);
    EXPECT_EQ(completions, 1);
    EXPECT_NEAR(completedAt - contactAt, SequenceSeconds(), 3.0f * h->config().frameSeconds);
}

TEST_F(CurrentForkTest, WithoutItsPicturesAndRootsTheShockKeepsItsTiming) {
    level->calmBearRenderer = {};
    level->electricBearRenderer = {};
    level->currentRenderer = {};
    level->sparkRenderer = {};
    level->socketRoot = {};
    level->shockRoot = {};
    level->socketClip = {};
    SocketAtTip(30.0f, 0.0f);
    SwingTo(30.0f);
    ASSERT_GE(contactAt, 0.0f);
    Lift();
    h->Advance(SequenceSeconds() + 0.3f);
    EXPECT_EQ(completions, 1);
    EXPECT_NEAR(completedAt - contactAt, SequenceSeconds(), 3.0f * h->config().frameSeconds);
}

TEST_F(CurrentForkTest, WithTheSoundSwitchOffTheLevelsOwnSourcePlaysNothing) {
    SettingsState::SetSoundState(false);
    SocketAtTip(30.0f, 0.0f);
    SwingTo(30.0f);
    Lift();
    h->Advance(SequenceSeconds() + 0.3f);
    EXPECT_EQ(completions, 1);
    for (const char* clip : {"CurrentForkCreak", "CurrentForkSocket", "CurrentForkZap", "CurrentForkDone"})
        EXPECT_EQ(h->soundsPlayed(clip), 0) << clip;
}

}  // namespace
