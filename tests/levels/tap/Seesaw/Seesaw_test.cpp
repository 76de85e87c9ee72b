// The seesaw: taps on the children count only in turn, the one up first; each counted tap swings
// the plank to the tapped child's side, 0.5 s quicker than the swing before, and cuts a swing
// still running; the tap that leaves the swing time at 0.25 s or less is the last: the plank plays
// it out, rocks by itself and the level completes 1.5 s later, once. A start swing time that
// would settle between 0.25 and 0.34 s is reported at load and its settling swing is taken as the
// last. The no-network notice and a pause of the app hold nothing wrong.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Application.h"
#include "engine/platform/Haptics.h"
#include "framework/events/GameBase.h"
#include "levels/tap/Seesaw/SeeSawHandler.h"
#include "tests/levels/common/GameplayLevelTest.h"
#include "tools/harness/Harness.h"

namespace {

using Velmora::Trickset::GameBase;
using Velmora::Trickset::Seesaw::SeeSawHandler;

// Drives the plank by tapping the two children and follows it through its tilt, its tween, the
// haptic pulses and the completion count. The plank starts at 20 degrees; boy2 swings it to -20
// and boy1 back to 20. Each counted tap plays a swing of the current swingValue and takes 0.5 s
// off that value, so the start value fixes how many taps the level needs. Tests that call Swings
// after loading take pulsesAtStart first, as it is the baseline for the count.
class SeesawTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play("Seesaw");
        level = h->levelObject()->GetComponent<SeeSawHandler>();
        ASSERT_NE(level, nullptr);
        ASSERT_TRUE(level->boy1 && level->boy2 && level->seesawswing);
    }
    // Brings the angle into -180 to 180, so a plank at 340 degrees reads as -20 and can be
    // compared with the signed targets.
    float Tilt() const { return std::remainder(level->seesawswing->transform()->eulerAngles().z, 360.0f); }
    // Counts swings by haptic pulses, which holds only while a counted tap gives exactly one pulse
    // and an ignored tap none.
    int Swings() const { return static_cast<int>(h->haptics().size() - pulsesAtStart); }
    engine::GameObject* Child(char which) const { return which == '1' ? level->boy1.get() : level->boy2.get(); }
    /// Taps each child named ('1' or '2') in turn, each once the plank is still.
    void TapInOrder(const std::string& order) {
        for (char c : order) {
            // Without this wait a tap would cut the running swing. Nothing can be tapped this way
            // after the last swing, because the plank's own rocking keeps the same tween active
            // and the wait would time out.
            ASSERT_TRUE(h->AdvanceUntil([this] { return !level->seesawTween.IsActive(); }, 3.0f));
            ASSERT_TRUE(h->tap(Child(c)));
        }
    }

    SeeSawHandler* level = nullptr;
    size_t pulsesAtStart = 0;
};

// ---- which taps count ----

struct TurnCase {
    const char* name;
    const char* taps;  // '1' boy1, '2' boy2
    int swings;        // counted taps
    bool completes;
};

class SeesawTurns : public SeesawTest, public ::testing::WithParamInterface<TurnCase> {};

// In "2112" the second 1 is out of turn and ignored, so three taps count: the swing time goes 1.5,
// 1.0, 0.5, 0.0, and the third tap falls to the 0.25 s limit or below and ends the level. "22"
// stops after one swing at 1.0, so the 3 s wait has to run out without a completion.
TEST_P(SeesawTurns, OnlyTapsInTurnStartingWithTheChildUpCount) {
    pulsesAtStart = h->haptics().size();
    TapInOrder(GetParam().taps);
    EXPECT_EQ(Swings(), GetParam().swings);
    EXPECT_EQ(h->AdvanceUntil([this] { return completions > 0; }, 3.0f), GetParam().completes);
}

