// The bath tap: rightward drags from its handle turn it clockwise at the pointer's speed (about
// 0.1 degree a pixel), over several drags; leftward drags and presses elsewhere do nothing; at
// 320 degrees the drip stops, the water runs its four frames and the level completes 1 s later.
// Mended: an empty frame list waits a frame before it starts again; the spill's channel, faded to
// 0.25, is back at full volume once the scene ends.
#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/SceneManager.h"
#include "framework/service/ServiceManager.h"
#include "framework/sound/SoundManager.h"
#include "levels/rotate/BathTub/tapRotator.h"
#include "tests/levels/common/PixelFingerTest.h"

namespace {

using Velmora::Core::AudioSources;
using Velmora::Trickset::BathTub::tapRotator;

class BathTubTest : public level_test::PixelFingerTest {
protected:
    void SetUp() override {
        PixelFingerTest::SetUp();
        PlayLevel("BathTub");
        tap = h->levelObject()->GetComponent<tapRotator>();
        ASSERT_NE(tap, nullptr);
    }
    engine::Vector2 HandlePixels(float dx) const { return Pixels(Pos("Handle")) + engine::Vector2(dx, 0.0f); }
    /// A drag from 40 pixels left of the handle's middle, `frames` moves of `pixelsPerFrame`.
    void Drag(float pixelsPerFrame, int frames) {
        Down(HandlePixels(pixelsPerFrame > 0.0f ? -40.0f : 40.0f));
        Move(pixelsPerFrame, frames);
        Lift();
    }
    float SpillVolume() const {
        return Velmora::Core::ServiceManager::instance()->soundManager->GetAudioSource(AudioSources::gameplaySounds2)->volume;
    }

    tapRotator* tap = nullptr;
};

TEST_F(BathTubTest, RightwardDragsTurnItClockwiseOverSeveralDragsAndLeftwardOnesNever) {
    Drag(10.0f, 20);  // 200 pixels: about 20 degrees
    EXPECT_NEAR(tap->totalRotation, 20.0f, 0.05f);
    const float z = Obj("Handle")->transform()->localEulerAngles().z;
    EXPECT_NEAR(z, 340.0f, 0.05f);  // clockwise
    Drag(-10.0f, 20);
    EXPECT_NEAR(tap->totalRotation, 20.0f, 0.05f);
    EXPECT_NEAR(Obj("Handle")->transform()->localEulerAngles().z, z, 1e-3f);
    Drag(10.0f, 20);
    EXPECT_NEAR(tap->totalRotation, 40.0f, 0.1f);
    EXPECT_GE(h->soundsPlayed("bathTapPress"), 1);
}

TEST_F(BathTubTest, APressOffTheHandleTurnsNothing) {
    Down(Pixels(engine::Vector3(3.0f, 3.0f, 0.0f)));
    Move(10.0f, 20);
    Lift();
    EXPECT_FLOAT_EQ(tap->totalRotation, 0.0f);
}

TEST_F(BathTubTest, ThreeHundredTwentyDegreesRunTheWaterAndCompleteASecondAfterItsLastFrame) {
    for (int drags = 0; drags < 20 && !tap->hasCompletedTwoRotations; ++drags) {
        Down(HandlePixels(-40.0f));
        for (int k = 0; k < 30 && !tap->hasCompletedTwoRotations; ++k) Move(10.0f, 1);
        if (!tap->hasCompletedTwoRotations) Lift();
    }
    ASSERT_TRUE(tap->hasCompletedTwoRotations);
    const float doneAt = Now();
    EXPECT_GE(tap->totalRotation, 320.0f);
    EXPECT_LT(tap->totalRotation, 330.0f);  // not two full turns, though the log says so
    EXPECT_FALSE(Obj("Drip")->activeSelf());
    EXPECT_TRUE(Obj("Water")->activeSelf());
    Lift();
    h->Advance(2.0f);
    EXPECT_EQ(completions, 1);
    const float lastFrame = 4.0f * 0.1f;
    EXPECT_NEAR(completedAt - doneAt, lastFrame + 1.0f, 3.0f * h->config().frameSeconds);
}

TEST_F(BathTubTest, MendedAnEmptyDripListWaitsAFrameBeforeItStartsAgain) {
    tap->waterLoopSprite.clear();
    h->Advance(1.0f);  // without the wait the restart would never yield
    EXPECT_TRUE(tap->hasRunningRoutines());
    tap->waterSprites.clear();
    for (int drags = 0; drags < 20 && !tap->hasCompletedTwoRotations; ++drags) {
        Down(HandlePixels(-40.0f));
        for (int k = 0; k < 30 && !tap->hasCompletedTwoRotations; ++k) Move(10.0f, 1);
        Lift();
    }
    ASSERT_TRUE(tap->hasCompletedTwoRotations);
    h->Advance(1.5f);
    EXPECT_EQ(completions, 1);
}

TEST_F(BathTubTest, RegressionTheSpillChannelFadedToAQuarterIsRestoredWhenTheSceneEnds) {
    h->Advance(0.3f);
    EXPECT_NEAR(SpillVolume(), 0.25f, 1e-3f);
    engine::SceneManager::LoadScene("LevelSelection");
    h->Step(3);
    EXPECT_NEAR(SpillVolume(), 1.0f, 1e-4f);
}

TEST_F(BathTubTest, TheSolutionTurnsTheTapAndCompletes) {
    EXPECT_TRUE(Solve("BathTub"));
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(h->errors().empty());
}

}  // namespace
