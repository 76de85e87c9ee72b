// What the kitchen adds to the self-drag family, in the gameplay scene: the stations' wrong
// moves, the board record kept by the food that holds it, one completion, the fitted food
// collider, the knife's cutting clip, the level camera lent to the interface and given back;
// and, as the first reward level, offered on the end card, opened through a rewarded video and
// played to its end in the reward-level scene.
#include <string>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/data/Resources.h"
#include "engine/ui/Image.h"
#include "framework/events/GameBase.h"
#include "framework/gameplay/UIManager.h"
#include "framework/rewarded/GameManagerRewardedLevel.h"
#include "framework/rewarded/RewardedLevelManager.h"
#include "framework/state/PlayerPrefsManager.h"
#include "levels/selfdrag/VegsWashingAndCutting/Eatable.h"
#include "levels/selfdrag/VegsWashingAndCutting/KitchenTools.h"
#include "tests/levels/common/GameplayLevelTest.h"

namespace {

namespace V = Velmora::Trickset::VegsWashingAndCutting;
using Velmora::Trickset::GameBase;
using Velmora::Trickset::GameManagerRewardedLevel;
using Velmora::Trickset::PlayerPrefsManager;

class VegsTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play("VegsWashingAndCutting");
        level = h->levelObject()->GetComponent<V::VegsWashingAndCutting>();
        ASSERT_NE(level, nullptr);
        ASSERT_TRUE(h->WaitForLevelReady());
        ASSERT_EQ(level->_spawnedItems.size(), 5u);
    }
    V::Eatable* Food(const char* name) {
        for (const auto& f : level->_spawnedItems)
            if (f && f->gameObject()->name == name) return f.get();
        ADD_FAILURE() << "no food " << name;
        return nullptr;
    }
    void IntoSink(V::Eatable* food) {
        ASSERT_TRUE(h->drag(food->gameObject(), food->placedInSink->gameObject(), 0.3f));
        ASSERT_TRUE(h->WaitUntilIdle());
        ASSERT_EQ(food->_placement, V::PlacementState::InSink);
    }
    void RemoveSheet() {
        ASSERT_TRUE(h->tap("Sheet"));
        ASSERT_TRUE(h->WaitUntilIdle());
    }
    void WaterOn() {
        ASSERT_TRUE(h->tap("Sink/Tap"));
        h->Advance(0.6f);
    }
    V::VegsWashingAndCutting* level = nullptr;
};

TEST_F(VegsTest, ADirtyFoodDroppedOnTheBoardGoesHome) {
    RemoveSheet();
    V::Eatable* tomato = Food("Tomato");
    const engine::Vector3 home = tomato->transform()->position();
    ASSERT_TRUE(h->drag(tomato->gameObject(), h->Find("Board/Point"), 0.3f));
    ASSERT_TRUE(h->WaitUntilIdle());
    EXPECT_NEAR(glm::distance(tomato->transform()->position(), home), 0.0f, 1e-4f);
    EXPECT_EQ(tomato->_placement, V::PlacementState::None);
    EXPECT_EQ(level->CurrentEatableOnBoard(), Food("Chicken"));
}

TEST_F(VegsTest, OnlyTheFoodOnTheBoardClearsItsRecord) {
    // The chicken holds the board; a carrot washed 0.4 s after landing in a filled sink used to
    // clear the chicken's record, leaving the board looking held by nobody.
    RemoveSheet();
    V::Eatable* chicken = Food("Chicken");
    V::Eatable* carrot = Food("Carrot");
    ASSERT_EQ(level->CurrentEatableOnBoard(), chicken);
    WaterOn();
    IntoSink(carrot);
    h->Advance(0.6f);
    EXPECT_EQ(carrot->currentStage, V::ProcessingStage::Cutting);
    EXPECT_EQ(level->CurrentEatableOnBoard(), chicken);
}

TEST_F(VegsTest, TheWaterWashesOnlyWhatLiesInTheSink) {
    RemoveSheet();
    V::Eatable* broccoli = Food("Broccoli");
    IntoSink(broccoli);
    EXPECT_EQ(broccoli->currentStage, V::ProcessingStage::Washing);  // water off: nothing
    WaterOn();
    EXPECT_EQ(broccoli->currentStage, V::ProcessingStage::Cutting);
    EXPECT_FALSE(broccoli->dirtRenderer->gameObject()->activeSelf());
    EXPECT_EQ(Food("Garlic")->currentStage, V::ProcessingStage::Washing);
    // Off again does not undo the washing.
    ASSERT_TRUE(h->tap("Sink/Tap"));
    h->Advance(0.5f);
    EXPECT_EQ(broccoli->currentStage, V::ProcessingStage::Cutting);
}

