/*
 * Runs a reward level from scene start to departure. Start sets the frame rate and brings the
 * banner back after two frames; the levelComplete event then leads to the end card, the completion
 * report and a timed advance. The Next button and that timer both end in ProceedToNextLevel(),
 * while Home loads level selection directly. alreadyClicked is the shared latch between these
 * exits: the first one to set it wins and the others return without effect. The stored level
 * number is the one the reward level was entered from, so leaving forward stores that number plus
 * one.
 */
#include "framework/rewarded/GameManagerRewardedLevel.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "ads/AdsManager.h"
#include "ads/config/GameConfigurationManager.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/data/Schema.h"
#include "engine/platform/Application.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/render/Camera.h"
#include "framework/camera/RewardSceneCameras.h"
#include "framework/catalog/LevelArtPrefetch.h"
#include "framework/events/EventsManager.h"
#include "framework/events/GameBase.h"
#include "framework/gameplay/UIManager.h"
#include "framework/rewarded/RewardedAnalytics.h"
#include "framework/rewarded/RewardedLevelManager.h"
#include "framework/service/ServiceManager.h"
#include "framework/sound/AudioSources.h"
#include "framework/sound/ServiceSounds.h"
#include "framework/sound/SoundManager.h"
#include "framework/sound/SoundManagerConst.h"
#include "framework/state/PlayerPrefsManager.h"
#include "framework/state/UnlockedLevel.h"

