// The graduation cap: a tap stops the sliding arrow and the zone under it judges the stop once; a
// stop on red shakes the view for 2 s with a buzz and the miss sound and lets the arrow slide on
// 1 s later; a stop on green puts the cap on, tosses it and completes the level about 4.55 s after
// the tap, once. The zones cover the whole travel, and a stop is judged however long the arrow has
// stood still; the no-network notice and a pause of the app hold nothing wrong.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Application.h"
#include "engine/platform/Haptics.h"
#include "framework/events/GameBase.h"
#include "levels/tap/GraduatedKid/HatApplyHandler.h"
#include "levels/tap/GraduatedKid/ShakeBehaviour.h"
#include "tests/levels/common/GameplayLevelTest.h"
#include "tools/harness/TapInRegion.h"

namespace {

using Velmora::Trickset::GameBase;
using Velmora::Trickset::GraduatedKid::HatApplyHandler;

constexpr float kLeg = 0.75f;  // seconds of one slide across

class GraduatedKidTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play("GraduatedKid");
        level = h->levelObject()->GetComponent<HatApplyHandler>();
        ASSERT_NE(level, nullptr);
        ASSERT_TRUE(level->arrowObj && level->shakeBehaviour && level->kidHat);
    }
    float ArrowX() const { return level->arrowObj->transform()->position().x; }
    /// Taps the arrow once it runs inside world x from..to.
    bool TapBetween(float from, float to) {
        engine::GameObject* arrow = level->arrowObj.get();
        const engine::Rect band{from, -6.0f, to - from, 4.0f};
        return harness::TapInRegion(*h, arrow, {harness::PositionOf(arrow), band, 1}, 3.0f);
    }
    /// Waits for the stop to be judged.
    bool Judged() {
        return h->AdvanceUntil([this] { return !level->issetYValue && GameBase::isInputDisabled; }, 0.2f);
    }
    int Judgements() const { return h->soundsPlayed("missClick") + h->soundsPlayed("correctClick"); }

    HatApplyHandler* level = nullptr;
};

// ---- when the tap comes ----

struct TimingCase {
    const char* name;
    float from, to;  // world x of the arrow at the tap
    bool wins;
};

class GraduatedKidTiming : public GraduatedKidTest, public ::testing::WithParamInterface<TimingCase> {};

TEST_P(GraduatedKidTiming, OnlyAStopOnGreenWins) {
    const TimingCase& c = GetParam();
    ASSERT_TRUE(TapBetween(c.from, c.to));
    const float tapped = Now();
    ASSERT_TRUE(Judged());
    h->Advance(0.1f);  // the verdict sounds a frame after the judgement
    EXPECT_EQ(h->soundsPlayed("correctClick"), c.wins ? 1 : 0);
    EXPECT_EQ(h->soundsPlayed("missClick"), c.wins ? 0 : 1);
    const bool completed = h->AdvanceUntil([this] { return completions > 0; }, 5.0f);
    EXPECT_EQ(completed, c.wins);
    if (c.wins) EXPECT_NEAR(completedAt - tapped, 4.55f, 0.08f);
}

