// The fly on the bread: it flees after its drawn number of completed swats (4 to 7), never one
// sooner, and the level completes 0.8 s + 0.4 s after the deciding swat; presses during a swat,
// behind the gates or after the flee count nothing. The loops keep the fly in its flight area at
// its own depth; the buzz on the level's own source obeys the sound switch.
#include <string>

#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "framework/events/GameBase.h"
#include "framework/state/SettingsState.h"
#include "levels/tap/FlyOnBread/FlyOnBreadLevelController.h"
#include "tests/levels/common/GameplayLevelTest.h"

namespace {

using Velmora::Core::SettingsState;
using Velmora::Trickset::GameBase;
using Velmora::Trickset::FlyOnBread::FlyOnBreadLevelController;
using FlyState = FlyOnBreadLevelController::FlyState;

class FlyOnBreadTest : public level_test::GameplayLevelTest {
protected:
    void Start(bool sound = true) {
        SettingsState::SetSoundState(sound);
        Play("FlyOnBread");
        fly = h->levelObject()->GetComponent<FlyOnBreadLevelController>();
        ASSERT_NE(fly, nullptr);
    }
    /// One swat, tapped once the arm is at rest, waited out.
    bool Swat() {
        if (!h->tapWhen(Obj("Background"), [this] { return !fly->isSwatting; }, 2.0f)) return false;
        return h->AdvanceUntil([this] { return !fly->isSwatting; }, 1.0f);
    }
    int Swats() const { return h->soundsPlayed("flySwat"); }

