#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "framework/gameplay/GameManager.h"

namespace engine {
class Camera;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset {

class RewardedLevelManager;
class UIManager;

/// The reward-level scene's controller: a reduced copy of the gameplay controller's life cycle.
/// It shows the banner, answers the level's completion with the end card, and leaves for the next
/// numbered level (Next, or 3 s of scaled time after completion) or for level selection (Home).
/// Levels that also run in this scene reach its interface as `GameManagerRewardedLevel::instance`.
class GameManagerRewardedLevel : public engine::Behaviour {
public:
    /// The controller of the loaded reward-level scene (null when none is loaded).
    static inline engine::Ref<GameManagerRewardedLevel> instance;

    /// GameCompleted after completion.
    GameState gameState = GameState::none;
    /// The scene's spawner (the reward level's name for the reports).
    engine::Ref<RewardedLevelManager> rewardedlevelManager;
    /// Celebration particles, shown on completion.
    engine::Ref<engine::GameObject> winParticles;
    /// The scene's gameplay camera.
    engine::Ref<engine::Camera> mainCamera;
    /// The camera that renders into a texture.
    engine::Ref<engine::Camera> renderTextureCamera;
    /// The scene's interface.
    engine::Ref<UIManager> _uiManager;
    /// A leave action has started.
    bool alreadyClicked = false;
    /// The numbered level the reward level was entered from.
    int currentLevel = 0;
    /// Completion has been handled.
    bool IsFirstTime = false;

    /// Unless a leave began: "Tap", then ProceedToNextLevel().
    void clickOnNextButton();
    /// Once: "Tap", then level selection (build index 1); no interstitial, no Home flag.
    void clickOnHomeButton();
    /// Once: input held, locked-mode progress, an interstitial asked for, level n + 1 stored and
    /// "GamePlayScene" loaded (after the last level: level 1 and "LevelSelection").
    void ProceedToNextLevel();
    /// Sets the input gate to `status` (stopping the gameplay channels when true), then "Tap".
    void DisableInputs(bool status);

    static void Describe(engine::Schema<GameManagerRewardedLevel>& s);

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    /// The levelComplete listener; acts on the first call only.
    void OnLevelComplete();
    /// Hides the medium rectangle, waits for the end of two frames, shows the banner.
    engine::Routine BannerRoutine();
    /// ProceedToNextLevel() 3 s (scaled) after completion unless a leave action began.
    engine::Routine AutoAdvance();
    /// Raises the stored unlocked level in the locked progression mode.
    static void UpdateLockedProgress();
    static void PlayTap();
};

}  // namespace Velmora::Trickset