INSTANTIATE_TEST_SUITE_P(Cases, SeesawTurns,
                         ::testing::Values(TurnCase{"TheChildDownFirst", "1", 0, false},
                                           TurnCase{"TheSameChildTwice", "22", 1, false},
                                           TurnCase{"OutOfTurnBetween", "2112", 3, true},
                                           TurnCase{"InTurn", "212", 3, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SeesawTest, TheSwingsQuickenAndTheLastCompletesTwoSecondsAfterItsTap) {
    ASSERT_FLOAT_EQ(level->swingValue, 1.5f);
    // A swing lasts the value held before its tap takes 0.5 off, so these are the durations for a
    // start value of 1.5, which the line above makes sure of.
    const std::vector<float> swings{1.5f, 1.0f, 0.5f};
    for (size_t i = 0; i < swings.size(); ++i) {
        ASSERT_TRUE(h->tap(Child(i % 2 == 0 ? '2' : '1')));
        const float tapped = Now();
        const float to = i % 2 == 0 ? -20.0f : 20.0f;
        ASSERT_TRUE(h->AdvanceUntil([this, to] { return std::abs(Tilt() - to) < 0.01f; }, 2.0f));
        EXPECT_NEAR(Now() - tapped, swings[i], 0.05f) << "swing " << i;
        if (i + 1 < swings.size()) EXPECT_FALSE(GameBase::isInputDisabled);
        else {
            EXPECT_TRUE(GameBase::isInputDisabled);
            ASSERT_TRUE(h->AdvanceUntil([this] { return completions > 0; }, 2.0f));
            // The 1.5 s delay runs from the end of the last swing, not from its tap, hence the
            // added 0.5 s for the swing itself.
            EXPECT_NEAR(completedAt - tapped, 0.5f + 1.5f, 0.05f);
        }
    }
    h->Advance(1.0f);
    EXPECT_TRUE(level->seesawTween.IsPlaying()) << "it rocks by itself";
    EXPECT_GT(std::abs(Tilt()), 0.0f);
    h->Advance(2.0f);
    EXPECT_EQ(completions, 1);
}

TEST_F(SeesawTest, ATapDuringASwingCutsItAndSwingsOnFromWhereThePlankIs) {
    ASSERT_TRUE(h->tap(level->boy2.get()));
    // The first swing takes 1.5 s, so after 0.4 s the plank is surely between its two ends.
    h->Advance(0.4f);
    const float midway = Tilt();
    ASSERT_GT(midway, -20.0f);
    ASSERT_LT(midway, 20.0f);
    ASSERT_TRUE(h->tap(level->boy1.get()));
    h->Step();
    // The new swing has already had a moment to move the plank, so up to 3 degrees are allowed; a
    // restart from either end would normally be a far larger jump.
    EXPECT_NEAR(Tilt(), midway, 3.0f) << "no jump";
    ASSERT_TRUE(h->AdvanceUntil([this] { return std::abs(Tilt() - 20.0f) < 0.01f; }, 1.2f));
    // The swing that was cut short still counted: 1.5 less two steps of 0.5.
    EXPECT_FLOAT_EQ(level->swingValue, 0.5f);
}

// ---- start swing times ----

struct StartCase {
    const char* name;
    float swingValue;  // seconds
    int taps;          // counted taps to the last swing
};

class SeesawStarts : public SeesawTest, public ::testing::WithParamInterface<StartCase> {};

// The taps column follows from steps of 0.5 s: 2.5 goes 2.0, 1.5, 1.0, 0.5, 0.0 and needs five,
// while 1.3 goes 0.8, 0.3 and stops at two because 0.3 lies in the band treated as the end.
TEST_P(SeesawStarts, TheLastSwingComesAfterItsTaps) {
    level->swingValue = GetParam().swingValue;
    const std::string order = std::string("2121212121").substr(0, static_cast<size_t>(GetParam().taps));
    // The last tap is held back so that input can be checked as still open just before it and
    // closed just after. With one tap this first part is empty and does nothing.
    TapInOrder(order.substr(0, order.size() - 1));
    EXPECT_FALSE(GameBase::isInputDisabled);
    TapInOrder(order.substr(order.size() - 1));
    EXPECT_TRUE(GameBase::isInputDisabled);
    ASSERT_TRUE(h->AdvanceUntil([this] { return completions > 0; }, 3.5f));
}

INSTANTIATE_TEST_SUITE_P(Cases, SeesawStarts,
                         ::testing::Values(StartCase{"AtTheLastAlready", 0.25f, 1}, StartCase{"OneSecond", 1.0f, 2},
                                           StartCase{"TwoAndAHalf", 2.5f, 5},
                                           StartCase{"SettlingAtThreeTenths", 0.8f, 1},
                                           StartCase{"SettlingFromOneThirty", 1.3f, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

struct LoadCase {
    const char* name;
    float swingValue;
    bool reported;
};

// Loads a bare level from JSON in a harness of its own, without the level fixture, to see only
// what the handler reports about its start value.
class SeesawLoadChecks : public ::testing::TestWithParam<LoadCase> {};

TEST_P(SeesawLoadChecks, AStartSwingTimeThatNeverEndsIsOneErrorNamingTheField) {
    // The JSON names the handler by its type string, so the types are registered before it is
    // loaded.
    RegisterLevelTypes();
    harness::Harness h;
    // Only the plank is wired up and both children are left out, so the cases that expect no
    // errors also require that their absence is not reported.
    const std::string json = R"({"name": "Park", "components": [
        {"type": "Velmora.Trickset.Seesaw.SeeSawHandler", "seesawswing": {"ref": "Plank"}, "swingValue": )" +
                             std::to_string(GetParam().swingValue) + R"(}],
      "children": [{"name": "Plank"}]})";
    ASSERT_NE(h.LoadJson(json, "seesawstart.json"), nullptr);
    h.Step(2);
    const auto errors = h.errors();
    if (!GetParam().reported) {
        EXPECT_TRUE(errors.empty()) << errors.front();
        return;
    }
    // Stops the test here if the count is wrong, since the checks below index the first error.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("swingValue"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("Park"), std::string::npos) << errors[0];
}

// What matters is where steps of 0.5 land: 0.9 goes to 0.4 and then -0.1, jumping over the band,
// while 2.3 goes 1.8, 1.3, 0.8, 0.3 and lands in it. The limit 0.25 itself is a valid start.
INSTANTIATE_TEST_SUITE_P(Cases, SeesawLoadChecks,
                         ::testing::Values(LoadCase{"TheLevelsOwn", 1.5f, false}, LoadCase{"AtTheLast", 0.25f, false},
                                           LoadCase{"ClearOfTheBand", 0.9f, false},
                                           LoadCase{"SettlesAtThreeTenths", 0.8f, true},
                                           LoadCase{"StartsInTheBand", 0.3f, true},
                                           LoadCase{"SettlesFromFar", 2.3f, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- gates and pauses ----

TEST_F(SeesawTest, TheNoNetworkNoticeHoldsTheTap) {
    GameBase::isInternetPanel = true;
    pulsesAtStart = h->haptics().size();
    ASSERT_TRUE(h->tap(level->boy2.get()));
    h->Advance(0.5f);
    EXPECT_EQ(Swings(), 0);
    // 20 degrees is the starting tilt, so the ignored tap has not moved the plank at all.
    EXPECT_NEAR(Tilt(), 20.0f, 0.01f);
}

TEST_F(SeesawTest, APauseOfTheAppMidSwingLosesNothing) {
    TapInOrder("21");
    // The second swing lasts 1.0 s, so the pause falls in the middle of it.
    h->Advance(0.3f);
    engine::Application::NotifyPause(true);
    h->Step();
    engine::Application::NotifyPause(false);
    // Waits for the interrupted swing to finish before tapping, so a tween left hanging by the
    // pause would fail here; this third counted tap is the last one.
    TapInOrder("2");
    ASSERT_TRUE(h->AdvanceUntil([this] { return completions > 0; }, 3.0f));
    EXPECT_EQ(completions, 1);
}

TEST_F(SeesawTest, TheSolutionRocksTheSeesaw) {
    ASSERT_TRUE(Solve("Seesaw"));
    EXPECT_EQ(completions, 1);
    // The message is built only when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(h->errors().empty()) << h->errors().front();
}

}  // namespace
