// The mechanical pencil: each click feeds the lead 0.35 units and clicks 0.05 s later; the click
// that finds the lead at -6.8 or lower drops it (the eleventh from this level's start), with the
// drop sound at once and the delayed click cutting it on the same channel (kept as designed);
// a held press keeps the button down; a press beside the button does nothing.
#include <algorithm>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Haptics.h"
#include "framework/events/GameBase.h"
#include "levels/tap/PenNib/PenNibController.h"
#include "tests/levels/common/GameplayLevelTest.h"

namespace {

using Velmora::Trickset::GameBase;
using Velmora::Trickset::PenNib::PenNibController;

// Starts the level afresh for each test and drives it with simulated touches. Results are read
// from three places: the lead's local height, the harness's logs of sounds and haptic pulses, and
// the completion count kept by the base fixture.
class PenNibTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play("PenNib");
        pen = h->levelObject()->GetComponent<PenNibController>();
        ASSERT_NE(pen, nullptr);
        button = Obj("Pencil/Button");
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(h->WaitForLevelReady());
    }
    void TearDown() override {
        // This flag is static and the dropping click leaves it true, so it is cleared here rather
        // than left to outlive the test.
        GameBase::isInputDisabled = false;
        GameplayLevelTest::TearDown();
    }
    void Click() {
        ASSERT_TRUE(h->tap(button));
        // The wait outlasts the 0.05 s delay, so the click's own sound is already logged when this
        // returns.
        h->Advance(0.15f);
    }
    float LeadY() const { return pen->penNib->transform()->localPosition().y; }
    int Pulses(engine::HapticType type) const {
        return static_cast<int>(std::count_if(h->haptics().begin(), h->haptics().end(),
                                              [type](const auto& p) { return p.type == type; }));
    }

    PenNibController* pen = nullptr;
    engine::GameObject* button = nullptr;
};

TEST_F(PenNibTest, TheEleventhClickDropsTheLead) {
    const float start = LeadY();
    for (int i = 0; i < 10; ++i) Click();
    EXPECT_NEAR(LeadY(), start - 3.5f, 1e-3f);
    // The lead is already past the limit, yet nothing has completed: the limit is tested against
    // the height a click finds, not the one it leaves. The start must therefore lie between -3.65
    // and -3.3: nine feeds (3.15) stay above -6.8 and ten (3.5) reach it.
    EXPECT_LE(LeadY(), -6.8f);
    EXPECT_EQ(Pulses(engine::HapticType::Medium), 10);
    EXPECT_EQ(h->soundsPlayed("penClick"), 10);
    EXPECT_EQ(completions, 0);
    // The tap's press lands one frame ahead, so that frame is added before the tap.
    const float pressed = Now() + h->config().frameSeconds;
    ASSERT_TRUE(h->tap(button));
    EXPECT_TRUE(GameBase::isInputDisabled);
    EXPECT_EQ(Pulses(engine::HapticType::Heavy), 1);
    ASSERT_TRUE(h->AdvanceUntil([&] { return completions > 0; }, 1.0f));
    EXPECT_NEAR(completedAt - pressed, 0.05f, 0.034f);
    h->Advance(1.6f);
    // A feed moves the lead only 0.35, so a fall of over 30 units can only be the drop.
    EXPECT_LT(LeadY(), start - 30.0f);
    EXPECT_NEAR(button->transform()->localPosition().y, 3.6f, 1e-4f);
}

TEST_F(PenNibTest, TheClickComesLaterAndCutsTheDropOnTheSameChannel) {
    for (int i = 0; i < 10; ++i) Click();
    // The first ten clicks have filled the log, so the eleventh's two sounds are found by index
    // from here.
    const size_t before = h->sounds().size();
    ASSERT_TRUE(h->tap(button));
    h->Advance(0.1f);
    ASSERT_EQ(h->sounds().size(), before + 2);
    const auto& drop = h->sounds()[before];
    const auto& click = h->sounds()[before + 1];
    EXPECT_EQ(drop.clip, "pencilDrop");
    EXPECT_EQ(click.clip, "penClick");
    EXPECT_EQ(drop.sourceName, click.sourceName);
    EXPECT_NEAR((click.frame - drop.frame) * h->config().frameSeconds, 0.05f, 0.02f);
}

TEST_F(PenNibTest, AHeldPressKeepsTheButtonDownAndAPressBesideDoesNothing) {
    // Ten times the click delay, long enough for a repeating click to show up as a second sound.
    ASSERT_TRUE(h->hold(button, 0.5f));
    EXPECT_EQ(h->soundsPlayed("penClick"), 1) << "one click per press";
    h->Advance(0.2f);
    EXPECT_NEAR(button->transform()->localPosition().y, 3.6f, 1e-4f) << "back up after the release";
    ASSERT_TRUE(h->press(button));
    h->Advance(0.3f);
    EXPECT_NEAR(button->transform()->localPosition().y, 2.75f, 1e-4f);
    ASSERT_TRUE(h->release());
    // Read after the release, so the feed from the press above is already in the baseline.
    const float lead = LeadY();
    ASSERT_TRUE(h->tap(engine::Vector3(-4.0f, -3.0f, 0.0f)));
    h->Advance(0.2f);
    EXPECT_FLOAT_EQ(LeadY(), lead);
}

}  // namespace
