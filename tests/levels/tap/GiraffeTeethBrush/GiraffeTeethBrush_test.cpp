// The giraffe-teeth level: after tap k the boy stands k/8 of the way up, his two climbing
// pictures taking turns; the eighth tap puts him at the top at once, brushing, and fades the
// dirt; taps while brushing count nothing; the menu stays until the completion 1.5 s later.
#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/events/GameBase.h"
#include "levels/tap/GiraffeTeethBrush/GiraffeTeethLevelController.h"
#include "tests/levels/common/GameplayLevelTest.h"

namespace {

using Velmora::Trickset::GameBase;
using Velmora::Trickset::GiraffeTeethBrush::GiraffeTeethLevelController;

class GiraffeTeethBrushTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play("GiraffeTeethBrush");
        level = h->levelObject()->GetComponent<GiraffeTeethLevelController>();
        ASSERT_NE(level, nullptr);
        ASSERT_TRUE(h->WaitForLevelReady());
    }
    void TearDown() override {
        // The flag is static and outlives the level object, so it is cleared here to keep one test
        // from blocking the taps of the next.
        GameBase::isInputDisabled = false;
        GameplayLevelTest::TearDown();
    }
    void Tap() { ASSERT_TRUE(h->tap("Background")); }
    float Height() const { return Pos("Boy").y; }

    GiraffeTeethLevelController* level = nullptr;
};

TEST_F(GiraffeTeethBrushTest, EachTapClimbsAnEighthWithThePicturesTakingTurns) {
    const float bottom = Pos("StartAnchor").y, top = Pos("TopAnchor").y;
    EXPECT_NEAR(Height(), bottom, 1e-4f);
    for (int k = 1; k <= 7; ++k) {
        Tap();
        // Odd taps show the second picture and even taps the first, checked before any time
        // passes; the height is read only after 0.3 s, once the climb has ended. At k = 4 he
        // stands halfway up with the first picture showing.
        EXPECT_EQ(level->boyStep2->enabled(), k % 2 == 1) << k;
        EXPECT_EQ(level->boyStep1->enabled(), k % 2 == 0) << k;
        h->Advance(0.3f);
        EXPECT_NEAR(Height(), bottom + (top - bottom) * static_cast<float>(k) / 8.0f, 1e-3f) << k;
    }
    EXPECT_FALSE(level->isCleaning);
    EXPECT_EQ(h->soundsPlayed("GiraffeTeethBrushStep"), 7);
}

TEST_F(GiraffeTeethBrushTest, TheEighthTapJumpsToTheTopAndBrushingIgnoresTaps) {
    // Starting the count at 7 skips the climbs, so the boy is still at the bottom and the next tap
    // has to carry him the whole way.
    level->tapCount = 7;
    // Press and release are split so that the time is taken at the press, which is where the 1.5 s
    // starts.
    ASSERT_TRUE(h->press("Background"));
    const float tapped = Now();
    h->release();
    EXPECT_TRUE(level->isCleaning);
    EXPECT_LT(glm::distance(Pos("Boy"), Pos("TopAnchor")), 1e-4f) << "at the top at once";
    EXPECT_TRUE(level->boyBrushing->enabled());
    EXPECT_FALSE(level->boyStep1->enabled());
    EXPECT_FALSE(level->boyStep2->enabled());
    EXPECT_EQ(h->soundsPlayed("GiraffeTeethBrushScrub"), 1);
    // This tap lands while he brushes: the count must stay at 8, and the single step sound
    // expected below is the eighth tap's own.
    Tap();
    h->Advance(1.0f);
    EXPECT_EQ(level->tapCount, 8);
    EXPECT_EQ(h->soundsPlayed("GiraffeTeethBrushStep"), 1);
    EXPECT_NEAR(level->dirtyTeeth->alpha(), 0.0f, 1e-4f);
    // A negative time means the menu has not been hidden yet.
    EXPECT_LT(uiHiddenAt, 0.0f) << "the menu stays while he brushes";
    ASSERT_TRUE(h->AdvanceUntil([&] { return completions > 0; }, 1.0f));
    EXPECT_NEAR(completedAt - tapped, 1.5f, 0.04f);
    EXPECT_NEAR(uiHiddenAt, completedAt, 1e-4f);
    EXPECT_EQ(h->raised("onLevelCompleteStarted"), 1);
}

}  // namespace
