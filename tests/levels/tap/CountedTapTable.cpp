// The counted-tap levels in one table: taps below the count never complete the level, the
// count completes it at its own moment after the tap that reaches it, and quick taps during the
// level's animation either count (the level reads every tap) or are dropped (it is busy).
#include <string>

#include <gtest/gtest.h>

#include "framework/events/GameBase.h"
#include "engine/ui/RectTransform.h"
#include "tests/levels/drag/templates/SlotDragFixture.h"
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
    /// Whether taps two frames apart, inside the animation of the one before, still count.
    bool quickTapsCount;
};

void PrintTo(const CountedTapRow& row, std::ostream* os) { *os << row.level; }

const CountedTapRow kRows[] = {
    {"CrocHoles", "Areas/Area{}/Bump", 4, 0.1f, 0.75f, true},
    {"ExamDay", "Character", 3, 0.5f, 1.0f, true},
    {"GiraffeTeethBrush", "Background", 8, 0.25f, 1.5f, true},
    {"CatCough", "Background", 5, 0.2f, 1.2f, true},
    // The swing and the drop keep the input gate closed: quick taps are dropped.
    {"TreeCutting", "Background", 3, 0.6f, 2.07f, false},
    // The button clicks on the release, a frame after the press.
    {"ChickenGym", "Canvas/LiftButton", 5, 0.1f, 1.0f, true},
    {"PuppetPop", "Background", 4, 0.15f, 1.0f, true},
    {"WaterDrum", "Hole{}", 4, 0.2f, 0.5f, true},
};

std::string TargetOf(const CountedTapRow& row, int tap) {
    std::string t = row.target;
    if (const auto at = t.find("{}"); at != std::string::npos) t.replace(at, 2, std::to_string(tap));
    return t;
}

class CountedTapTable : public slotdrag_test::SlotDragLevelTest,
                        public ::testing::WithParamInterface<CountedTapRow> {
protected:
    void SetUp() override {
        SlotDragLevelTest::SetUp();
        Play(GetParam().level);
        ASSERT_TRUE(h->WaitForLevelReady());
    }
    void TearDown() override {
        GameBase::isInputDisabled = false;
        SlotDragLevelTest::TearDown();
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
    EXPECT_NEAR(seconds, row.completeAfter, 2.5f * h->config().frameSeconds);
    h->Advance(2.0f);
    EXPECT_EQ(completions, 1);
}

TEST_P(CountedTapTable, QuickTapsInsideTheAnimationCountAsTheLevelSays) {
    const CountedTapRow& row = GetParam();
    for (int tap = 1; tap <= row.count; ++tap) {
        Tap(tap);
        h->Step();
    }
    h->Advance(row.completeAfter + 1.0f);
    EXPECT_EQ(completions > 0, row.quickTapsCount);
}

INSTANTIATE_TEST_SUITE_P(Levels, CountedTapTable, ::testing::ValuesIn(kRows),
                         [](const auto& info) { return std::string(info.param.level); });

}  // namespace
