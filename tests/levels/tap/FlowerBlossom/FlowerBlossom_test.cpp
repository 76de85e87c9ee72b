// The watering can: a held press on the can tips it and pours 0.3 s later; the flower takes one
// picture per 0.75 s of pouring, over any number of holds, with a soft tick each; a release winds
// the water back, then stops the sound, then stands the can up; a release inside the tilt never
// pours. The last picture stops the water and completes the level 1.5 s after it is wound back,
// once. A press beside the can does nothing; the no-network notice and a pause of the app hold
// nothing wrong; a level object without flower pictures says so at load.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Application.h"
#include "engine/platform/Haptics.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/events/GameBase.h"
#include "framework/service/ServiceManager.h"
#include "framework/sound/SoundManager.h"
#include "levels/tap/FlowerBlossom/FlowerBloomHandler.h"
#include "tests/levels/common/GameplayLevelTest.h"
#include "tools/harness/Harness.h"

namespace {

using Velmora::Core::AudioSources;
using Velmora::Trickset::GameBase;
using Velmora::Trickset::FlowerBlossom::FlowerBloomHandler;

constexpr float kTilt = 0.3f;   // seconds from the press to the water
constexpr float kStage = 0.75f;  // seconds of pouring per picture

class FlowerBlossomTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play("FlowerBlossom");
        level = h->levelObject()->GetComponent<FlowerBloomHandler>();
        ASSERT_NE(level, nullptr);
        can = Obj("Can");
        ASSERT_TRUE(can && level->waterSprite && level->flowerSprite);
        ASSERT_EQ(level->flowerSprites.size(), 4u);
    }
    float CanTilt() const { return std::remainder(can->transform()->eulerAngles().z, 360.0f); }
    bool Pouring() const {
        return Velmora::Core::ServiceManager::instance()->soundManager->isAudioPlaying(AudioSources::gameplaySounds);
    }
    int SoftTicks() const {
        int n = 0;
        for (const auto& p : h->haptics()) n += p.type == engine::HapticType::Soft ? 1 : 0;
        return n;
    }
    const engine::Sprite* Shown() const { return level->flowerSprite->sprite.get(); }

    FlowerBloomHandler* level = nullptr;
    engine::GameObject* can = nullptr;
};

TEST_F(FlowerBlossomTest, APressBesideTheCanDoesNothing) {
    const engine::Sprite* bud = Shown();
    ASSERT_TRUE(h->hold(Obj("Pot"), 1.5f));
    EXPECT_EQ(h->soundsPlayed("watering"), 0);
    EXPECT_EQ(level->counter, 0);
    EXPECT_EQ(Shown(), bud);
    EXPECT_NEAR(CanTilt(), 0.0f, 0.01f);
}

TEST_F(FlowerBlossomTest, AReleaseInsideTheTiltNeverPours) {
    ASSERT_TRUE(h->hold(can, kTilt - 0.1f));
    h->Advance(1.0f);
    EXPECT_EQ(h->soundsPlayed("watering"), 0);
    EXPECT_FALSE(level->isBlooming);
    EXPECT_EQ(level->counter, 0);
    EXPECT_NEAR(CanTilt(), 0.0f, 0.5f) << "the can stood up again";
}

// ---- how long the holds pour ----

struct HoldCase {
    const char* name;
    std::vector<float> holds;  // seconds each press is held
    int stage;                 // the counter after them
};

class FlowerBlossomHolds : public FlowerBlossomTest, public ::testing::WithParamInterface<HoldCase> {};

