// The wall-painting level: paint follows the roller's paint area, completion waits for the
// release, the feedback pulses once per frame, small devices get the quarter-size mask, and the
// roller source never outlives the level.
#include <gtest/gtest.h>

#include "engine/platform/Haptics.h"
#include "engine/platform/SystemInfo.h"
#include "framework/events/ScratchGates.h"
#include "levels/rub/WallPaint/PaintonWallHandler.h"
#include "levels/rub/scratch/ScratchCardManager.h"
#include "tests/levels/rub/RubFixture.h"

namespace {

using Velmora::Trickset::WallPaint::PaintonWallHandler;

class WallPaintTest : public rub_test::RubLevelTest {
protected:
    void SetUp() override {
        RubLevelTest::SetUp();
        Play("WallPaint");
        handler = h->levelObject()->GetComponent<PaintonWallHandler>();
        ASSERT_NE(handler, nullptr);
        card = Get<ScratchCard>("PaintCard");
        meter = Get<EraseProgress>("PaintCard");
        ASSERT_NE(card, nullptr);
        ASSERT_NE(meter, nullptr);
    }
    /// Rubs the roller's paint area over the whole wall while holding, without letting go.
    void PaintWallHeld() {
        const engine::Vector3 lift(0.0f, 1.45f, 0.0f);  // the paint area above the finger
        Down(engine::Vector3(-4.0f, 5.2f, 0.0f) - lift);
        for (float y = 5.0f; y >= -4.5f; y -= 0.6f)
            for (int k = 0; k <= 16; ++k) {
                const float x = (static_cast<int>((5.0f - y) / 0.6f + 0.5f) % 2 == 0) ? -4.0f + k * 0.5f : 4.0f - k * 0.5f;
                MoveTo(engine::Vector3(x, y, 0.0f) - lift);
            }
    }
    PaintonWallHandler* handler = nullptr;
    ScratchCard* card = nullptr;
    EraseProgress* meter = nullptr;
};

TEST_F(WallPaintTest, TheCardStartsFilledInRestoreModeWithTheRollerSourceSet) {
    EXPECT_EQ(card->Mode, Rubwick::Core::ScratchMode::Restore);
    EXPECT_EQ(card->mask()->MeanByte(), 255);
    EXPECT_TRUE(PaintonWallHandler::IsRollerMove);
    EXPECT_FLOAT_EQ(meter->currentProgress, 1.0f);
}

TEST_F(WallPaintTest, PaintGoesUnderThePaintAreaNotUnderTheFinger) {
    // Finger on the wall's lower edge: the paint area is 1.45 above, still on the wall.
    Down({0.0f, -4.4f, 0.0f});
    MoveTo({0.3f, -4.4f, 0.0f}, 3);
    Up();
    engine::ScratchMask* mask = card->mask();
    const auto texel = [&](float worldY) {  // the mask row under a world height at x = 0
        const float v = (worldY - (0.3f - 5.0f)) / 10.0f;
        return mask->At(mask->width() / 2, static_cast<int>(v * static_cast<float>(mask->height())));
    };
    EXPECT_EQ(texel(-4.4f), 255) << "nothing under the finger";
    EXPECT_LT(texel(-4.4f + 1.45f), 255) << "paint under the paint area";
}

TEST_F(WallPaintTest, RollingBesideTheWallPaintsNothingAndNeverCompletes) {
    ASSERT_TRUE(h->rub(engine::Rect{-4.5f, -9.5f, 9.0f, 2.5f}, 3, 1.5f));  // the paint area stays below the wall
    h->Advance(1.0f);
    EXPECT_EQ(card->mask()->MeanByte(), 255);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(handler->isReadyToComplete);
}

TEST_F(WallPaintTest, EightyPercentWhileHeldCompletesOnlyAfterTheRelease) {
    PaintWallHeld();
    EXPECT_LE(meter->currentProgress, 0.2f);
    EXPECT_TRUE(handler->isReadyToComplete);
    h->Advance(1.0f);
    EXPECT_EQ(uiHidden, 0);
    EXPECT_EQ(completions, 0);
    Up();
    EXPECT_FALSE(PaintonWallHandler::IsRollerMove) << "cleared as completion starts";
    EXPECT_EQ(uiHidden, 1);
    h->Advance(1.0f);  // the 0.5 s fade, then 0.2 s
    EXPECT_EQ(completions, 1);
}

TEST_F(WallPaintTest, AJumpAcrossSeveralThresholdsGivesOnePulse) {
    Down({0.0f, -8.0f, 0.0f});  // the paint area below the wall: no paint of its own
    const size_t before = h->haptics().size();
    meter->currentProgress = 0.5f;  // crosses 0.95 .. 0.525 in one frame
    MoveTo({0.5f, -8.0f, 0.0f});
    EXPECT_EQ(h->haptics().size(), before + 1);
    MoveTo({1.0f, -8.0f, 0.0f});
    EXPECT_EQ(h->haptics().size(), before + 1) << "no crossing, no pulse";
    Up();
}

// The roller source is static: a level left mid-paint must not steer the next level's cards.
TEST_F(WallPaintTest, TheRollerSourceIsClearedWhenTheLevelGoesWithoutCompleting) {
    ASSERT_TRUE(PaintonWallHandler::IsRollerMove);
    engine::Destroy(h->levelObject());
    h->Step();
    EXPECT_FALSE(PaintonWallHandler::IsRollerMove);
}

TEST_F(WallPaintTest, TheSceneResetClearsTheApplicableFlagAndTheRollerSource) {
    PaintonWallHandler::isPaintApplicable = true;
    ASSERT_TRUE(h->PlayLevel("WallPaint"));  // a reload: the gameplay scene starts again
    EXPECT_FALSE(PaintonWallHandler::isPaintApplicable);
    EXPECT_EQ(&PaintonWallHandler::isPaintApplicable, &Velmora::Trickset::ScratchGates::PaintonWallHandler_isPaintApplicable);
}

struct MemoryCase {
    int megabytes;
    int maskWidth;  // of the 420-pixel paint picture
};

class WallPaintQuality : public rub_test::RubLevelTest, public ::testing::WithParamInterface<MemoryCase> {};

TEST_P(WallPaintQuality, SmallDevicesBuildTheMaskAtAQuarterOfThePicture) {
    engine::SystemInfo::SetSystemMemoryOverride(GetParam().megabytes);
    Play("WallPaint");
    auto* card = Get<ScratchCard>("PaintCard");
    ASSERT_NE(card, nullptr);
    ASSERT_NE(card->mask(), nullptr);
    EXPECT_EQ(card->mask()->width(), GetParam().maskWidth);
    engine::SystemInfo::SetSystemMemoryOverride(std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(Memory, WallPaintQuality, ::testing::Values(MemoryCase{4096, 105}, MemoryCase{4097, 420}));

}  // namespace