namespace Velmora::Trickset {

using Velmora::Core::AudioSources;
using Velmora::Core::ServiceManager;
using Velmora::Core::SoundManager;

namespace {

constexpr int kFrameRate = 90;               // frames per second
constexpr float kAutoAdvanceSeconds = 3.0f;  // scaled, from completion to the automatic Next
constexpr int kLevelSelectionIndex = 1;      // build index
constexpr const char* kGameplayScene = "GamePlayScene";
constexpr const char* kLevelSelectionScene = "LevelSelection";

}  // namespace

// ---- scene start ----

void GameManagerRewardedLevel::Awake() {
    instance = this;
    // The cameras are published through static fields, so code outside this object can reach them
    // without a reference to the controller.
    RewardSceneCameras::mainCamera = mainCamera;
    RewardSceneCameras::renderTextureCamera = renderTextureCamera;
    // A snapshot for the described field; the methods below read the stored level again instead of
    // using it.
    currentLevel = PlayerPrefsManager::levelPrefs();
}

void GameManagerRewardedLevel::OnEnable() {
    // The listener captures a bare `this`, so OnDisable must remove it under the same key, or a
    // later event would call into a controller that is gone.
    EventsManager::levelComplete.Add(this, [this] { OnLevelComplete(); });
}

void GameManagerRewardedLevel::OnDisable() {
    EventsManager::levelComplete.Remove(this);
    // A reward level that faded a gameplay channel must not leave the next scene silent; only a
    // service object that already exists, since nothing is created while the scene goes away.
    if (ServiceManager* service = ServiceManager::storedInstance())
        if (SoundManager* sounds = service->soundManager.get()) sounds->RestoreGameplayVolumes();
}

void GameManagerRewardedLevel::Start() {
    engine::Application::SetTargetFrameRate(kFrameRate);
    StartCoroutine(BannerRoutine());
}

engine::Routine GameManagerRewardedLevel::BannerRoutine() {
    if (AdsManager* ads = AdsManager::instance) ads->HideMrecBanner();
    co_await engine::WaitForEndOfFrame();
    co_await engine::WaitForEndOfFrame();
    // The ads manager is looked up again rather than kept across the two waits, since it may have
    // appeared or gone in between.
    if (AdsManager* ads = AdsManager::instance) ads->ShowBanner(BannerPosition::Bottom, true);
}

// ---- completion ----

void GameManagerRewardedLevel::OnLevelComplete() {
    // The flag reads inversely to its name: false until the first completion, true afterwards.
    // Without it a repeated event would send a second report and start a second timer.
    if (IsFirstTime) return;
    IsFirstTime = true;
    GameBase::isInputDisabled = true;
    gameState = GameState::GameCompleted;
    if (_uiManager) _uiManager->levelComplete();
    if (winParticles) winParticles->SetActive(true);
    const RewardedLevelManager* spawner = rewardedlevelManager.get();
    // Without a spawner, or with a spawner that has no current entry, the report is skipped and
    // the rest of the completion still runs.
    if (const RewardedLevelData* entry = spawner ? spawner->currentRewardLevel() : nullptr)
        RewardedAnalytics::LevelCompleted(PlayerPrefsManager::levelPrefs(), entry->name);
    // alreadyClicked stays false here, so Next and Home remain usable during the wait.
    StartCoroutine(AutoAdvance());
    // The next level's art is made while the end card shows.
    Velmora::Core::PrefetchLevelArt(PlayerPrefsManager::levelPrefs() + 1);
}

engine::Routine GameManagerRewardedLevel::AutoAdvance() {
    co_await engine::WaitForSeconds(kAutoAdvanceSeconds);
    // If Next or Home was pressed during the wait, the scene change is already under way and the
    // timer must not start another.
    if (!alreadyClicked) ProceedToNextLevel();
}

// ---- leaving ----

void GameManagerRewardedLevel::clickOnNextButton() {
    // Checked before the tap so that a late press is silent. The latch is not set here:
    // ProceedToNextLevel() sets it itself and would return at once if it were already set.
    if (alreadyClicked) return;
    PlayTap();
    ProceedToNextLevel();
}

void GameManagerRewardedLevel::clickOnHomeButton() {
    if (alreadyClicked) return;
    // Set directly because this exit bypasses ProceedToNextLevel(); it also makes a pending
    // AutoAdvance() do nothing.
    alreadyClicked = true;
    PlayTap();
    engine::SceneManager::LoadScene(kLevelSelectionIndex);
}

// The public way forward, also callable without a completion, which is why it repeats the latch
// check, the input gate and the art prefetch instead of relying on earlier steps.
void GameManagerRewardedLevel::ProceedToNextLevel() {
    if (alreadyClicked) return;
    alreadyClicked = true;
    GameBase::isInputDisabled = true;
    UpdateLockedProgress();
    // Read once before the store below changes it; the interstitial request gets the level just
    // left, not the next one.
    const int n = PlayerPrefsManager::levelPrefs();
    ServiceManager* service = ServiceManager::instance();
    if (::GameConfigurationManager* policy = service ? service->gameConfigurationManager.get() : nullptr)
        policy->TryShowInterstitial(n, nullptr);
    // Stored before the gameplay scene is requested. With 50 levels, leaving from 49 stores 50 and
    // loads gameplay; leaving from 50 stores 51, fails the test below, and the value is replaced
    // by 1.
    PlayerPrefsManager::SetLevelPrefs(n + 1);
    // The load starts at once, also while an interstitial shows; the gameplay scene waits (a few
    // frames at most) for the next level's art, so its first frame is whole.
    if (n + 1 <= GameBase::levelsCount()) {
        Velmora::Core::PrefetchLevelArt(n + 1);
        Velmora::Core::LoadSceneWhenLevelArtIsMade(this, kGameplayScene);
    } else {
        PlayerPrefsManager::SetLevelPrefs(1);
        engine::SceneManager::LoadScene(kLevelSelectionScene);
    }
    // Requested after both branches, so the save follows the final level number, including the
    // reset to 1.
    engine::Prefs::RequestSave();
}

void GameManagerRewardedLevel::UpdateLockedProgress() { AdvanceUnlockedLevel(); }

// ---- other entry points ----

void GameManagerRewardedLevel::DisableInputs(bool status) {
    engine::Log::Info(std::string("Input Disabled ") + (status ? "True" : "False"));
    GameBase::isInputDisabled = status;
    // Only the disabling call stops the two gameplay channels; enabling input does not restart
    // them. The tap below plays in both cases, after the stop.
    if (status) {
        if (SoundManager* sounds = ServiceSounds()) {
            sounds->StopSound(AudioSources::gameplaySounds);
            sounds->StopSound(AudioSources::gameplaySounds2);
        }
    }
    PlayTap();
}

void GameManagerRewardedLevel::PlayTap() { PlayTapSound(); }

void GameManagerRewardedLevel::Describe(engine::Schema<GameManagerRewardedLevel>& s) {
    s.Base<engine::Behaviour>();
    s.Field("gameState", &GameManagerRewardedLevel::gameState);
    s.Field("rewardedlevelManager", &GameManagerRewardedLevel::rewardedlevelManager);
    s.Field("winParticles", &GameManagerRewardedLevel::winParticles);
    s.Field("mainCamera", &GameManagerRewardedLevel::mainCamera);
    s.Field("renderTextureCamera", &GameManagerRewardedLevel::renderTextureCamera);
    s.Field("_uiManager", &GameManagerRewardedLevel::_uiManager);
    s.Field("alreadyClicked", &GameManagerRewardedLevel::alreadyClicked);
    s.Field("currentLevel", &GameManagerRewardedLevel::currentLevel);
    s.Field("IsFirstTime", &GameManagerRewardedLevel::IsFirstTime);
    s.Method("clickOnNextButton", &GameManagerRewardedLevel::clickOnNextButton);
    s.Method("clickOnHomeButton", &GameManagerRewardedLevel::clickOnHomeButton);
    s.Method("ProceedToNextLevel", &GameManagerRewardedLevel::ProceedToNextLevel);
    s.Method("DisableInputs", &GameManagerRewardedLevel::DisableInputs);
}

}  // namespace Velmora::Trickset