TEST_F(VegsTest, TissuesAreRefusedUntilTheWetChickenLiesOnTheBoard) {
    RemoveSheet();
    ASSERT_TRUE(h->tap("TissueBox"));
    h->Step(2);
    int warned = 0;
    for (const std::string& w : h->warnings()) warned += w.find("Cannot spawn a tissue") != std::string::npos;
    EXPECT_EQ(warned, 1);
    int tissues = 0;
    for (engine::Transform* child : level->transform()->children())
        tissues += child->GetComponent<V::Tissue>() && child->gameObject()->activeSelf();
    EXPECT_EQ(tissues, 0);
}

TEST_F(VegsTest, TheKnifeCutsAWashedVegetableOnTheBoardPlayingItsStrokeClip) {
    RemoveSheet();
    V::Eatable* chicken = Food("Chicken");
    V::Eatable* carrot = Food("Carrot");
    auto* knife = level->knife.get();
    ASSERT_NE(knife, nullptr);
    const engine::Vector3 knifeHome = knife->transform()->position();

    // With the unwashed chicken on the board the knife only goes home.
    ASSERT_TRUE(h->drag(knife->gameObject(), h->Find("Board/Point"), 0.3f));
    ASSERT_TRUE(h->WaitUntilIdle());
    EXPECT_FALSE(knife->isCutting);
    EXPECT_NEAR(glm::distance(knife->transform()->position(), knifeHome), 0.0f, 1e-4f);

    IntoSink(chicken);
    EXPECT_EQ(level->CurrentEatableOnBoard(), nullptr);
    IntoSink(carrot);
    WaterOn();
    ASSERT_EQ(carrot->currentStage, V::ProcessingStage::Cutting);
    ASSERT_TRUE(h->drag(carrot->gameObject(), h->Find("Board/Point"), 0.3f));
    ASSERT_TRUE(h->WaitUntilIdle());
    ASSERT_EQ(level->CurrentEatableOnBoard(), carrot);

    ASSERT_TRUE(h->drag(knife->gameObject(), h->Find("Board/Point"), 0.3f));
    EXPECT_TRUE(knife->isCutting);
    EXPECT_NEAR(carrot->transform()->eulerAngles().z, 270.0f, 0.5f);  // a quarter turn at once
    // The last stroke plays the knife's default clip: the blade swings.
    engine::Transform* blade = h->Find("Knife/Blade")->transform();
    bool swung = false;
    ASSERT_TRUE(h->AdvanceUntil([&] {
        swung |= knife->KnifeAnimator->enabled() && std::abs(blade->localEulerAngles().z) > 5.0f;
        return !knife->isCutting;
    }, 3.0f));
    EXPECT_TRUE(swung);
    EXPECT_FALSE(knife->KnifeAnimator->enabled());
    EXPECT_EQ(h->soundsPlayed("VCutting"), 1);
    ASSERT_TRUE(h->WaitUntilIdle());
    EXPECT_EQ(carrot->currentStage, V::ProcessingStage::Complete);
    EXPECT_NEAR(glm::distance(carrot->transform()->position(), carrot->finalPlatePosition->position()), 0.0f, 1e-3f);
    EXPECT_NEAR(glm::distance(knife->transform()->position(), knifeHome), 0.0f, 1e-4f);
    EXPECT_EQ(completions, 0);
}

TEST_F(VegsTest, EachFoodTakesPressesOverAllOfItsPictures) {
    // The collider is fitted around the food and its overlays: a 1.5-unit picture.
    for (const auto& food : level->_spawnedItems) {
        auto* box = food->GetComponent<engine::BoxCollider2D>();
        ASSERT_NE(box, nullptr) << food->gameObject()->name;
        EXPECT_NEAR(box->size().x, 1.6f, 0.11f) << food->gameObject()->name;
        EXPECT_NEAR(box->size().y, 1.6f, 0.11f) << food->gameObject()->name;
    }
}

