// The candy jar: leftward travel from a press on the jar unscrews the lid by |dx| × 0.1 × frame
// time of texture offset, scrolling the lid's picture and lifting it from -3.2 toward -4 local;
// rightward travel and presses off the jar do nothing; the creaks cycle 0..4, each once the last
// has ended; at 1.5 the lid drops under gravity and the level completes 2.5 s later, once.
#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/MainTextureOffset.h"
#include "framework/events/GameBase.h"
#include "levels/rotate/JarCandies/TextureOffsetController.h"
#include "tests/levels/common/PixelFingerTest.h"

namespace {

using Velmora::Trickset::GameBase;
using Velmora::Trickset::JarCandies::TextureOffsetController;

class JarCandiesTest : public level_test::PixelFingerTest {
protected:
    void SetUp() override {
        PixelFingerTest::SetUp();
        PlayLevel("JarCandies");
        jar = h->levelObject()->GetComponent<TextureOffsetController>();
        ASSERT_NE(jar, nullptr);
    }
    /// `dx` pixels right of the jar's middle.
    engine::Vector2 JarPixels(float dx = 0.0f) const { return Pixels(Pos("Jar")) + engine::Vector2(dx, 0.0f); }
    float LidY() const { return jar->moveableCap->localPosition().y; }

    TextureOffsetController* jar = nullptr;
};

TEST_F(JarCandiesTest, LeftwardTravelUnscrewsByPixelsTimesSpeedTimesFrameTimeAndLiftsTheLid) {
    EXPECT_FLOAT_EQ(LidY(), -3.2f);
    Down(JarPixels(150.0f));
    Move(-15.0f, 20);  // 300 pixels
    const float expected = 300.0f * 0.1f * h->config().frameSeconds;
    EXPECT_NEAR(jar->currentOffsetX, expected, 1e-4f);
    EXPECT_NEAR(engine::MainTextureOffset(jar->targetMaterial.get()).x, expected, 1e-4f);
    EXPECT_NEAR(LidY(), -3.2f - 0.8f * expected / 1.5f, 1e-4f);
    Move(15.0f, 20);  // rightward: nothing, and never back
    EXPECT_NEAR(jar->currentOffsetX, expected, 1e-4f);
    Lift();
    Down(JarPixels(150.0f));  // progress carries over between drags
    Move(-15.0f, 20);
    EXPECT_NEAR(jar->currentOffsetX, 2.0f * expected, 1e-4f);
    Lift();
}

TEST_F(JarCandiesTest, APressOffTheJarUnscrewsNothing) {
    Down(Pixels(engine::Vector3(3.5f, 3.0f, 0.0f)));
    Move(-15.0f, 20);
    Lift();
    EXPECT_FLOAT_EQ(jar->currentOffsetX, 0.0f);
    EXPECT_EQ(h->soundsPlayed("unscrew0"), 0);
}

TEST_F(JarCandiesTest, TheCreaksCycleThroughFiveEachOnceTheLastHasEnded) {
    Down(JarPixels(150.0f));
    for (int i = 0; i < 7 && !jar->hasReachedTarget; ++i) {
        Move(-1.0f, 1);  // a sliver of progress that keeps asking for a creak
        h->Advance(0.6f);  // the creak ends meanwhile
    }
    Lift();
    for (int d = 0; d < 5; ++d) EXPECT_EQ(h->soundsPlayed("unscrew" + std::to_string(d)), d < 2 ? 2 : 1) << d;
    EXPECT_EQ(jar->cardCheck, 2);
}

TEST_F(JarCandiesTest, AFullUnscrewDropsTheLidAndCompletesOnceTwoAndAHalfSecondsLater) {
    for (int drags = 0; drags < 10 && !jar->hasReachedTarget; ++drags) {
        Down(JarPixels(150.0f));
        for (int k = 0; k < 20 && !jar->hasReachedTarget; ++k) Move(-15.0f, 1);
        if (!jar->hasReachedTarget) Lift();
    }
    ASSERT_TRUE(jar->hasReachedTarget);
    const float freeAt = Now();
    EXPECT_FLOAT_EQ(jar->currentOffsetX, 1.5f);
    EXPECT_NEAR(LidY(), -4.0f, 1e-4f);
    EXPECT_TRUE(GameBase::isInputDisabled);
    ASSERT_NE(jar->moveableCap->GetComponent<engine::Rigidbody2D>(), nullptr);
    const float worldY = jar->moveableCap->position().y;
    Lift();
    h->Advance(1.0f);
    EXPECT_LT(jar->moveableCap->position().y, worldY - 1.0f);  // it falls
    h->Advance(2.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_NEAR(completedAt - freeAt, 2.5f, 4.0f * h->config().frameSeconds);
}

TEST_F(JarCandiesTest, TheSolutionUnscrewsTheLidAndCompletes) {
    EXPECT_TRUE(Solve("JarCandies"));
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(h->errors().empty());
}

}  // namespace
