// Rock star: each tap on the guitar, drum or mic adds 11.25 to the hair's speed, the turtle takes
// 11.25 off; the hair turns speed x 10 degrees a second and stands still at 0 or less. At 135 the
// girl flies up once (onComplete raised once) and the level completes 4 s later (the interface
// goes at 3 s, while she still rises). Each action plays the scene's animator 0.1 faster, also
// after she has gone. The instruments' clips play on the level's own source, which the sound
// switch mutes at the level's start.
#include <string>

#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/fx/Animator.h"
#include "framework/interaction/TappableObject.h"
#include "levels/tap/RockStar/GirlRockstar.h"
#include "tests/levels/common/GameplayLevelTest.h"

namespace {

class RockStarTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play("RockStar");
        ASSERT_TRUE(h->WaitForLevelReady());
        girl = h->levelObject()->GetComponent<GirlRockstar>();
        ASSERT_TRUE(girl && girl->hairRotator && girl->_animator && girl->girlTarget);
    }
    float HairAngle() const { return girl->hairRotator->eulerAngles().z; }
    /// Taps an instrument and waits out its punch.
    void Strike(const std::string& instrument) {
        ASSERT_TRUE(h->tap(instrument));
        h->Advance(0.3f);
    }

    GirlRockstar* girl = nullptr;
};

struct TapCase {
    const char* instrument;
    float speedAfter;
};

// The rock instruments speed the hair up, the turtle slows it; the animator starts held and
// speeds up by 0.1 on every action, the turtle's included.
TEST_F(RockStarTest, EachActionStepsTheHairAndTheAnimator) {
    EXPECT_FLOAT_EQ(girl->_animator->speed, 0.0f) << "held at start";
    const TapCase cases[] = {{"Guitar", 11.25f}, {"Drum", 22.5f}, {"Turtle", 11.25f}, {"Mic", 22.5f}, {"Turtle", 11.25f}};
    int actions = 0;
    for (const TapCase& c : cases) {
        Strike(c.instrument);
        ++actions;
        EXPECT_FLOAT_EQ(girl->hairRotationSpeed, c.speedAfter) << c.instrument;
        EXPECT_NEAR(girl->_animator->speed, 0.1f * static_cast<float>(actions), 1e-5f) << c.instrument;
    }
    EXPECT_FALSE(girl->movingUp);
}

struct SpinCase {
    float speed;
    float degreesPerSecond;
};

TEST_F(RockStarTest, TheHairTurnsBySpeedTimesTenAndStandsStillAtZeroOrLess) {
    const SpinCase cases[] = {{11.25f, 112.5f}, {4.5f, 45.0f}, {0.0f, 0.0f}, {-11.25f, 0.0f}};
    for (const SpinCase& c : cases) {
        girl->hairRotationSpeed = c.speed;
        const float before = HairAngle();
        h->Advance(0.2f);
        float turned = HairAngle() - before;
        if (turned < 0.0f) turned += 360.0f;
        EXPECT_NEAR(turned, c.degreesPerSecond * 0.2f, 0.5f) << c.speed;
    }
}

// Twelve rock taps reach 135: she flies up once, her shadow shrinks away, and the level completes
// 4 s after that tap's action while she is still on her way up; later actions start nothing new.
TEST_F(RockStarTest, TopSpeedFliesTheGirlUpOnceAndCompletesFourSecondsLater) {
    const char* rock[] = {"Guitar", "Drum", "Mic"};
    for (int i = 0; i < 11; ++i) Strike(rock[i % 3]);
    ASSERT_FLOAT_EQ(girl->hairRotationSpeed, 123.75f);
    EXPECT_FALSE(girl->movingUp);
    ASSERT_TRUE(h->tap("Guitar"));
    ASSERT_TRUE(h->AdvanceUntil([&] { return girl->movingUp; }, 0.5f));
    const float flew = Now();
    EXPECT_EQ(h->raisedBy(girl, "onComplete"), 1);
    girl->IncreaseHairRotationSpeed(11.25f);
    girl->IncreaseHairRotationSpeed(-200.0f);
    EXPECT_NEAR(girl->_animator->speed, 1.4f, 1e-4f) << "the animator steps on after she left";
    ASSERT_TRUE(h->AdvanceUntil([&] { return uiHiddenAt >= 0.0f; }, 4.0f));
    EXPECT_LT(girl->girlTarget->localPosition().y, 15.0f - 0.5f) << "still rising when the interface goes";
    EXPECT_EQ(completions, 0);
    ASSERT_TRUE(h->AdvanceUntil([&] { return completions > 0; }, 2.0f));
    EXPECT_NEAR(completedAt - flew, 4.0f, 0.05f);
    EXPECT_NEAR(uiHiddenAt - flew, 3.0f, 0.05f);
    EXPECT_NEAR(girl->girlTargetShadow->localScale().x, 0.0f, 1e-4f);
    h->Advance(2.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(h->raisedBy(girl, "onComplete"), 1);
}

// A level started with the sound switch off keeps its instruments silent.
TEST_F(RockStarTest, TheSoundSwitchMutesTheInstruments) {
    EXPECT_FALSE(h->levelObject()->GetComponent<engine::AudioSource>()->mute);
    Velmora::Core::SettingsState::SetSoundState(false);
    Play("RockStar");
    ASSERT_TRUE(h->WaitForLevelReady());
    auto* source = h->levelObject()->GetComponent<engine::AudioSource>();
    girl = h->levelObject()->GetComponent<GirlRockstar>();
    Strike("Drum");
    EXPECT_TRUE(source->mute);
    EXPECT_FLOAT_EQ(girl->hairRotationSpeed, 11.25f) << "the action counts all the same";
}

// Without a girl the flight is spent and nothing follows.
TEST_F(RockStarTest, WithoutAGirlTopSpeedCompletesNothing) {
    girl->girlTarget.reset();
    girl->IncreaseHairRotationSpeed(GirlRockstar::kFlyAtSpeed);
    EXPECT_TRUE(girl->movingUp);
    h->Advance(5.0f);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(h->raisedBy(girl, "onComplete"), 0);
}

}  // namespace
