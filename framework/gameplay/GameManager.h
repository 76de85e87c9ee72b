#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class Camera;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset {

class HintBulbHandler;
class UIManager;

/// Where the level of the gameplay scene stands.
enum class GameState { none = 0, GamePlaying = 1, GameCompleted = 2 };

/// The gameplay scene's controller: loads the current level's object from the level table, places
/// it, reports the start, answers the level's completion with the end card, and carries out Next,
/// Replay, Home, Skip and Hint. Every visit of a level is a fresh load of the scene, so its state
/// lives exactly one level long. Levels reach it as `GameManager::instance`.
class GameManager : public engine::Behaviour {
public:
    /// The controller of the loaded gameplay scene (null when none is loaded).
    static inline engine::Ref<GameManager> instance;

    /// The gameplay interface; levels with their own camera take its canvas.
    engine::Ref<UIManager> _uiManager;
    /// The hint bulb; without one the hint button only warns.
    engine::Ref<HintBulbHandler> hintBulbHandler;
    /// Celebration particles, shown on completion.
    engine::Ref<engine::GameObject> winParticles;
    /// The gameplay camera; levels convert screen points to world points with it.
    engine::Ref<engine::Camera> mainCamera;
    /// The camera that renders into a texture.
    engine::Ref<engine::Camera> renderTextureCamera;
    /// GamePlaying from the start, GameCompleted after completion.
    GameState gameState = GameState::none;
    /// Scene-data switch: when true no level is loaded.
    bool dontPlay = false;
    /// Set by rub levels: the scratch surface scratches at `scratchPos` while the finger is down.
    bool scratchWithSwipe = false;
    /// Screen point (pixels) for that mode, written each frame by rub levels.
    engine::Vector3 scratchPos{0.0f, 0.0f, 0.0f};
    /// An end-card or leave action has started.
    bool alreadyClicked = false;
    /// Skip was pressed.
    bool isSkipped = false;
    /// Home was pressed and the return is pending.
    bool isNavigatingHome = false;
    /// The level being played is the last one of the table; read and cleared by the selection grid.
    static inline bool lastLevelPlayed = false;
    /// Release the cached level resources when the scene ends.
    bool releaseLevelAssetsOnExit = true;
    /// Completion has been handled.
    bool IsFirstTime = false;

    /// End card Next: "Tap", the Next report, then ProceedToNextLevel(). Nothing once a leave began.
    void clickOnNextButton();
    /// Replay: reloads the gameplay scene with the same level (once).
    void clickOnRepeatButton();
    /// Home: asks for an interstitial, then returns to level selection (once).
    void clickOnHomeButton();
    /// Skip: reports the click and plays a rewarded video whose reward advances without completion.
    void clickOnSkipButton();
    /// Hint: "Tap", then the bulb's paper toggled once the hint is granted, else the click
    /// reported and a rewarded video whose reward grants the hint. Without a bulb it only warns.
    void clickOnHintButton();
    /// Leaves for level n + 1 (level 1 and the selection screen after the last level), once.
    void ProceedToNextLevel();
    /// Keeps the automatic advance after completion from running: a video the player asked for
    /// on the end card is showing, and leaving would drop its reward. Next, Replay and Home still act.
    void HoldAutoAdvance() { autoAdvanceHeld_ = true; }
    /// Finishes Home: quit report, the Home flag saved, "LevelSelection" loaded; only while
    /// `isNavigatingHome`, which it clears.
    void NavigateHome();
    /// Switches straight to `levelNumber` and reloads the scene.
    void SetValue(int levelNumber);
    /// Sets the input gate to `status` (stopping the gameplay channels when true), then "Tap".
    void DisableInputs(bool status);
    /// DisableInputs(true) when Skip was pressed.
    void LevelSkipped();
    /// Clears the Skip mark.
    void NotSkipped();
    /// Rebuilds the level table.
    void OnValidating();

    /// The level object this controller placed (null before it is placed, or without one).
    engine::GameObject* levelObject() const { return levelObject_.get(); }

    static void Describe(engine::Schema<GameManager>& s);

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    /// The levelComplete listener; acts on the first call only.
    void OnLevelComplete();
    /// Hides the medium rectangle, waits for the end of two frames, shows the banner and lets the
    /// remote rate-us schedule decide.
    engine::Routine BannerRoutine();
    /// Looks the level up, loads its template (asynchronously unless cached), places it, reports
    /// the start.
    engine::Routine SetUpLevel();
    /// ProceedToNextLevel() 3 s (scaled) after completion unless a leave action began or the
    /// advance is held.
    engine::Routine AutoAdvance();
    /// The skip video's reward: the delayed skip steps.
    void GrantSkipReward();
    /// The hint video's reward: the grant reported, the hint button shown, the bulb's grant.
    void GrantHintReward();
    /// Raises the stored unlocked level in the locked progression mode.
    void UpdateLockedProgress();
    /// Reveals the current level's selection widget when it is the next one.
    void RevealWidget();
    /// "Tap" on the gameplay channel.
    void PlayTap();
    /// Reloads the active scene by name.
    static void ReloadScene();

    engine::Ref<engine::GameObject> levelObject_;
    bool autoAdvanceHeld_ = false;
};

}  // namespace Velmora::Trickset