TEST_F(VegsTest, TheLastServedFoodRequestsTheCompletionOnce) {
    for (const auto& food : level->_spawnedItems) food->currentStage = V::ProcessingStage::Complete;
    level->CheckCompletion();
    level->CheckCompletion();  // the landing on the plate checks again
    EXPECT_TRUE(GameBase::isInputDisabled);
    h->Advance(1.5f);
    EXPECT_EQ(completions, 1);
    EXPECT_NEAR(completedAt - uiHiddenAt, 0.5f, 0.05f);
}

TEST_F(VegsTest, TheLevelCameraIsLentToTheInterfaceAndGivenBack) {
    auto* canvas = h->uiManager()->gameObject()->GetComponent<engine::Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->worldCamera.get(), level->makeUpRemovalCamera.get());
    EXPECT_EQ(level->uICanvas.get(), canvas);
    engine::Destroy(h->levelObject());
    h->Step(2);
    EXPECT_EQ(canvas->worldCamera.get(), nullptr);
}

// ---- the reward level ----

class VegsRewardTest : public level_test::GameplayLevelTest {
protected:
    /// The offered entry's card picture, as the reward set gives it.
    static engine::AssetRef<engine::Sprite> reward_set_card() {
        auto set = engine::Resources::Load<Velmora::Trickset::RewardedLevelSet>("Data/RewardedLevelSet");
        return set && !set->rewardedLevels.empty() ? set->rewardedLevels[0].cardImg.ref() : engine::AssetRef<engine::Sprite>{};
    }
};

TEST_F(VegsRewardTest, OfferedOnTheEndCardOpenedByAVideoAndPlayedInTheRewardScene) {
    harness::TestAds* ads = h->InstallAds();
    PlayerPrefsManager::SetRewardLevelPrefs(0);
    ASSERT_TRUE(h->PlayLevel(1));
    h->Advance(0.4f);
    const int n = PlayerPrefsManager::levelPrefs();
    // The end card carries the offer: the next reward level's card.
    h->uiManager()->completeUi->SetActive(true);
    h->Step(2);
    engine::GameObject* card = h->Find("Canvas/EndCard/RewardedLevelPanel/Card");
    ASSERT_NE(card, nullptr);
    ASSERT_TRUE(card->activeInHierarchy());
    engine::GameObject* shown = h->Find("Canvas/EndCard/RewardedLevelPanel/Card/Picture");
    auto* picture = shown ? shown->GetComponent<engine::Image>() : nullptr;
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->sprite.get(), reward_set_card().get());
    card->GetComponent<engine::Button>()->Press();
    EXPECT_EQ(ads->rewardedRequests, 1);
    h->Step(3);
    ASSERT_EQ(h->activeScene(), "RewardLevelGamePlay");
    GameManagerRewardedLevel* reward = GameManagerRewardedLevel::instance.get();
    ASSERT_NE(reward, nullptr);
    engine::GameObject* spawned = reward->rewardedlevelManager->currentSpawnedLevel.get();
    ASSERT_NE(spawned, nullptr);
    auto* vegs = spawned->GetComponent<V::VegsWashingAndCutting>();
    ASSERT_NE(vegs, nullptr);
    EXPECT_EQ(vegs->_spawnedItems.size(), 5u);
    // Its interface is the reward controller's.
    auto* canvas = reward->_uiManager->gameObject()->GetComponent<engine::Canvas>();
    EXPECT_EQ(vegs->uICanvas.get(), canvas);
    EXPECT_EQ(canvas->worldCamera.get(), vegs->makeUpRemovalCamera.get());

    h->SetLevelProbe([] {
        auto* r = GameManagerRewardedLevel::instance.get();
        return r && r->rewardedlevelManager ? r->rewardedlevelManager->currentSpawnedLevel.get() : nullptr;
    }, [] { return !GameBase::isInputDisabled && !GameBase::isInternetPanel; });
    h->Advance(0.4f);
    ASSERT_TRUE(Solve("VegsWashingAndCutting"));
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(reward->gameState, Velmora::Trickset::GameState::GameCompleted);
    // Then on to the next numbered level.
    ASSERT_TRUE(h->AdvanceUntil([&] { return h->activeScene() == "GamePlayScene"; }, 5.0f));
    EXPECT_EQ(h->storedLevel(), n + 1);
    EXPECT_TRUE(h->errors().empty()) << h->errors().front();
}

}  // namespace
