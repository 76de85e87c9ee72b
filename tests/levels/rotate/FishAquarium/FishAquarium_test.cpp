// The fish bowl: tilted 44 degrees and let go the jar swings back upright and its water levels
// again; past 45 it pours to the side it was tilted, lid and jar turning that way; with
// rotateOnClick a tap pours it to the positive side at once; the fish splashes down, swims and
// settles, and the level completes once; a second built-in splash reuses its particle object,
// and a fan of one bubble sends it straight up.
#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "framework/events/GameBase.h"
#include "levels/rotate/FishAquarium/AquariumFish.h"
#include "levels/rotate/FishAquarium/FishAquariumLevelManager.h"
#include "levels/rotate/FishAquarium/FishBowl.h"
#include "tests/levels/common/GameplayLevelTest.h"

namespace {

using Velmora::Trickset::GameBase;
using Velmora::Trickset::FishAquarium::AquariumFish;
using Velmora::Trickset::FishAquarium::FishAquariumLevelManager;
using Velmora::Trickset::FishAquarium::FishBowl;

// Brings an angle into the half turn either side of zero, so that a turn to the negative side
// keeps its sign: 300 degrees reads as -60, and 359.99 as -0.01, which still passes a check for
// nearly upright.
float Signed(float degrees) { return engine::math::DeltaAngle(0.0f, degrees); }

class FishAquariumTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play("FishAquarium");
        ASSERT_TRUE(h->WaitForLevelReady());
        level = h->levelObject()->GetComponent<FishAquariumLevelManager>();
        ASSERT_NE(level, nullptr);
        bowl = level->fishBowl.get();
        fish = level->aquariumFish.get();
        // A fatal failure in SetUp keeps the test body from running, so the tests use these
        // pointers without checking them again.
        ASSERT_NE(bowl, nullptr);
        ASSERT_NE(fish, nullptr);
        // A copy taken while the jar is at rest: drags are measured from this fixed point, not
        // from the jar as it turns.
        grip = bowl->bowlRoot->position();
    }
    void TearDown() override {
        // The flag is static and outlives the level, so a value left true would carry over into
        // the next test.
        GameBase::isInputDisabled = false;
        GameplayLevelTest::TearDown();
    }
    /// Finger 0 down on the jar, `dx` world units sideways in 10 frames, then held `holdFrames`.
    void Drag(float dx, int holdFrames) {
        ASSERT_TRUE(h->touchDown(0, grip));
        h->Step();
        // Both loops end at the pour, so a caller gets control back in the frame it is first seen.
        // The finger stays down until Lift.
        for (int i = 1; i <= 10 && !bowl->hasPoured; ++i) {
            ASSERT_TRUE(h->touchMove(0, grip + engine::Vector3(dx * static_cast<float>(i) / 10.0f, 0.0f, 0.0f)));
            h->Step();
        }
        for (int i = 0; i < holdFrames && !bowl->hasPoured; ++i) h->Step();
    }
    void Lift() {
        ASSERT_TRUE(h->touchUp(0));
        h->Step();
    }
    /// The drag that asks for a tilt of `degrees`.
    float For(float degrees) const { return degrees / (bowl->rotationSensitivity * -40.0f); }

    FishAquariumLevelManager* level = nullptr;
    FishBowl* bowl = nullptr;
    AquariumFish* fish = nullptr;
    engine::Vector3 grip{0.0f};
};

TEST_F(FishAquariumTest, TiltedShortOfThePourTheJarSwingsBackAndItsWaterLevels) {
    // One degree under the pour; the held frames give the jar time to come to the asked tilt.
    Drag(For(44.0f), 60);
    EXPECT_NEAR(bowl->currentRotationZ, 44.0f, 0.1f);
    EXPECT_FALSE(bowl->hasPoured);
    // The level water picture is faded while the jar is tilted and must be fully opaque again once
    // it is upright.
    EXPECT_LT(Obj("Stand/Jar/Water")->GetComponent<engine::SpriteRenderer>()->alpha(), 0.35f);
    Lift();
    h->Advance(1.5f);
    EXPECT_NEAR(Signed(bowl->bowlRoot->localEulerAngles().z), 0.0f, 0.01f);
    EXPECT_FLOAT_EQ(bowl->currentRotationZ, 0.0f);
    EXPECT_NEAR(bowl->currentWaterLocalAngle, 0.0f, 0.05f);
    EXPECT_FLOAT_EQ(Obj("Stand/Jar/Water")->GetComponent<engine::SpriteRenderer>()->alpha(), 1.0f);
    EXPECT_EQ(h->soundsPlayed("FishAquariumPour"), 0);
}

struct SideCase {
    const char* name;
    float tilt;  // the tilt the drag asks for, degrees
    // 1 or -1; multiplying a signed angle by it lets one comparison serve both sides: -100 * -1 =
    // 100, which is past 90.
    float side;  // the way the jar and the lid turn
};

class FishBowlPour : public FishAquariumTest, public ::testing::WithParamInterface<SideCase> {};

