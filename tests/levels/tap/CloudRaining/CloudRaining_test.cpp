// The rain clouds: a held cloud rains and fades, a cloud needs 2 s of rain however the holds are
// split, and a release keeps what it rained; the water rises with the clouds' mean progress within
// its two levels, the boat bobbing up to three times as fast; the rain loop starts when "RainStart"
// ends (a short fixed wait without a clip) and a release first cancels it; a cloud done while held
// stops raining but its loop plays to the release; the clouds take presses whatever the input gate
// says, but none under the no-network notice and none after the win; a hold across a pause of
// the app loses nothing.
#include <numeric>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Application.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/fx/ParticleSystem.h"
#include "engine/tween/TweenTimeScale.h"
#include "framework/events/GameBase.h"
#include "framework/state/SettingsState.h"
#include "levels/tap/CloudRaining/CloudRainingManager.h"
#include "tests/levels/common/GameplayLevelTest.h"

namespace {

using Velmora::Core::SettingsState;
using Velmora::Trickset::GameBase;
using Velmora::Trickset::CloudRaining::Cloud;
using Velmora::Trickset::CloudRaining::CloudRainingManager;

// Sets up a freshly played level for each test with the sound on, and reads the level's state
// through small helpers. The tests drive the clouds with simulated presses, holds and time steps
// from the harness `h`, then compare cloud progress, water height, bob speed and sound counts. The
// parameterised fixtures below derive from this class, so their cases start from the same state.
class CloudRainingTest : public level_test::GameplayLevelTest {
protected:
    // The order matters: the base fixture must exist before Play, and the component can be looked
    // up only once the level object is there. A failed ASSERT here keeps the test body from
    // running, so the tests use `level` without checking it again.
    void SetUp() override {
        GameplayLevelTest::SetUp();
        SettingsState::SetSoundState(true);
        Play("CloudRaining");
        level = h->levelObject()->GetComponent<CloudRainingManager>();
        ASSERT_NE(level, nullptr);
        // The loops over 0 to 2 and CloudAt rely on exactly three clouds, and the expected water
        // heights divide by three.
        ASSERT_EQ(level->clouds.size(), 3u);
    }
    // Does no bounds check, so i must be 0 to 2. The pointer is borrowed from the level and must
    // not outlive it.
    Cloud* CloudAt(int i) const { return level->clouds[static_cast<size_t>(i)].get(); }
    float WaterY() const { return level->water->transform()->position().y; }
    // Reads the time scale of the bobbing tween rather than the boat's motion: 1 is the slow
    // start, 3 the fastest.
    float BobSpeed() const { return engine::tweens::TimeScaleOf(level->boatFloatTween); }
    // The 3 s limit leaves room above the 2 s a dark cloud needs. A cloud that has already rained
    // in part simply finishes sooner. An ASSERT failing in here leaves this helper but not the
    // calling test.
    void RainOut(Cloud* cloud) {
        ASSERT_TRUE(h->holdUntil(cloud->gameObject(), [cloud] { return cloud->isCompleted; }, 3.0f));
    }

