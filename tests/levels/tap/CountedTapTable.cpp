// The counted-tap levels in one table: taps below the count never complete the level, the
// count completes it at its own moment after the tap that reaches it, and taps during the
// level's animation either count (the level reads every tap) or are dropped (it is busy).
#include <string>

#include <gtest/gtest.h>

#include "framework/events/GameBase.h"
#include "engine/ui/RectTransform.h"
#include "tests/levels/common/GameplayLevelTest.h"
#include "tests/levels/tap/InterfaceCentre.h"

namespace {

using Velmora::Trickset::GameBase;

/// One counted-tap level.
struct CountedTapRow {
    /// The manifest's level name.
    const char* level;
    /// What is tapped: an object path or name; "{}" stands for the tap's number, 1 up.
    const char* target;
    /// Taps that complete the level.
    int count;
    /// Seconds between a release and the next press in the paced run: long enough for the
    /// level's animation of one tap to end.
    float gapSeconds;
    /// Seconds from the press that reaches the count to the completion request.
    float completeAfter;
    /// Seconds between a release and the next press that land each tap inside the animation
    /// of the one before (0: the next frame); below 0 when the level has no such animation.
    float busyGapSeconds;
    /// Whether those taps still count (the level reads every tap) or are dropped (it is busy).
    bool busyTapsCount;
};

void PrintTo(const CountedTapRow& row, std::ostream* os) { *os << row.level; }

const CountedTapRow kRows[] = {
    {"CrocHoles", "Areas/Area{}/Bump", 4, 0.1f, 0.75f, 0.0f, true},
    {"ExamDay", "Character", 3, 0.5f, 1.0f, 0.0f, true},
    {"GiraffeTeethBrush", "Background", 8, 0.25f, 1.5f, 0.0f, true},
    {"CatCough", "Background", 5, 0.2f, 1.2f, 0.0f, true},
    // The swing and the drop keep the input gate closed: quick taps are dropped.
    {"TreeCutting", "Background", 3, 0.6f, 2.07f, 0.0f, false},
    // The button clicks on the release, a frame after the press.
    {"ChickenGym", "Canvas/LiftButton", 5, 0.1f, 1.0f, 0.0f, true},
    {"PuppetPop", "Background", 4, 0.15f, 1.0f, 0.0f, true},
    {"WaterDrum", "Hole{}", 4, 0.2f, 0.5f, 0.0f, true},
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

std::string TargetOf(const CountedTapRow& row, int tap) {
    std::string t = row.target;
    if (const auto at = t.find("{}"); at != std::string::npos) t.replace(at, 2, std::to_string(tap));
    return t;
}

class CountedTapTable : public level_test::GameplayLevelTest,
                        public ::testing::WithParamInterface<CountedTapRow> {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play(GetParam().level);
        ASSERT_TRUE(h->WaitForLevelReady());
    }
    void TearDown() override {
        GameBase::isInputDisabled = false;
        GameplayLevelTest::TearDown();
    }
    /// Tap number `tap` (1 up); returns the frame of its press.
    int Tap(int tap) {
        const int before = h->frame();
        engine::GameObject* target = Obj(TargetOf(GetParam(), tap));
        EXPECT_NE(target, nullptr) << GetParam().level << " tap " << tap;
        if (!target) return before;
        // An interface element is touched at its world point, a sprite where it is seen.
        const bool element = target->GetComponent<engine::RectTransform>() != nullptr;
        EXPECT_TRUE(element ? h->press(tap_test::InterfaceCentre(target)) : h->press(target))
            << GetParam().level << " tap " << tap;
        const int pressed = h->frame();
        h->release();
        return pressed > before ? pressed : before;
    }
};

TEST_P(CountedTapTable, BelowTheCountNothingCompletesAndTheCountCompletesOnTime) {
    const CountedTapRow& row = GetParam();
    for (int tap = 1; tap < row.count; ++tap) {
        Tap(tap);
        h->Advance(row.gapSeconds);
    }
    h->Advance(3.0f);
    EXPECT_EQ(completions, 0) << row.count - 1 << " taps completed it";
    EXPECT_FALSE(GameBase::isInputDisabled);
    const int last = Tap(row.count);
    ASSERT_TRUE(h->AdvanceUntil([&] { return completions > 0; }, row.completeAfter + 1.0f));
    const float seconds = completedAt - static_cast<float>(last) * h->config().frameSeconds;
    EXPECT_NEAR(seconds, row.completeAfter, 3.0f * h->config().frameSeconds);
    h->Advance(2.0f);
    EXPECT_EQ(completions, 1);
}

TEST_P(CountedTapTable, TapsInsideTheAnimationCountAsTheLevelSays) {
    const CountedTapRow& row = GetParam();
    if (row.busyGapSeconds < 0.0f) GTEST_SKIP() << "no animation to tap into";
    for (int tap = 1; tap <= row.count; ++tap) {
        Tap(tap);
        if (row.busyGapSeconds > 0.0f) h->Advance(row.busyGapSeconds);
        else h->Step();
    }
    h->Advance(row.completeAfter + 1.0f);
    EXPECT_EQ(completions > 0, row.busyTapsCount);
}

INSTANTIATE_TEST_SUITE_P(Levels, CountedTapTable, ::testing::ValuesIn(kRows),
                         [](const auto& info) { return std::string(info.param.level); });

}  // namespace