TEST_P(FishBowlPour, TheJarPoursToTheSideItWasTilted) {
    const SideCase& c = GetParam();
    Drag(For(c.tilt), 60);
    ASSERT_TRUE(bowl->hasPoured);
    EXPECT_EQ(h->soundsPlayed("FishAquariumPour"), 1);
    Lift();
    h->Advance(0.3f);
    // The angles have to be read before the next advance, after which the jar can no longer be
    // found.
    EXPECT_GT(Signed(bowl->bowlRoot->localEulerAngles().z) * c.side, 90.0f);
    EXPECT_NEAR(Signed(bowl->jarTop->localEulerAngles().z), 60.0f * c.side, 0.5f);
    h->Advance(0.4f);
    EXPECT_EQ(Obj("Stand/Jar"), nullptr) << "the jar is gone once the fish meets the water";
}

INSTANTIATE_TEST_SUITE_P(Table, FishBowlPour,
                         ::testing::Values(SideCase{"Left", 80.0f, 1.0f}, SideCase{"Right", -80.0f, -1.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FishAquariumTest, WithRotateOnClickATapPoursToThePositiveSideAtOnce) {
    bowl->rotateOnClick = true;
    ASSERT_TRUE(h->tap(grip));
    EXPECT_TRUE(bowl->hasPoured);
    // No drag has set a tilt here; the tap itself puts the angle on the positive threshold.
    EXPECT_FLOAT_EQ(bowl->currentRotationZ, bowl->pourThreshold);
    h->Advance(0.3f);
    EXPECT_GT(Signed(bowl->bowlRoot->localEulerAngles().z), 90.0f);
}

TEST_F(FishAquariumTest, TheFishSplashesDownSwimsAndSettlesAndTheLevelCompletesOnce) {
    Drag(For(80.0f), 60);
    ASSERT_TRUE(bowl->hasPoured);
    const float pouredAt = Now();
    Lift();
    // The splash delay counts twice on the way to the splash but once in settleSeconds, so the
    // second wait must not hold up the swim.
    const float toWater = 2.0f * fish->splashDelay + fish->entryDuration;
    h->Advance(toWater + 0.05f);
    EXPECT_EQ(h->soundsPlayed("FishAquariumSplash"), 1);
    EXPECT_NE(Obj("FishWaterSplash"), nullptr);
    EXPECT_NE(Obj("FishSplashRipple"), nullptr);
    // Bubbles are numbered from 0, so this is the ninth.
    EXPECT_NE(Obj("FishSplashBubble_8"), nullptr);
    ASSERT_TRUE(h->AdvanceUntil([&] { return level->isComplete; }, 6.0f));
    const float settleSeconds =
        fish->splashDelay + fish->entryDuration + fish->diveDuration + 3.0f * fish->happySwimDuration;
    EXPECT_NEAR(Now() - pouredAt, settleSeconds, 3.0f * h->config().frameSeconds);
    EXPECT_LT(glm::distance(fish->transform()->position(), fish->idlePosition), 0.05f);
    EXPECT_TRUE(Obj("Hearts")->activeSelf());
    EXPECT_EQ(h->soundsPlayed("FishAquariumHappy"), 1);
    EXPECT_EQ(Obj("FishSplashRipple"), nullptr);
    // The completion delay runs from the settling, not from the pour.
    const float settledAt = Now();
    h->Advance(level->completeDelay + 0.1f);
    EXPECT_EQ(completions, 1);
    EXPECT_NEAR(completedAt - settledAt, level->completeDelay, 2.5f * h->config().frameSeconds);
}

TEST_F(FishAquariumTest, ASecondBuiltInSplashReusesItsParticleObject) {
    fish->PlayWaterSplash();
    engine::ParticleSystem* first = fish->splashParticles.get();
    ASSERT_NE(first, nullptr);
    h->Step();
    fish->PlayWaterSplash();
    EXPECT_EQ(fish->splashParticles.get(), first);
    // Counting the children also catches a stray second object that the unchanged pointer alone
    // would not reveal.
    int splashes = 0;
    for (engine::Transform* child : h->levelObject()->transform()->children())
        if (child->gameObject()->name == "FishWaterSplash") ++splashes;
    EXPECT_EQ(splashes, 1);
}

TEST_F(FishAquariumTest, AFanOfOneBubbleSendsItStraightUp) {
    // Must be set before the splash is played. A single bubble is the fan's edge case, with no
    // neighbour to spread away from.
    fish->splashBubbleCount = 1;
    fish->PlayWaterSplash();
    h->Step();
    engine::GameObject* bubble = Obj("FishSplashBubble_0");
    ASSERT_NE(bubble, nullptr);
    EXPECT_EQ(Obj("FishSplashBubble_1"), nullptr);
    const float startY = bubble->transform()->position().y;
    // Half its duration, so the bubble is looked at in mid-flight while it still exists.
    h->Advance(fish->splashBubbleDuration * 0.5f);
    EXPECT_NEAR(bubble->transform()->position().x, fish->waterEntryPosition.x, 1e-4f);
    EXPECT_GT(bubble->transform()->position().y, startY + 0.5f);
}

}  // namespace