    CloudRainingManager* level = nullptr;
};

TEST_F(CloudRainingTest, TheLevelStartsWithDarkCloudsLowWaterAndASlowBoat) {
    EXPECT_FLOAT_EQ(WaterY(), -11.5f);
    // The range is the distance between the two levels: -11.5 + 3 gives the top at -8.5, which the
    // later tests expect.
    EXPECT_FLOAT_EQ(level->_totalWaterRange, 3.0f);
    EXPECT_FLOAT_EQ(BobSpeed(), 1.0f);
    for (int i = 0; i < 3; ++i) {
        // The fade is measured against this starting alpha, so a cloud that began nearly
        // transparent would make the fade checks meaningless.
        EXPECT_GT(CloudAt(i)->initialAlpha, 0.9f);
        EXPECT_EQ(CloudAt(i)->manager.get(), level);
        EXPECT_FALSE(CloudAt(i)->rainParticle->isPlaying());
    }
}

// One way of splitting the rain. The test replays all holds but the last as written; the last is
// worked out as whatever is missing to 2 s, so the entry just marks that there is one more hold.
struct HoldCase {
    const char* name;
    std::vector<float> holds;  // seconds of each hold of one cloud, 0.3 s apart
};

class CloudRainingHolds : public CloudRainingTest, public ::testing::WithParamInterface<HoldCase> {};

TEST_P(CloudRainingHolds, ACloudNeedsTwoSecondsOfRainHoweverTheHoldsAreSplit) {
    const std::vector<float>& holds = GetParam().holds;
    Cloud* cloud = CloudAt(0);
    float rained = 0;
    // Writing i + 1 < size() avoids the unsigned wrap of size() - 1 on an empty list. With a
    // single hold the loop is skipped and the whole 2 s fall to the part below.
    for (size_t i = 0; i + 1 < holds.size(); ++i) {
        ASSERT_TRUE(h->hold(cloud->gameObject(), holds[i]));
        rained += holds[i];
        h->Advance(0.3f);
        EXPECT_FALSE(cloud->isRaining);
        // In the ThreeHolds case progress is 0.5 after the first second and 0.75 after the next
        // half, leaving the dark cloud at a quarter of its first alpha. The tolerance of 0.03
        // allows 0.06 s of rain either way, for frame rounding.
        EXPECT_NEAR(cloud->currentProgress, rained / 2.0f, 0.03f) << "a release keeps what it rained";
        EXPECT_NEAR(cloud->darkCloud->alpha(), cloud->initialAlpha * (1.0f - rained / 2.0f), 0.03f);
    }
    // Brackets the threshold from both sides. After a first hold of 0.5 s, last is 1.5: a hold of
    // 1.4 s stops at 1.9 s in all, and the 0.15 s that follow reach 2.05 s, just past the limit.
    const float last = 2.0f - rained;
    ASSERT_TRUE(h->hold(cloud->gameObject(), last - 0.1f));
    EXPECT_FALSE(cloud->isCompleted) << "released 0.1 s short";
    ASSERT_TRUE(h->hold(cloud->gameObject(), 0.15f));
    EXPECT_TRUE(cloud->isCompleted);
    EXPECT_FALSE(cloud->rainParticle->isPlaying());
    EXPECT_EQ(completions, 0) << "two clouds are still dark";
}

// The generator turns the case name into part of the test name, so names must be unique and made
// of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Cases, CloudRainingHolds,
                         ::testing::Values(HoldCase{"OneHold", {2.0f}}, HoldCase{"HalfASecondThenTheRest", {0.5f, 1.5f}},
                                           HoldCase{"ThreeHolds", {1.0f, 0.5f, 0.5f}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CloudRainingTest, TheWaterRisesWithTheMeanProgressAndTheBoatQuickens) {
    // One second is half of one cloud, so the mean over three clouds is 0.5 / 3, about 0.167. That
    // lifts the water by 0.5 to -11.0 and brings the bob speed to about 1.33.
    ASSERT_TRUE(h->hold(CloudAt(1)->gameObject(), 1.0f));
    EXPECT_NEAR(WaterY(), -11.5f + 3.0f * (0.5f / 3.0f), 0.05f);
    EXPECT_NEAR(BobSpeed(), 1.0f + 2.0f * (0.5f / 3.0f), 0.03f);
    // Cloud 1 goes on from its half, so it needs just one more second. With all three at 1 the
    // mean is 1, and both values must hit their upper ends exactly.
    for (int i = 0; i < 3; ++i) RainOut(CloudAt(i));
    EXPECT_FLOAT_EQ(WaterY(), -8.5f) << "never above the top";
    EXPECT_FLOAT_EQ(BobSpeed(), 3.0f);
    EXPECT_NEAR(level->water->transform()->position().x, 0.0f, 1e-4f);
}

TEST_F(CloudRainingTest, TheWaterStaysWithinItsLevelsWhateverTheProgress) {
    for (const float progress : {-0.5f, 1.7f}) {
        for (int i = 0; i < 3; ++i) CloudAt(i)->currentProgress = progress;
        level->UpdateWaterLevel();
        EXPECT_FLOAT_EQ(WaterY(), progress < 0 ? -11.5f : -8.5f) << progress;
        EXPECT_FLOAT_EQ(BobSpeed(), progress < 0 ? 1.0f : 3.0f) << progress;
    }
}

// One sound setting with the wait it should lead to.
struct LoopCase {
    const char* name;
    bool soundOn;
    float waitSeconds;  // before the loop starts: the clip's length, or the fixed wait
};

class CloudRainingLoop : public CloudRainingTest, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(CloudRainingLoop, TheRainLoopWaitsForTheStartClipOrAShortFixedTime) {
    const LoopCase& c = GetParam();
    // Overrides the setting made in SetUp. It has to come before the press, because the press
    // starts the wait being measured.
    SettingsState::SetSoundState(c.soundOn);
    Cloud* cloud = CloudAt(0);
    ASSERT_TRUE(h->press(cloud->gameObject()));
    const float pressed = Now();
    ASSERT_TRUE(cloud->_cloudCoroutine.running());
    // The end of the coroutine marks the moment the loop is due. The 1.5 s limit stays under the 2
    // s of a full cloud, so completion cannot interfere.
    ASSERT_TRUE(h->AdvanceUntil([cloud] { return !cloud->_cloudCoroutine.running(); }, 1.5f));
    EXPECT_NEAR(Now() - pressed, c.waitSeconds, 0.05f);
    EXPECT_EQ(h->soundsPlayed("RainMid"), c.soundOn ? 1 : 0);
    ASSERT_TRUE(h->release());
}

INSTANTIATE_TEST_SUITE_P(Cases, CloudRainingLoop,
                         ::testing::Values(LoopCase{"AfterTheClip", true, 0.4f},
                                           LoopCase{"FixedWaitWithTheSoundOff", false, 0.5f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CloudRainingTest, AReleaseBeforeTheStartClipEndsCancelsTheLoop) {
    // 0.1 s is well inside the 0.4 s wait for the start clip. The full second afterwards would let
    // a wait that was still running reach its end and play "RainMid".
    ASSERT_TRUE(h->hold(CloudAt(0)->gameObject(), 0.1f));
    h->Advance(1.0f);
    EXPECT_EQ(h->soundsPlayed("RainStart"), 1);
    EXPECT_EQ(h->soundsPlayed("RainMid"), 0);
    EXPECT_EQ(h->soundsPlayed("RainEnd"), 1);
}

TEST_F(CloudRainingTest, ACloudDoneWhileHeldStopsRainingButItsLoopPlaysToTheRelease) {
    Cloud* cloud = CloudAt(0);
    ASSERT_TRUE(h->press(cloud->gameObject()));
    ASSERT_TRUE(h->AdvanceUntil([cloud] { return cloud->isCompleted; }, 2.5f));
    h->Advance(0.5f);
    EXPECT_FALSE(cloud->rainParticle->isPlaying());
    // isRaining follows the hold, not the visible rain: it stays true after completion, while the
    // particles have already stopped, and turns false on the release.
    EXPECT_TRUE(cloud->isRaining);
    EXPECT_EQ(h->soundsPlayed("RainMid"), 1);
    EXPECT_EQ(h->soundsPlayed("RainEnd"), 0);
    ASSERT_TRUE(h->release());
    EXPECT_EQ(h->soundsPlayed("RainEnd"), 1);
    EXPECT_FALSE(cloud->isRaining);
}

TEST_F(CloudRainingTest, TheCloudsTakePressesWhateverTheGateButNoneAfterTheWin) {
    GameBase::isInputDisabled = true;
    ASSERT_TRUE(h->hold(CloudAt(0)->gameObject(), 0.5f));
    EXPECT_NEAR(CloudAt(0)->currentProgress, 0.25f, 0.03f);
    // Reopened before the clouds are finished, so the closed gate checked after the win can come
    // only from the level itself.
    GameBase::isInputDisabled = false;
    for (int i = 0; i < 3; ++i) RainOut(CloudAt(i));
    const float done = Now();
    EXPECT_TRUE(GameBase::isInputDisabled);
    // Counted from here because the earlier holds have already played the start sound; just a
    // further increase would mean the press was taken.
    const int starts = h->soundsPlayed("RainStart");
    ASSERT_TRUE(h->hold(CloudAt(1)->gameObject(), 0.2f));
    EXPECT_EQ(h->soundsPlayed("RainStart"), starts) << "a done cloud ignores presses";
    ASSERT_TRUE(h->AdvanceUntil([this] { return completions > 0; }, 2.0f));
    // The short hold on the finished cloud lies within these 0.8 s, so it must neither delay the
    // completion nor, as the last check shows, cause a second one.
    EXPECT_NEAR(completedAt - done, 0.8f, 0.05f);
    h->Advance(1.0f);
    EXPECT_EQ(completions, 1);
}

TEST_F(CloudRainingTest, TheNoNetworkNoticeHoldsThePresses) {
    // The flag is set before the press, so the whole hold falls under the notice: no progress and
    // no start sound.
    GameBase::isInternetPanel = true;
    ASSERT_TRUE(h->hold(CloudAt(0)->gameObject(), 0.5f));
    EXPECT_FLOAT_EQ(CloudAt(0)->currentProgress, 0.0f);
    EXPECT_EQ(h->soundsPlayed("RainStart"), 0);
}

TEST_F(CloudRainingTest, APauseOfTheAppMidHoldLosesNothing) {
    Cloud* cloud = CloudAt(2);
    ASSERT_TRUE(h->press(cloud->gameObject()));
    h->Advance(0.5f);
    const float before = cloud->currentProgress;
    engine::Application::NotifyPause(true);
    h->Step();
    engine::Application::NotifyPause(false);
    h->Step();
    EXPECT_GE(cloud->currentProgress, before) << "what it rained is kept";
    EXPECT_TRUE(cloud->isRaining) << "the held cloud rains on";
    // At least 0.5 s has been rained, so at most about 1.5 s remain. A cloud that had started over
    // would need 2 s and miss the 1.6 s limit.
    ASSERT_TRUE(h->AdvanceUntil([cloud] { return cloud->isCompleted; }, 1.6f)) << "2 s of rain in all";
    ASSERT_TRUE(h->release());
    // A count of one shows that the pause did not end the rain and play the end sound on its own.
    EXPECT_EQ(h->soundsPlayed("RainEnd"), 1);
}

// Loads a small level whose water reference resolves to the child "W" while the cloud list is left
// out, so the missing clouds are the fault to be reported.
TEST_F(CloudRainingTest, AnEmptyCloudListIsReportedAtLoad) {
    ASSERT_NE(h->LoadJson(R"({
      "name": "NoClouds",
      "components": [{"type": "Velmora.Trickset.CloudRaining.CloudRainingManager", "water": {"ref": "W"}}],
      "children": [{"name": "W"}]
    })"), nullptr);
    // The report is looked for after one step, which gives the loaded component a frame to run.
    h->Step();
    // Must be an ASSERT, as back() on an empty list is undefined.
    ASSERT_FALSE(h->errors().empty());
    EXPECT_NE(h->errors().back().find("clouds holds 0 clouds"), std::string::npos) << h->errors().back();
}

TEST_F(CloudRainingTest, TheSolutionRainsEveryCloudOut) {
    ASSERT_TRUE(Solve("CloudRaining"));
    EXPECT_EQ(completions, 1);
    // The message after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(h->errors().empty()) << h->errors().front();
}

}  // namespace
