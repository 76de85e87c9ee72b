// The balloon: input waits 0.15 s at the start; a held press on the boy sways him and grows the
// balloon by a fraction of the remaining way each frame, bursting at 97 % after about 3.4 s; a
// release too early lets the air out in 0.5 s and the next hold goes on from there; a press off
// the layer blows nothing but its release still lets air out; the sway tweens do not pile up; the
// gates neither start nor stop the blowing; a pause of the app loses nothing; the completion comes
// 1 s after the burst frames.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Application.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenSystem.h"
#include "framework/events/GameBase.h"
#include "levels/tap/BalloonBlast/BaloonBlastHandler.h"
#include "tests/levels/common/GameplayLevelTest.h"

namespace {

using Velmora::Trickset::GameBase;
using Velmora::Trickset::BalloonBlast::BaloonBlastHandler;

// Blows up the balloon by pressing the boy and checks its size against the curve 1 - 0.9 *
// exp(-t), where t is the time held in seconds. Size, Head and BodyAngle read the live transforms,
// so the tests see the growth, the deflation and the sway as they are drawn. Hold is a full press
// and release; tests that need something to happen while the finger is down press and release by
// themselves. BalloonPopping tells whether blowing is under way, and isCompleted is set by the
// burst, ahead of the completion event.
class BalloonBlastTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play("BalloonBlast");
        level = h->levelObject()->GetComponent<BaloonBlastHandler>();
        ASSERT_NE(level, nullptr);
    }
    // One axis stands for the size; 0.1 is the empty balloon, and the resting head is 1.25.
    float Size() const { return level->balloon->transform()->localScale().y; }
    float Head() const { return level->headBone->transform()->localScale().x; }
    float BodyAngle() const { return level->bodyBone->transform()->localEulerAngles().z; }
    /// Holds the boy for `seconds` after the press frame, then lets go.
    void Hold(float seconds) {
        ASSERT_TRUE(h->press(Obj("Boy")));
        h->Advance(seconds);
        ASSERT_TRUE(h->release());
    }
    // Counts the active tweens of the whole engine, not just this level's, so only differences
    // between two calls mean anything.
    int Tweens() { return h->engine().GetSystem<engine::TweenSystem>().ActiveCount(); }

    BaloonBlastHandler* level = nullptr;
};

struct HoldCase {
    const char* name;
    float seconds;
    bool bursts;
};

class BalloonBlastHolds : public BalloonBlastTest, public ::testing::WithParamInterface<HoldCase> {};

TEST_P(BalloonBlastHolds, OnlyALongEnoughHoldBurstsTheBalloon) {
    const HoldCase& c = GetParam();
    Hold(c.seconds);
    // Outlasts the 0.5 s in which the air goes out, so the sizes below are final ones.
    h->Advance(0.6f);
    EXPECT_EQ(level->isCompleted, c.bursts);
    if (c.bursts) return;
    EXPECT_NEAR(Size(), 0.1f, 1e-3f) << "the air went out";
    EXPECT_NEAR(Head(), 1.25f, 1e-3f) << "the head puffed up again";
    EXPECT_EQ(h->soundsPlayed("deflate"), 1);
}

