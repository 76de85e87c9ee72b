// The counted-tap levels, one row each: taps below the count never complete, the counting tap
// completes at its level's moment, and taps landing inside the animation of the tap before are
// ignored or counted as the level has it.
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "framework/events/GameBase.h"
#include "tests/levels/drag/templates/SlotDragFixture.h"

namespace {

using Velmora::Trickset::GameBase;

struct CountedTapRow {
    /// The manifest name.
    const char* level;
    /// The object tapped (path or name in the level).
    const char* target;
    /// Taps that complete the level.
    int count;
    /// A gap between a release and the next press that lets every tap count (seconds).
    float gapSeconds;
    /// From the press of the counting tap to the completion request (seconds).
    float completeAfter;
    /// A gap that lands each tap inside the animation of the tap before (seconds); below 0 when
    /// the level has no such animation to test.
    float busyGapSeconds;
    /// Whether a tap inside that animation counts.
    bool busyTapsCount;
};

std::ostream& operator<<(std::ostream& os, const CountedTapRow& r) { return os << r.level; }

const CountedTapRow kRows[] = {
    // Five folds of 0.3 s; a tap during a fold is ignored; completion 0.7 s after the fifth.
    {"PaperBoat", "Boat", 5, 0.4f, 0.7f, 0.1f, false},
    // Ten laps of 0.6 s empty the bowl from scale 1; a tap during a lap is ignored; completion
    // 0.8 s after the last lap.
    {"CatDrinking", "Cat", 10, 0.7f, 1.4f, 0.1f, false},
    // Eleven clicks from this level's lead height; the drop completes 0.05 s after its click.
    {"PenNib", "Pencil/Button", 11, 0.15f, 0.05f, -1.0f, false},
    // Five spots; taps wait 1.3 s for each press and fade; completion 1.5 s after the last tap.
    {"SandPress", "Tray", 5, 1.4f, 1.5f, 0.2f, false},
    // Six strokes; input stays closed through each stroke and its hose (about 0.3 s); the
    // completion comes 1 s after the sixth hose.
    {"TyrePressure", "Pump/Handle", 6, 0.5f, 1.3f, 0.05f, false},
};

class CountedTapLateTest : public slotdrag_test::SlotDragLevelTest,
                           public ::testing::WithParamInterface<CountedTapRow> {
protected:
    void SetUp() override {
        SlotDragLevelTest::SetUp();
        Play(GetParam().level);
        ASSERT_TRUE(h->WaitForLevelReady());
        ASSERT_NE(Obj(GetParam().target), nullptr) << GetParam().target;
    }
    void TearDown() override {
        GameBase::isInputDisabled = false;
        SlotDragLevelTest::TearDown();
    }
    void Taps(int n, float gap) { ASSERT_TRUE(h->tapTimes(Obj(GetParam().target), n, gap)); }
};

TEST_P(CountedTapLateTest, TapsBelowTheCountNeverComplete) {
    const CountedTapRow& row = GetParam();
    if (row.count > 1) Taps(row.count - 1, row.gapSeconds);
    h->Advance(row.completeAfter + 2.0f);
    EXPECT_EQ(completions, 0);
}

TEST_P(CountedTapLateTest, TheCountingTapCompletesAtItsMoment) {
    const CountedTapRow& row = GetParam();
    if (row.count > 1) {
        Taps(row.count - 1, row.gapSeconds);
        h->Advance(row.gapSeconds);
    }
    const float pressed = Now() + h->config().frameSeconds;
    Taps(1, row.gapSeconds);
    ASSERT_TRUE(h->AdvanceUntil([&] { return completions > 0; }, row.completeAfter + 1.0f));
    EXPECT_NEAR(completedAt - pressed, row.completeAfter, 0.05f);
    EXPECT_EQ(completions, 1);
}

TEST_P(CountedTapLateTest, TapsDuringTheAnimationCountAsTheLevelSays) {
    const CountedTapRow& row = GetParam();
    if (row.busyGapSeconds < 0.0f) GTEST_SKIP() << "no animation to tap into";
    Taps(row.count, row.busyGapSeconds);
    h->Advance(row.completeAfter + 1.0f);
    EXPECT_EQ(completions > 0, row.busyTapsCount);
}

INSTANTIATE_TEST_SUITE_P(Levels, CountedTapLateTest, ::testing::ValuesIn(kRows),
                         [](const auto& info) { return std::string(info.param.level); });

}  // namespace
