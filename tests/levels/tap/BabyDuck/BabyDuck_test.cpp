// Baby duck disguise: a tap knocks one piece off, the wig first where both are under it; both
// gone reveal the duck once, even when the second tap comes before the first fly-off ends, and
// the completion follows once; a blank clip name plays nothing and changes nothing else; the
// no-network notice holds the taps.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "framework/events/GameBase.h"
#include "levels/tap/BabyDuck/BabyDuckLevelController.h"
#include "tests/levels/common/GameplayLevelTest.h"

namespace {

using Velmora::Trickset::BabyDuck::BabyDuckLevelController;

class BabyDuckTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play("BabyDuck");
        level = h->levelObject()->GetComponent<BabyDuckLevelController>();
        ASSERT_NE(level, nullptr);
    }
    engine::GameObject* Wig() const { return level->wigTransform->gameObject(); }
    engine::GameObject* Mustache() const { return level->mustacheTransform->gameObject(); }
    BabyDuckLevelController* level = nullptr;
};

struct TapGapRow {
    const char* what;
    float gapSeconds;  // between the wig's tap and the mustache's
};

// However close the two taps, the reveal (its clip, the event that hides the stranger, the
// completion) happens once, 1 s of completeDelay after the reveal.
TEST_F(BabyDuckTest, BothPiecesOffRevealTheDuckOnceHoweverCloseTheTaps) {
    const TapGapRow rows[] = {
        {"the next frame", 0.0f},
        {"inside the first fly-off", 0.3f},
        {"after the first fly-off", 0.8f},
    };
    for (const TapGapRow& row : rows) {
        SCOPED_TRACE(row.what);
        if (&row != rows) {
            TearDown();
            completions = 0;
            completedAt = uiHiddenAt = -1.0f;
            SetUp();
        }
        ASSERT_TRUE(h->tap(Wig()));
        EXPECT_TRUE(level->wigRemoved);
        EXPECT_FALSE(level->isComplete);
        h->Advance(row.gapSeconds);
        ASSERT_TRUE(h->tap(Mustache()));
        ASSERT_TRUE(h->AdvanceUntil([&] { return completions > 0; }, 3.0f));
        h->Advance(1.5f);
        EXPECT_EQ(h->soundsPlayed("babyDuckReveal"), 1);
        EXPECT_EQ(completions, 1);
        EXPECT_FALSE(Wig()->activeSelf());
        EXPECT_FALSE(Mustache()->activeSelf());
        EXPECT_FALSE(Obj("Stranger")->activeSelf()) << "the event of the level object hides the stranger";
        EXPECT_TRUE(Obj("Reveal")->activeSelf());
        EXPECT_NEAR(completedAt - uiHiddenAt, level->completeDelay, 0.05f);
    }
}

// Where the pieces overlap, the first press takes the wig alone, the second the mustache.
TEST_F(BabyDuckTest, APressOnBothPiecesTakesTheWigFirst) {
    Mustache()->transform()->SetPosition(Wig()->transform()->position());
    h->Step();
    const engine::Vector3 at = Wig()->transform()->position();
    ASSERT_TRUE(h->tap(at));
    EXPECT_TRUE(level->wigRemoved);
    EXPECT_FALSE(level->mustacheRemoved);
    ASSERT_TRUE(h->tap(at));
    EXPECT_TRUE(level->mustacheRemoved);
}

TEST_F(BabyDuckTest, ABlankClipNamePlaysNothingAndChangesNothingElse) {
    level->wigRemoveSfxName.clear();
    ASSERT_TRUE(h->tap(Wig()));
    EXPECT_TRUE(level->wigRemoved);
    EXPECT_EQ(h->soundsPlayed("babyDuckWigOff"), 0);
    h->Advance(0.7f);
    EXPECT_FALSE(Wig()->activeSelf()) << "it flies off all the same";
}

TEST_F(BabyDuckTest, TheNoNetworkNoticeHoldsTheTaps) {
    Velmora::Trickset::GameBase::isInternetPanel = true;
    ASSERT_TRUE(h->tap(Wig()));
    EXPECT_FALSE(level->wigRemoved);
    Velmora::Trickset::GameBase::isInternetPanel = false;
    ASSERT_TRUE(h->tap(Wig()));
    EXPECT_TRUE(level->wigRemoved);
}

}  // namespace