TEST_P(FlowerBlossomHolds, EachThreeQuartersOfASecondOfPouringOpensOnePicture) {
    for (float held : GetParam().holds) {
        ASSERT_TRUE(h->hold(can, held));
        h->Advance(0.5f);
    }
    EXPECT_EQ(level->counter, GetParam().stage);
    EXPECT_EQ(SoftTicks(), GetParam().stage);
    if (GetParam().stage > 0) EXPECT_EQ(Shown(), level->flowerSprites[GetParam().stage - 1].get());
    EXPECT_EQ(completions, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FlowerBlossomHolds,
    ::testing::Values(HoldCase{"JustShortOfAPicture", {kTilt + kStage - 0.1f}, 0},
                      HoldCase{"OnePicture", {kTilt + kStage + 0.1f}, 1},
                      HoldCase{"TwoPicturesInOneHold", {kTilt + 2 * kStage + 0.1f}, 2},
                      HoldCase{"TwoHoldsAddUp", {kTilt + 0.5f, kTilt + 0.5f}, 1},
                      HoldCase{"ThreePicturesOverThreeHolds", {kTilt + 0.8f, kTilt + 0.8f, kTilt + 0.8f}, 3}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FlowerBlossomTest, AReleaseWindsTheWaterBackThenStopsTheSoundThenStandsTheCanUp) {
    ASSERT_TRUE(h->press(can));
    h->Advance(kTilt + 0.4f);
    EXPECT_TRUE(Pouring());
    EXPECT_NEAR(CanTilt(), 45.0f, 0.5f);
    ASSERT_TRUE(level->waterSprite->sprite);
    ASSERT_TRUE(h->release());
    int frames = 0;
    for (; level->waterSprite->sprite && frames < 20; ++frames) {
        EXPECT_TRUE(Pouring()) << "the sound lasts while the water winds back";
        h->Step();
    }
    EXPECT_GE(frames, 1) << "the start frames show again back to the first";
    EXPECT_FALSE(level->waterSprite->sprite);
    EXPECT_FALSE(Pouring());
    h->Advance(0.3f);
    EXPECT_NEAR(CanTilt(), 0.0f, 0.5f);
    ASSERT_TRUE(h->hold(can, kTilt - 0.05f));
    EXPECT_EQ(h->soundsPlayed("watering"), 1) << "a new press pours only after its tilt";
}

TEST_F(FlowerBlossomTest, TheLastPictureCompletesOnceAfterTheWaterIsWoundBack) {
    ASSERT_TRUE(h->press(can));
    ASSERT_TRUE(h->AdvanceUntil([] { return GameBase::isInputDisabled; }, kTilt + 4 * kStage + 0.5f));
    EXPECT_EQ(Shown(), level->flowerSprites.back().get());
    EXPECT_FALSE(Pouring());
    ASSERT_TRUE(h->release());
    ASSERT_TRUE(h->AdvanceUntil([this] { return !level->waterSprite->sprite; }, 0.3f));
    const float woundBack = Now();
    ASSERT_TRUE(h->AdvanceUntil([this] { return completions > 0; }, 2.0f));
    EXPECT_NEAR(completedAt - woundBack, 1.5f, 0.05f);
    EXPECT_NEAR(CanTilt(), 0.0f, 0.5f);
    EXPECT_EQ(SoftTicks(), 4);
    h->Advance(2.0f);
    EXPECT_EQ(completions, 1);
}

TEST_F(FlowerBlossomTest, TheNoNetworkNoticeHoldsThePress) {
    GameBase::isInternetPanel = true;
    ASSERT_TRUE(h->hold(can, 1.0f));
    EXPECT_EQ(h->soundsPlayed("watering"), 0);
    EXPECT_NEAR(CanTilt(), 0.0f, 0.01f);
}

TEST_F(FlowerBlossomTest, AHoldAcrossAPauseOfTheAppLosesNothing) {
    ASSERT_TRUE(h->press(can));
    h->Advance(kTilt + 1.0f);
    engine::Application::NotifyPause(true);
    h->Step();
    engine::Application::NotifyPause(false);
    EXPECT_TRUE(level->isBlooming);
    ASSERT_TRUE(h->AdvanceUntil([] { return GameBase::isInputDisabled; }, 4 * kStage));
    ASSERT_TRUE(h->release());
    ASSERT_TRUE(h->AdvanceUntil([this] { return completions > 0; }, 2.0f));
}

TEST_F(FlowerBlossomTest, TheSolutionHoldsTheCanUntilTheFlowerIsOpen) {
    ASSERT_TRUE(Solve("FlowerBlossom"));
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(h->errors().empty()) << h->errors().front();
}

TEST(FlowerBlossomData, ALevelObjectWithoutFlowerPicturesSaysSoAndOpensNothing) {
    RegisterLevelTypes();
    harness::Harness h;
    // Pouring from the start: the bloom step runs every frame on an empty list.
    ASSERT_NE(h.LoadJson(R"({"name": "Bare", "components": [
        {"type": "Velmora.Trickset.FlowerBlossom.FlowerBloomHandler", "isBlooming": true,
         "flowerSprite": {"ref": "Flower"}, "waterSprite": {"ref": "Flower"}}],
      "children": [{"name": "Flower", "components": [{"type": "SpriteRenderer"}]}]})",
                         "bareflower.json"),
              nullptr);
    h.Advance(2.0f);
    const auto errors = h.errors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("flowerSprites"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("Bare"), std::string::npos) << errors[0];
    EXPECT_EQ(h.level()->GetComponent<FlowerBloomHandler>()->counter, 0);
}

}  // namespace
