// The juice-blender level: blending counts only while the button is held past the 0.25 s start,
// one step per 0.4 s, kept across presses; a release anywhere stops the blender and brings it and
// the jug back to rest; a press on nothing starts nothing; the step past the last picture completes
// the level 1 s later.
#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "framework/events/GameBase.h"
#include "levels/tap/JuiceBlend/JuiceBlendHandler.h"
#include "tests/levels/common/GameplayLevelTest.h"

namespace {

using Velmora::Trickset::GameBase;
using Velmora::Trickset::JuiceBlend::JuiceBlendHandler;

class JuiceBlendTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play("JuiceBlend");
        level = h->levelObject()->GetComponent<JuiceBlendHandler>();
        ASSERT_NE(level, nullptr);
        ASSERT_TRUE(h->WaitForLevelReady());
        pictures = static_cast<int>(level->requiredSprites.size());
        ASSERT_GE(pictures, 2);
        blenderRest = level->Juicer->transform()->localPosition();
        jugRest = level->juicerRenderer->transform()->localScale();
    }
    void TearDown() override {
        GameBase::isInputDisabled = false;
        GameplayLevelTest::TearDown();
    }
    engine::Vector3 Button() const { return level->juicerButton->transform()->position(); }

    JuiceBlendHandler* level = nullptr;
    int pictures = 0;
    engine::Vector3 blenderRest{0.0f}, jugRest{1.0f};
};

// Released inside the 0.25 s start: the shake ran, but no step and no blending sound.
TEST_F(JuiceBlendTest, AReleaseDuringTheStartTakesNoStep) {
    ASSERT_TRUE(h->hold(Button(), 0.15f));
    EXPECT_FALSE(level->isJuicerBlend);
    EXPECT_EQ(level->counter, 0);
    EXPECT_EQ(h->soundsPlayed("blenderstart"), 1);
    EXPECT_EQ(h->soundsPlayed("blenderend"), 1);
    EXPECT_EQ(h->soundsPlayed("blendermiddle"), 0);
}

// Steps are kept across presses; a release puts the blender, the jug and the button back to rest.
TEST_F(JuiceBlendTest, ProgressIsKeptAcrossPressesAndAReleaseRestoresTheRestPose) {
    ASSERT_TRUE(h->hold(Button(), 0.25f + 0.45f));
    EXPECT_EQ(level->counter, 1);
    EXPECT_EQ(level->juicerRenderer->sprite.get(), level->requiredSprites[1].get());
    EXPECT_GE(h->soundsPlayed("blendermiddle"), 1);
    h->Step();
    EXPECT_LT(glm::distance(level->Juicer->transform()->localPosition(), blenderRest), 1e-4f);
    EXPECT_LT(glm::distance(level->juicerRenderer->transform()->localScale(), jugRest), 1e-4f);
    EXPECT_EQ(level->juicerButton->GetComponent<engine::Image>()->sprite.get(), level->offSprite.get());
    ASSERT_TRUE(h->hold(Button(), 0.25f + 0.45f));
    EXPECT_EQ(level->counter, 2);
    EXPECT_EQ(completions, 0);
}

TEST_F(JuiceBlendTest, APressOnNothingStartsNothing) {
    ASSERT_TRUE(h->hold(engine::Vector3(-3.5f, -7.5f, 0.0f), 1.0f));
    EXPECT_EQ(level->counter, 0);
    EXPECT_EQ(h->soundsPlayed("blenderstart"), 0);
    EXPECT_EQ(h->soundsPlayed("blenderend"), 0) << "a release with no hit plays no end sound";
}

// n pictures: the n-th step completes; the jug shows the last picture; 1 s later the completion.
TEST_F(JuiceBlendTest, TheStepPastTheLastPictureCompletesOneSecondLater) {
    ASSERT_TRUE(h->press(Button()));
    const float pressed = Now();
    ASSERT_TRUE(h->AdvanceUntil([&] { return level->counter > pictures; }, 0.5f * pictures + 1.0f));
    const float done = Now();
    ASSERT_TRUE(h->release());
    EXPECT_EQ(level->juicerRenderer->sprite.get(), level->requiredSprites.back().get());
    EXPECT_TRUE(GameBase::isInputDisabled);
    EXPECT_EQ(level->stepCanvas->renderMode, engine::RenderMode::WorldSpace);
    EXPECT_EQ(static_cast<int>(h->haptics().size()), pictures);
    ASSERT_TRUE(h->AdvanceUntil([&] { return completions > 0; }, 2.0f));
    EXPECT_NEAR(completedAt - done, 1.0f, 0.05f);
    EXPECT_NEAR(done - pressed - 0.25f, 0.4f * pictures, 0.15f) << "one step per 0.4 s after the start";
}

}  // namespace