// On the growth curve 2 s reaches about 0.88, 3.2 s about 0.963 and 3.6 s about 0.975, so the
// burst size of 0.97 lies between the last two rows.
INSTANTIATE_TEST_SUITE_P(Cases, BalloonBlastHolds,
                         ::testing::Values(HoldCase{"TooShort", 2.0f, false}, HoldCase{"JustShort", 3.2f, false},
                                           HoldCase{"LongEnough", 3.6f, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BalloonBlastTest, AnUnbrokenHoldBurstsAfterAboutThreeAndAHalfSeconds) {
    ASSERT_TRUE(h->press(Obj("Boy")));
    const float pressed = Now();
    h->Advance(1.0f);
    // About 0.67 after 1 s. The tolerance covers the difference between growth in frame steps and
    // the smooth curve.
    EXPECT_NEAR(Size(), 1.0f - 0.9f * std::exp(-1.0f), 0.04f) << "a fraction of the remaining way per second";
    EXPECT_LT(Head(), 1.25f);
    EXPECT_GE(h->soundsPlayed("inflate"), 1);
    ASSERT_TRUE(h->AdvanceUntil([this] { return level->isCompleted; }, 3.0f));
    // 0.97 is reached when 0.9 * exp(-t) falls to 0.03, that is at t = ln 30, about 3.4 s.
    EXPECT_NEAR(Now() - pressed, 3.4f, 0.1f);
    EXPECT_TRUE(GameBase::isInputDisabled);
    EXPECT_FALSE(level->balloon->activeSelf());
    EXPECT_TRUE(level->boyShocked->activeSelf());
    EXPECT_EQ(h->soundsPlayed("bubblepop"), 1);
    const float burst = Now();
    ASSERT_TRUE(h->AdvanceUntil([this] { return completions > 0; }, 3.0f));
    // Four burst frames of 0.05 s and then the 1 s wait: 1.2 s after the burst.
    EXPECT_NEAR(completedAt - burst, 0.05f * 4 + 1.0f, 0.05f);
    EXPECT_FALSE(level->popBalloon->activeSelf()) << "the burst frames played out";
    // The finger was down through the burst and the completion; lifting it now must not complete
    // the level again.
    ASSERT_TRUE(h->release());
    h->Advance(1.0f);
    EXPECT_EQ(completions, 1);
}

TEST_F(BalloonBlastTest, ASecondHoldGoesOnFromTheSizeReached) {
    Hold(1.5f);
    // 1.5 s of blowing gives about 0.8, and three frames let only a little of it out before the
    // new press.
    h->Step(3);
    const float left = Size();
    EXPECT_GT(left, 0.3f) << "pressed again at once, the balloon had not shrunk far";
    ASSERT_TRUE(h->press(Obj("Boy")));
    h->Step(2);
    // Growing past the size left shows that the new press also stopped the deflation; otherwise
    // the two would work against each other.
    EXPECT_GT(Size(), left);
    ASSERT_TRUE(h->release());
}

TEST_F(BalloonBlastTest, APressOffTheLayerBlowsNothingButItsReleaseLetsAirOut) {
    ASSERT_TRUE(h->press(engine::Vector3(4.0f, 5.0f, 0.0f)));
    h->Advance(1.0f);
    EXPECT_FALSE(level->BalloonPopping);
    EXPECT_NEAR(Size(), 0.1f, 1e-4f);
    // The layer is checked on the press alone, so this release still plays the deflate sound with
    // no blowing before it.
    ASSERT_TRUE(h->release());
    EXPECT_EQ(h->soundsPlayed("deflate"), 1);
}

TEST_F(BalloonBlastTest, TheFingerMayLeaveTheBoyWhileItHolds) {
    ASSERT_TRUE(h->touchDown(0, Obj("Boy")));
    h->Step();
    // Moves to the same point that blows nothing when pressed directly, so the blowing goes on
    // only because it began on the boy.
    ASSERT_TRUE(h->touchMove(0, engine::Vector3(4.0f, 5.0f, 0.0f)));
    h->Advance(1.0f);
    EXPECT_TRUE(level->BalloonPopping);
    EXPECT_GT(Size(), 0.6f);
    ASSERT_TRUE(h->touchUp(0));
    h->Step();
    EXPECT_FALSE(level->BalloonPopping);
}

TEST_F(BalloonBlastTest, AReleasePutsTheSwayingBonesBackAndTheSwaysDoNotPileUp) {
    const float rest = BodyAngle();
    Hold(0.3f);
    h->Advance(0.6f);
    EXPECT_NEAR(BodyAngle(), rest, 1e-3f);
    // Counted after a first full hold, so tweens that are made once and kept are already in the
    // figure. One tween left behind per press would make it 5 higher after the loop.
    const int after = Tweens();
    for (int i = 0; i < 5; ++i) {
        Hold(0.3f);
        h->Advance(0.6f);
    }
    EXPECT_EQ(Tweens(), after) << "each press made new sways and kept the old paused ones";
}

TEST_F(BalloonBlastTest, TheGatesNeitherStartNorStopTheBlowing) {
    GameBase::isInternetPanel = true;
    ASSERT_TRUE(h->press(Obj("Boy")));
    h->Step(3);
    EXPECT_FALSE(level->BalloonPopping);
    ASSERT_TRUE(h->release());
    GameBase::isInternetPanel = false;
    // Closed by the notice, the release is ignored too, unlike a release after a press beside the
    // boy.
    EXPECT_EQ(h->soundsPlayed("deflate"), 0);
    ASSERT_TRUE(h->press(Obj("Boy")));
    h->Step(3);
    // The notice comes up in the middle of a hold this time. The release passes while it is shown
    // and is not made up for later, so the blowing is still on after the notice has gone.
    GameBase::isInternetPanel = true;
    ASSERT_TRUE(h->release());
    h->Step(3);
    GameBase::isInternetPanel = false;
    EXPECT_TRUE(level->BalloonPopping) << "the release under the notice was not taken";
}

TEST_F(BalloonBlastTest, InputWaitsAMomentAtTheStart) {
    // Starts the level again to catch its first frames, as the fixture's own start may have used
    // up the wait. The handler is fetched anew because the old pointer belongs to the level that
    // was replaced.
    ASSERT_TRUE(h->PlayLevel("BalloonBlast"));
    level = h->levelObject()->GetComponent<BaloonBlastHandler>();
    h->Step(2);
    EXPECT_TRUE(GameBase::isInputDisabled);
    // 0.2 s is just over the 0.15 s wait.
    h->Advance(0.2f);
    EXPECT_FALSE(GameBase::isInputDisabled);
}

TEST_F(BalloonBlastTest, APauseOfTheAppMidHoldLosesNothing) {
    ASSERT_TRUE(h->press(Obj("Boy")));
    h->Advance(1.0f);
    engine::Application::NotifyPause(true);
    h->Step();
    engine::Application::NotifyPause(false);
    // About 2.4 s of blowing remain after the first second. A balloon put back to 0.1 by the pause
    // would need 3.4 s and miss this 3 s limit.
    ASSERT_TRUE(h->AdvanceUntil([this] { return level->isCompleted; }, 3.0f));
    ASSERT_TRUE(h->release());
}

TEST_F(BalloonBlastTest, TheSolutionBurstsTheBalloon) {
    ASSERT_TRUE(Solve("BalloonBlast"));
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(h->errors().empty()) << h->errors().front();
}

}  // namespace