INSTANTIATE_TEST_SUITE_P(Cases, GraduatedKidTiming,
                         ::testing::Values(TimingCase{"TooEarly", -3.5f, -1.5f, false},
                                           TimingCase{"TooLate", 1.5f, 3.5f, false},
                                           TimingCase{"InTheWindow", -0.5f, 0.5f, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- the zones cover the travel ----

struct StopCase {
    const char* name;
    float seconds;  // into the slide (0 at its start, kLeg at 4.5)
    float standStill;  // seconds the arrow stands before the tap
};

class GraduatedKidStops : public GraduatedKidTest, public ::testing::WithParamInterface<StopCase> {};

TEST_P(GraduatedKidStops, EveryStopOfTheTravelIsJudgedOnce) {
    level->arrowTween.Goto(GetParam().seconds);  // paused there
    h->Advance(GetParam().standStill);
    ASSERT_TRUE(h->tap(level->arrowObj.get()));
    ASSERT_TRUE(Judged()) << "arrow at x " << ArrowX();
    h->Advance(0.5f);
    EXPECT_EQ(Judgements(), 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, GraduatedKidStops,
                         ::testing::Values(StopCase{"AtTheStart", 0.0f, 0.0f}, StopCase{"AtTheFarEnd", kLeg, 0.0f},
                                           StopCase{"OnTheLeftBorderOfGreen", kLeg * 0.4f, 0.0f},
                                           StopCase{"OnTheRightBorderOfGreen", kLeg * 0.6f, 0.0f},
                                           StopCase{"AfterStandingStillLong", kLeg * 0.2f, 1.5f}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- a miss ----

TEST_F(GraduatedKidTest, AMissShakesTwoSecondsAndTheArrowSlidesOnAfterOne) {
    const size_t pulses = h->haptics().size();
    ASSERT_TRUE(TapBetween(-3.5f, -1.5f));
    ASSERT_TRUE(Judged());
    const float judged = Now();
    h->Step();
    EXPECT_GT(level->shakeBehaviour->shakeDuration, 1.9f);
    ASSERT_GT(h->haptics().size(), pulses);
    EXPECT_EQ(h->haptics().back().type, engine::HapticType::Medium);
    const float stopped = ArrowX();
    ASSERT_TRUE(h->tap(level->arrowObj.get()));  // input is off meanwhile
    ASSERT_TRUE(h->AdvanceUntil([this, stopped] { return ArrowX() != stopped; }, 1.5f));
    EXPECT_NEAR(Now() - judged, 1.0f, 0.06f);
    EXPECT_FALSE(GameBase::isInputDisabled);
    EXPECT_FALSE(level->issetYValue) << "the tap during the wait took nothing";
    EXPECT_GT(level->shakeBehaviour->shakeDuration, 0.0f) << "the shake still runs";
    ASSERT_TRUE(TapBetween(-0.5f, 0.5f)) << "another try";
    ASSERT_TRUE(h->AdvanceUntil([this] { return completions > 0; }, 5.0f));
    EXPECT_EQ(h->soundsPlayed("missClick"), 1);
}

TEST_F(GraduatedKidTest, AWinPlaysItsSoundsInOrderAndCompletesOnce) {
    ASSERT_TRUE(TapBetween(-0.5f, 0.5f));
    const float tapped = Now();
    ASSERT_TRUE(h->AdvanceUntil([this] { return completions > 0; }, 6.0f));
    EXPECT_NEAR(uiHiddenAt - tapped, 0.05f, 0.05f);
    EXPECT_EQ(Layer("Cap"), "Picked");
    EXPECT_TRUE(GameBase::isInputDisabled) << "input stays off after a win";
    h->Advance(2.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(h->soundsPlayed("hatwear"), 1);
    EXPECT_EQ(h->soundsPlayed("clapping"), 1);
}

// ---- gates and pauses ----

TEST_F(GraduatedKidTest, TheNoNetworkNoticeHoldsTheTap) {
    GameBase::isInternetPanel = true;
    ASSERT_TRUE(h->tap(level->arrowObj.get()));
    const float x = ArrowX();
    h->Advance(0.1f);
    EXPECT_NE(ArrowX(), x) << "the arrow slides on";
    EXPECT_FALSE(level->issetYValue);
}

TEST_F(GraduatedKidTest, APauseOfTheAppLosesNothing) {
    h->Advance(0.3f);
    engine::Application::NotifyPause(true);
    h->Step();
    engine::Application::NotifyPause(false);
    ASSERT_TRUE(TapBetween(-3.5f, -1.5f));
    ASSERT_TRUE(Judged());
    h->Advance(0.5f);
    engine::Application::NotifyPause(true);
    h->Step();
    engine::Application::NotifyPause(false);
    ASSERT_TRUE(h->AdvanceUntil([] { return !GameBase::isInputDisabled; }, 1.0f));
    ASSERT_TRUE(TapBetween(-0.5f, 0.5f));
    ASSERT_TRUE(h->AdvanceUntil([this] { return completions > 0; }, 6.0f));
    EXPECT_EQ(completions, 1);
}

TEST_F(GraduatedKidTest, TheSolutionStopsTheArrowOnGreen) {
    ASSERT_TRUE(Solve("GraduatedKid"));
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(h->soundsPlayed("missClick"), 0);
    EXPECT_TRUE(h->errors().empty()) << h->errors().front();
}

}  // namespace
