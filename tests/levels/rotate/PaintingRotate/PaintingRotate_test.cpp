// The crooked paintings: a tap swings a painting level in 0.25 s, a drag the painting's one way
// turns it by pixels moved × 2 × frame time degrees, the wrong way does nothing; a painting at 0..1
// degrees clicks once, pulses the heavy haptic, counts once and takes no more input; the third
// completes the level 1.5 s later, once.
#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Haptics.h"
#include "levels/rotate/PaintingRotate/PaintingRotateManager.h"
#include "levels/rotate/PaintingRotate/PaintingSlide.h"
#include "tests/levels/common/PixelFingerTest.h"

namespace {

using Velmora::Trickset::PaintingRotate::PaintingRotateManager;
using Velmora::Trickset::PaintingRotate::PaintingSlide;

class PaintingRotateTest : public level_test::PixelFingerTest {
protected:
    void SetUp() override {
        PixelFingerTest::SetUp();
        PlayLevel("PaintingRotate");
        manager = h->levelObject()->GetComponent<PaintingRotateManager>();
        ASSERT_NE(manager, nullptr);
        engine::Haptics::ClearHistory();
    }
    PaintingSlide* Painting(int i) const {
        return Obj("Painting" + std::to_string(i))->GetComponent<PaintingSlide>();
    }
    float Tilt(int i) const {
        const float z = Painting(i)->transform()->localEulerAngles().z;
        return z > 180.0f ? z - 360.0f : z;
    }
    /// The middle of painting `i`'s frame, screen pixels.
    engine::Vector2 FramePixels(int i) const {
        PaintingSlide* p = Painting(i);
        const engine::Vector2 offset = p->GetComponent<engine::Collider2D>()->offset();
        return Pixels(p->transform()->TransformPoint(engine::Vector3(offset, 0.0f)));
    }
    void Tap(int i) {
        Down(FramePixels(i));
        Lift();
    }
    /// Down on painting `i`'s frame, then `frames` moves of `pixelsPerFrame` sideways; kept down.
    void Drag(int i, float pixelsPerFrame, int frames) {
        Down(FramePixels(i));
        Move(pixelsPerFrame, frames);
    }
    int HeavyPulses() const {
        return h->HapticCount(engine::HapticType::Heavy);
    }

    PaintingRotateManager* manager = nullptr;
};

TEST_F(PaintingRotateTest, ATapSwingsEachLevelAndTheThirdCompletesOnceOneAndAHalfSecondsLater) {
    for (int i = 1; i <= 3; ++i) {
        Tap(i);
        EXPECT_TRUE(Painting(i)->isClickRotating) << i;
        h->AdvanceUntil([&] { return Painting(i)->isDisplaced; }, 1.0f);
        EXPECT_TRUE(Painting(i)->isDisplaced) << i;
        EXPECT_NEAR(Tilt(i), 0.0f, 1e-3f) << i;
        EXPECT_EQ(manager->paintingCounter, i);
        EXPECT_EQ(HeavyPulses(), i);
        EXPECT_EQ(h->soundsPlayed("paintingFrameShort"), i);
    }
    const float lastAt = Now();
    EXPECT_EQ(completions, 0);
    h->Advance(2.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_NEAR(completedAt - lastAt, 1.5f, 3.0f * h->config().frameSeconds);
}

TEST_F(PaintingRotateTest, TheSwingTakesAQuarterSecondAndTakesNoInputMeanwhile) {
    const float before = Tilt(1);
    Tap(1);
    const float tappedAt = Now();
    Drag(1, -20.0f, 3);  // ignored while it swings
    Lift();
    h->AdvanceUntil([&] { return Painting(1)->isDisplaced; }, 1.0f);
    EXPECT_NEAR(Now() - tappedAt, Painting(1)->clickRotateDuration, 3.0f * h->config().frameSeconds);
    EXPECT_NE(before, 0.0f);
    EXPECT_EQ(h->soundsPlayed("paintingFrame2"), 0);
}

struct DragCase {
    const char* name;
    int painting;
    float pixelsPerFrame;
    bool turns;        // the tilt moves toward level
    const char* clip;  // the turning clip it plays, or null
};

class PaintingDrag : public PaintingRotateTest, public ::testing::WithParamInterface<DragCase> {};

// Painting 1 tilts 12 degrees and turns only leftward; painting 2 tilts -10 and turns only rightward.
TEST_P(PaintingDrag, OnlyItsOwnWayTurnsItByPixelsTimesSpeedTimesFrameTime) {
    const DragCase& c = GetParam();
    const float before = Tilt(c.painting);
    Drag(c.painting, c.pixelsPerFrame, 4);
    const float expected =
        c.turns ? before + 4.0f * c.pixelsPerFrame * Painting(c.painting)->rotationSpeed * h->config().frameSeconds
                : before;
    EXPECT_NEAR(Tilt(c.painting), expected, 0.05f);
    EXPECT_FALSE(Painting(c.painting)->isClick);
    Lift();
    EXPECT_FALSE(Painting(c.painting)->isClickRotating);  // a drag is no tap
    EXPECT_EQ(h->soundsPlayed("paintingFrame1") + h->soundsPlayed("paintingFrame2"), c.clip ? 1 : 0);
    if (c.clip) EXPECT_EQ(h->soundsPlayed(c.clip), 1);
    EXPECT_FALSE(Painting(c.painting)->isDisplaced);
}

INSTANTIATE_TEST_SUITE_P(Table, PaintingDrag,
                         ::testing::Values(DragCase{"LeftTurnerLeft", 1, -15.0f, true, "paintingFrame2"},
                                           DragCase{"LeftTurnerRight", 1, 15.0f, false, nullptr},
                                           DragCase{"RightTurnerRight", 2, 15.0f, true, "paintingFrame1"},
                                           DragCase{"RightTurnerLeft", 2, -15.0f, false, nullptr}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PaintingRotateTest, ADragToLevelCountsAtOnceOnceAndThenTheMovesAreIgnored) {
    // Painting 3 tilts 9 degrees; at 2 × frame time per pixel, 20 frames of 15 pixels leftward reach
    // past level, clamped at 0.
    Drag(3, -15.0f, 20);
    EXPECT_TRUE(Painting(3)->isDisplaced);
    EXPECT_NEAR(Tilt(3), 0.0f, 1.0f);
    const float levelAt = Tilt(3);
    for (int k = 0; k < 5; ++k) {
        To(FramePixels(3) + engine::Vector2(-100.0f - 10.0f * k, 0.0f));
    }
    Lift();
    Tap(3);
    h->Advance(0.5f);
    EXPECT_FLOAT_EQ(Tilt(3), levelAt);
    EXPECT_EQ(manager->paintingCounter, 1);
    EXPECT_EQ(HeavyPulses(), 1);
    EXPECT_EQ(h->soundsPlayed("paintingFrameShort"), 1);
    EXPECT_EQ(h->soundsPlayed("paintingFrame2"), 1);  // once a drag
}

TEST_F(PaintingRotateTest, TheSolutionHangsThemAllLevelAndCompletes) {
    EXPECT_TRUE(Solve("PaintingRotate"));
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(h->errors().empty());
}

}  // namespace