    FlyOnBreadLevelController* fly = nullptr;
};

TEST_F(FlyOnBreadTest, FleesAfterTheDrawnSwatsAndCompletesOnce) {
    Start();
    ASSERT_GE(fly->requiredExitTaps, 4);
    ASSERT_LE(fly->requiredExitTaps, 7);
    for (int i = 1; i < fly->requiredExitTaps; ++i) ASSERT_TRUE(Swat());
    h->Advance(2.0f);
    EXPECT_EQ(fly->flyState, FlyState::Looping) << "one swat short";
    EXPECT_EQ(completions, 0);
    ASSERT_TRUE(Swat());
    const float fled = Now();
    EXPECT_EQ(fly->flyState, FlyState::Fleeing);
    ASSERT_TRUE(h->AdvanceUntil([this] { return completions > 0; }, 2.0f));
    EXPECT_NEAR(uiHiddenAt - fled, 0.8f, 0.05f);
    EXPECT_NEAR(completedAt - fled, 1.2f, 0.05f);
    EXPECT_EQ(fly->flyState, FlyState::Done);
    EXPECT_EQ(h->soundsPlayed("flyGone"), 1);
    EXPECT_FALSE(fly->flyLoopSource->isPlaying()) << "the buzz stops with the fly gone";
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(h->tap(Obj("Background")));
    h->Advance(1.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Swats(), fly->requiredExitTaps) << "taps after the flee play nothing";
}

// Presses that land inside a swat (0.18 s out, 0.135 s back) play nothing and do not count;
// the next press after it does.
TEST_F(FlyOnBreadTest, PressesDuringASwatAreIgnored) {
    Start();
    ASSERT_TRUE(h->tap(Obj("Background")));
    for (int i = 0; i < 3; ++i) {
        h->Step(2);
        ASSERT_TRUE(fly->isSwatting);
        ASSERT_TRUE(h->tap(Obj("Background")));
    }
    ASSERT_TRUE(h->AdvanceUntil([this] { return !fly->isSwatting; }, 1.0f));
    EXPECT_EQ(fly->taps, 1);
    EXPECT_EQ(Swats(), 1);
    ASSERT_TRUE(Swat());
    EXPECT_EQ(fly->taps, 2);
}

struct GateCase {
    const char* name;
    bool inputDisabled;
    bool internetPanel;
};

class FlyOnBreadGates : public FlyOnBreadTest, public ::testing::WithParamInterface<GateCase> {};

TEST_P(FlyOnBreadGates, HoldEveryPress) {
    Start();
    GameBase::isInputDisabled = GetParam().inputDisabled;
    GameBase::isInternetPanel = GetParam().internetPanel;
    for (int i = 0; i < 8; ++i) {
        ASSERT_TRUE(h->tap(Obj("Background")));
        h->Advance(0.4f);
    }
    EXPECT_EQ(fly->taps, 0);
    EXPECT_EQ(Swats(), 0);
    EXPECT_FALSE(fly->isSwatting);
}

INSTANTIATE_TEST_SUITE_P(Cases, FlyOnBreadGates,
                         ::testing::Values(GateCase{"InputDisabled", true, false},
                                           GateCase{"NoNetworkNotice", false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Loop after loop the fly stays inside its flight area (a curve's bend may carry it a little
// past), above the bread, at the depth it started at, and comes home to the bread.
TEST_F(FlyOnBreadTest, TheLoopsKeepTheFlyInItsArea) {
    Start();
    engine::Transform* body = fly->flyRoot.get();
    const float z = body->position().z;
    const engine::Rect area = fly->GetFlightArea(z);
    const engine::Vector3 home = fly->landAnchor->position();
    constexpr float kBend = 0.6f;  // world units: lateral offset and lift at their largest, and more
    int homeVisits = 0;
    bool away = false;
    for (int i = 0; i < 60 * 15; ++i) {
        h->Step();
        const engine::Vector3 p = body->position();
        ASSERT_EQ(p.z, z);
        const bool atHome = glm::length(engine::Vector2(p - home)) < 0.05f;
        if (!atHome) {
            ASSERT_GE(p.x, area.x - kBend) << "frame " << i;
            ASSERT_LE(p.x, area.x + area.width + kBend) << "frame " << i;
            ASSERT_GE(p.y, home.y - kBend) << "frame " << i;
            ASSERT_LE(p.y, area.y + area.height + kBend) << "frame " << i;
        }
        if (atHome && away) ++homeVisits;
        away = !atHome;
    }
    EXPECT_GE(homeVisits, 2) << "a loop lasts about 5 s";
}

TEST_F(FlyOnBreadTest, TheFlightAreaKeepsAboveTheBreadAndInsideTheMargins) {
    Start();
    const engine::Rect area = fly->GetFlightArea(0.0f);
    EXPECT_NEAR(area.y, fly->landAnchor->position().y + fly->breadMinFlightOffset, 1e-4f);
    for (const bool right : {false, true}) {
        for (int i = 0; i < 50; ++i) {
            const engine::Vector3 p = fly->GetScreenFlightPoint(right, 0.0f);
            const float middle = area.x + 0.5f * area.width;
            if (right) {
                EXPECT_GE(p.x, middle + 0.35f * (area.x + area.width - middle) - 1e-4f);
            } else {
                EXPECT_LE(p.x, area.x + 0.65f * (middle - area.x) + 1e-4f);
            }
            EXPECT_GE(p.y, area.y);
            EXPECT_LE(p.y, area.y + area.height);
        }
    }
}

// The buzz starts with the level only when sound is on; switched off it stops, and it does not
// come back when switched on again during the level.
TEST_F(FlyOnBreadTest, TheBuzzObeysTheSoundSwitch) {
    Start(true);
    engine::AudioSource* buzz = fly->flyLoopSource.get();
    ASSERT_NE(buzz, nullptr);
    EXPECT_TRUE(buzz->isPlaying());
    EXPECT_TRUE(buzz->loop);
    SettingsState::SetSoundState(false);
    h->Step();
    EXPECT_FALSE(buzz->isPlaying());
    SettingsState::SetSoundState(true);
    h->Advance(0.5f);
    EXPECT_FALSE(buzz->isPlaying());
}

TEST_F(FlyOnBreadTest, WithSoundOffTheBuzzNeverStarts) {
    Start(false);
    h->Advance(1.0f);
    EXPECT_FALSE(fly->flyLoopSource->isPlaying());
}

struct DrawCase {
    const char* name;
    int minTaps, maxTaps;
    int lo, hi;
};

class FlyOnBreadDraw : public FlyOnBreadTest, public ::testing::WithParamInterface<DrawCase> {};

// The swat count is drawn once at start from the ordered pair, never below one.
TEST_P(FlyOnBreadDraw, DrawsWithinTheOrderedBounds) {
    const DrawCase& c = GetParam();
    Start();
    int seenLo = 100, seenHi = -100;
    for (int run = 0; run < 40; ++run) {
        auto* go = engine::GameObject::Create("Probe");
        engine::GameObject::Create("ProbeFly", go->transform());
        auto* probe = go->AddComponent<FlyOnBreadLevelController>();
        probe->flyRoot = go->transform()->GetChild(0);
        probe->minExitTaps = c.minTaps;
        probe->maxExitTaps = c.maxTaps;
        h->Step();
        seenLo = std::min(seenLo, probe->requiredExitTaps);
        seenHi = std::max(seenHi, probe->requiredExitTaps);
        engine::Destroy(go);
    }
    EXPECT_EQ(seenLo, c.lo);
    EXPECT_EQ(seenHi, c.hi);
}

INSTANTIATE_TEST_SUITE_P(Cases, FlyOnBreadDraw,
                         ::testing::Values(DrawCase{"Defaults", 4, 7, 4, 7}, DrawCase{"Swapped", 7, 4, 4, 7},
                                           DrawCase{"BothBelowOne", 0, -3, 1, 1}, DrawCase{"Equal", 5, 5, 5, 5}),
                         [](const auto& info) { return std::string(info.param.name); });

// Leaving the level stops the fly's tweens with it.
TEST_F(FlyOnBreadTest, NothingOutlivesTheLevel) {
    Start();
    ASSERT_TRUE(h->tap(Obj("Background")));
    h->Step();
    const engine::TweenHandle seq = fly->flightSeq;
    const engine::TweenHandle arm = fly->armSeq;
    ASSERT_TRUE(seq.IsActive());
    ASSERT_TRUE(arm.IsActive());
    engine::Destroy(h->levelObject());
    h->Step();
    EXPECT_FALSE(seq.IsActive());
    EXPECT_FALSE(arm.IsActive());
}

TEST_F(FlyOnBreadTest, TheSolutionSwatsUntilTheFlyIsGone) {
    Start();
    ASSERT_TRUE(Solve("FlyOnBread"));
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(h->errors().empty()) << h->errors().front();
}

}  // namespace
