/*
 * Runs one visit of a level, from placing its object to loading the scene that comes next. Start
 * launches the banner and set-up coroutines; the levelComplete event then brings up the end card
 * and a timed advance, while the button handlers report the click and leave. The stored level
 * number is the shared state: the level-named reports read it when they are made, so they must
 * come before it is raised. Ad callbacks and delayed calls hold a Ref and test it, since the
 * controller may be gone when they run.
 */
#include "framework/gameplay/GameManager.h"

#include <algorithm>
#include <cctype>
#include <string>

#include <fmt/format.h>

#include "ads/AdsManager.h"
#include "ads/config/GameConfigurationManager.h"
#include "ads/config/RemoteConfigurationManager.h"
#include "analytics/Analytics.h"
#include "analytics/MeticaAnalytics.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/data/Resources.h"
#include "engine/data/Schema.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "framework/catalog/LevelArtPrefetch.h"
#include "framework/catalog/LevelCatalog.h"
#include "framework/events/EventsManager.h"
#include "framework/events/GameBase.h"
#include "framework/gameplay/UIManager.h"
#include "framework/hints/HintBulbHandler.h"
#include "framework/service/ServiceManager.h"
#include "framework/sound/AudioSources.h"
#include "framework/sound/ServiceSounds.h"
#include "framework/sound/SoundManager.h"
#include "framework/sound/SoundManagerConst.h"
#include "framework/state/PlayableLevel.h"
#include "framework/state/PlayerPrefsManager.h"
#include "framework/state/UnlockedLevel.h"

namespace Velmora::Trickset {

using Velmora::Core::AudioSources;
using Velmora::Core::ServiceManager;
using Velmora::Core::SoundManager;
using Velmora::Core::SoundManagerConst;
using Velmora::Core::SoundSFX;

namespace {

constexpr int kFrameRate = 90;                // frames per second
constexpr float kAutoAdvanceSeconds = 3.0f;   // scaled, from completion to the automatic Next
constexpr float kSkipGrantDelay = 0.1f;       // unscaled seconds from the skip reward to its steps
constexpr float kSkipAdvanceDelay = 0.15f;    // unscaled seconds from those steps to the next level
constexpr int kWidgetsPerPage = 16;
constexpr const char* kLevelSelectionScene = "LevelSelection";
constexpr const char* kWidgetInfoKey = "WidgetInfo";

int CurrentLevel() { return PlayerPrefsManager::levelPrefs(); }

/// "L{0}_"-style names with the current level number.
std::string WithLevel(fmt::format_string<int> pattern) { return fmt::format(pattern, CurrentLevel()); }

// An empty string counts as blank too, since all_of is true for an empty range. The unsigned char
// parameter matters: isspace is undefined for negative char values.
bool IsBlank(const std::string& s) {
    return std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

/// The ad policy's interstitial for `level`; false when the service object has no policy.
bool TryShowInterstitial(int level, std::function<void()> onClosed) {
    ServiceManager* service = ServiceManager::instance();
    ::GameConfigurationManager* policy = service ? service->gameConfigurationManager.get() : nullptr;
    // Without a policy onClosed is dropped uncalled, so a caller that depends on it must act on
    // the false result, as clickOnHomeButton does.
    return policy && policy->TryShowInterstitial(level, std::move(onClosed));
}

}  // namespace

// ---- scene start ----

void GameManager::Awake() {
    instance = this;
    scratchWithSwipe = false;
    scratchPos = engine::Vector3(0.0f);
    // A static that would otherwise carry over from the previous visit; SetUpLevel sets it again
    // when this level is the last one.
    lastLevelPlayed = false;
}

void GameManager::OnEnable() { EventsManager::levelComplete.Add(this, [this] { OnLevelComplete(); }); }

void GameManager::Start() {
    engine::Application::SetTargetFrameRate(kFrameRate);
    if (AdsManager* ads = AdsManager::instance) ads->HideMrecBanner();
    StartCoroutine(BannerRoutine());
    // dontPlay skips only the level set-up, and with it the start reports; the banner, sound and
    // input steps still run.
    if (!dontPlay) StartCoroutine(SetUpLevel());
    if (SoundManager* sounds = ServiceSounds()) sounds->StopBackgroundSound();
    gameState = GameState::GamePlaying;
    // The input gate is static and the leave actions set it to true, so without this line the next
    // level would start with its input disabled.
    GameBase::isInputDisabled = false;
    engine::Input::SetMultiTouchEnabled(false);
}

engine::Routine GameManager::BannerRoutine() {
    if (AdsManager* ads = AdsManager::instance) ads->HideMrecBanner();
    co_await engine::WaitForEndOfFrame();
    co_await engine::WaitForEndOfFrame();
    // The ads object is looked up again after the waits instead of keeping the earlier pointer
    // across them.
    if (AdsManager* ads = AdsManager::instance) ads->ShowBanner(BannerPosition::Bottom, true);
    RemoteConfigurationManager::TryShowRateUsPanel(CurrentLevel());
}

engine::Routine GameManager::SetUpLevel() {
    const int n = PlayableLevel();  // a stored number that is no level never opens an empty level
    // The shared_ptr is a local of the coroutine, so it keeps the record alive across the frames
    // spent waiting below.
    std::shared_ptr<::LevelsData> record = ServiceManager::instance()->GetLevelData(n);
    if (!record) {
        // The table has logged why.
    } else if (IsBlank(record->LevelNamePath)) {
        engine::LogError("Level path is missing for level {0}.", n);
    } else {
        if (!record->LevelTemplate) {
            auto request = engine::Resources::LoadAsync<engine::GameObject>(record->LevelNamePath);
            while (!request->isDone()) co_await engine::NextFrame();
            // The loaded template is kept in the table's record, so a later set-up that finds it
            // there skips the load and the waiting. A failed load stores nothing and ends in the
            // error branch below.
            if (request->asset()) record->LevelTemplate = request->asset();
        }
        if (engine::GameObject* level = record->LevelTemplate.get()) {
            engine::Transform* t = level->transform();
            // The copy takes the position and rotation saved in the template itself.
            levelObject_ = engine::Instantiate(level, t->position(), t->rotation());
            engine::Log::Info("Level loaded and instantiated successfully.");
        } else {
            engine::Log::Error("Failed to load level.");
        }
    }

    // Reached from every branch above, so the start is reported even when no level object could be
    // placed.
    Analytics::LogStartEvent(WithLevel("L{0}_"), State::Start);
    MeticaAnalytics::LogLevelStarted();
    // With a table of 40 levels this holds only at stored level 40.
    if (CurrentLevel() == GameBase::levelsCount()) {
        lastLevelPlayed = true;
        engine::Log::Info("Last level is played: True");
    }
}

// ---- completion ----

void GameManager::OnLevelComplete() {
    // Despite its name, the flag is true once completion has been handled; a second levelComplete
    // event in the same visit stops here.
    if (IsFirstTime) return;
    IsFirstTime = true;
    GameBase::isInputDisabled = true;
    gameState = GameState::GameCompleted;
    // The steps from here on use the number of the level just won; the stored level is raised only
    // in ProceedToNextLevel.
    UpdateLockedProgress();
    Analytics::LogCompleteEvent(WithLevel("L{0}_"), State::Complete);
    MeticaAnalytics::LogLevelFinished("success", "win");
    if (winParticles) winParticles->SetActive(true);
    if (_uiManager) _uiManager->levelComplete();
    RevealWidget();
    // Comes after UpdateLockedProgress and RevealWidget so that the save request follows their
    // changes.
    engine::Prefs::RequestSave();  // a won level must survive a crash during the end card
    StartCoroutine(AutoAdvance());
    // The next level's art is made while the end card shows.
    Velmora::Core::PrefetchLevelArt(CurrentLevel() + 1);
}

engine::Routine GameManager::AutoAdvance() {
    co_await engine::WaitForSeconds(kAutoAdvanceSeconds);
    // Both flags are tested after the wait, so a leave action or a hold made during those 3 s
    // still stops the advance.
    if (!alreadyClicked && !autoAdvanceHeld_) ProceedToNextLevel();
}

// Called on completion and again on leaving: a skipped level never passes through OnLevelComplete,
// so ProceedToNextLevel has to cover it.
void GameManager::UpdateLockedProgress() { AdvanceUnlockedLevel(); }

// Widgets are revealed strictly in order: only the level right after the last revealed one counts,
// so replaying an older level changes nothing. It has to run before the stored level is raised, or
// next would no longer match and the widget would stay hidden.
void GameManager::RevealWidget() {
    const int revealed = engine::Prefs::GetInt(kWidgetInfoKey, 0);
    const int count = GameBase::levelsCount();
    if (revealed == count) return;
    const int n = CurrentLevel();
    const int next = revealed + 1;
    engine::Log::Info(fmt::format("Current active Widget is {} and Active level is{}", next, n));
    if (next != n) return;
    engine::Prefs::SetInt(kWidgetInfoKey, next);
    // A full page opens the next one: revealing widget 16 of 40 raises the page count and the
    // current page by one. If 16 were also the level count, no page would be added, as it would
    // have nothing to show.
    if (next % kWidgetsPerPage == 0 && next != count) {
        engine::Log::Info(fmt::format("getPageInfo is a multiple of 16: {}", next));
        PlayerPrefsManager::SetPageCount(PlayerPrefsManager::pageCount() + 1);
        PlayerPrefsManager::SetCurrentPage(PlayerPrefsManager::CurrentPage() + 1);
    }
}

// ---- leaving the level ----

void GameManager::clickOnNextButton() {
    // Only tests the flag. Setting it here would make ProceedToNextLevel return at once.
    if (alreadyClicked) return;
    PlayTap();
    Analytics::LogExtraEvent(WithLevel("Gameplay_L{0}_Next"));
    ProceedToNextLevel();
}

// The common exit for Next, the automatic advance and the skip reward; whichever comes first sets
// alreadyClicked and the others do nothing.
void GameManager::ProceedToNextLevel() {
    if (alreadyClicked) return;
    alreadyClicked = true;
    GameBase::isInputDisabled = true;
    UpdateLockedProgress();
    Analytics::LogCompleteEvent(WithLevel("L{0}_EndCard"), State::Close);
    // Kept in a local because the stored level changes below while the old number is still needed.
    const int n = CurrentLevel();
    // No callback is passed, since nothing here waits for the ad to close.
    TryShowInterstitial(n, nullptr);
    const int count = GameBase::levelsCount();
    PlayerPrefsManager::SetLevelPrefs(n + 1);
    engine::Log::Info(fmt::format("Level Value is {} And Total Level Count is {}", n + 1, count));
    // The load starts at once, also while an interstitial shows; the gameplay scene waits for
    // the next level's art (made ahead while the end card showed) so its first frame is whole.
    if (n + 1 > count) {
        // With 40 levels, leaving level 40 stores 41 for a moment, then 1, and opens the selection
        // screen; leaving level 39 stores 40 and loads the gameplay scene again.
        PlayerPrefsManager::SetLevelPrefs(1);
        engine::Prefs::RequestSave();
        engine::SceneManager::LoadScene(kLevelSelectionScene);
    } else {
        engine::Prefs::RequestSave();  // a completed or skipped level is on disk before the next one loads
        engine::Log::Info(fmt::format("Current Level is {}", n + 1));
        Velmora::Core::PrefetchLevelArt(n + 1);  // made already when the end card showed long enough
        Velmora::Core::LoadSceneWhenLevelArtIsMade(this, engine::SceneManager::GetActiveScene().name());
    }
}

void GameManager::clickOnRepeatButton() {
    if (alreadyClicked) return;
    // Also stops the pending automatic advance, which would otherwise raise the level. The stored
    // number stays as it is, so the reload brings back the same level.
    alreadyClicked = true;
    GameBase::isInputDisabled = true;
    PlayTap();
    Analytics::LogExtraEvent(WithLevel("Gameplay_L{0}_Replay"));
    // The level's art is on screen: held across the reload instead of made again.
    Velmora::Core::PrefetchLevelArt(CurrentLevel());
    ReloadScene();
}

void GameManager::clickOnHomeButton() {
    // Guarded by its own flag, not by alreadyClicked, so Home still answers after another leave
    // action has begun. Setting alreadyClicked below then blocks Next, Replay and the automatic
    // advance while an ad is open.
    if (isNavigatingHome) return;
    isNavigatingHome = true;
    alreadyClicked = true;
    PlayTap();
    GameBase::isInputDisabled = true;
    // Leaving in the middle of a level has no end card to close, so only a completed level reports
    // it.
    if (gameState == GameState::GameCompleted) Analytics::LogCompleteEvent(WithLevel("L{0}_EndCard"), State::Close);
    engine::Ref<GameManager> self(this);
    const bool shown = TryShowInterstitial(CurrentLevel(), [self] {
        if (self) self->NavigateHome();
    });
    // When an interstitial is shown, its closing callback does the navigation; otherwise it
    // happens right away.
    if (!shown) NavigateHome();
}

void GameManager::NavigateHome() {
    if (!isNavigatingHome) return;
    // Cleared first, so a second call, for example from both the callback and the direct path,
    // finds the flag down and returns.
    isNavigatingHome = false;
    MeticaAnalytics::RegisterLevelQuit();
    PlayerPrefsManager::SetLevelSelectionOpenedFromGameplayHome(true);
    // Written before the scene load, so the Home flag is stored by the time the selection scene
    // opens.
    engine::Prefs::Save();
    engine::SceneManager::LoadScene(kLevelSelectionScene);
}

void GameManager::clickOnSkipButton() {
    // Set at the press, before any reward, and it stays set until NotSkipped(); LevelSkipped()
    // acts on it. The level is left only through the reward callback, so without an ads object the
    // press is merely reported.
    isSkipped = true;
    PlayTap();
    Analytics::LogExtraEvent(WithLevel("Gameplay_L{0}_SkipClick"));
    MeticaAnalytics::RegisterLevelSkip();
    if (AdsManager* ads = AdsManager::instance) {
        // The next level's art is made while the video plays.
        Velmora::Core::PrefetchLevelArt(CurrentLevel() + 1);
        engine::Ref<GameManager> self(this);
        ads->ShowRewardedVideo([self] {
            if (self) self->GrantSkipReward();
        });
    }
}

// Two chained delays: 0.1 s to the grant steps, then 0.15 s more to the advance, so the level is
// left about 0.25 s of unscaled time after the reward. Each step tests self again, as the scene
// may have ended in between.
void GameManager::GrantSkipReward() {
    engine::Ref<GameManager> self(this);
    engine::tweens::DelayedCall(kSkipGrantDelay, [self] {
        if (!self) return;
        Analytics::LogExtraEvent(WithLevel("Gameplay_L{0}_SkipGranted"));
        if (UIManager* ui = self->_uiManager) {
            ui->ShowUIAfterAd();
            ui->DisableHomeAndSKip(false);
        }
        Analytics::LogFirebase(WithLevel("Level_{0}_Skip"));
        // A skip bypasses OnLevelComplete, so the widget is revealed here, while the stored number
        // is still that of the skipped level.
        self->RevealWidget();
        engine::tweens::DelayedCall(kSkipAdvanceDelay, [self] {
            if (self) self->ProceedToNextLevel();
        }).SetTarget(self.get()).SetLink(self->gameObject());
    }).SetTarget(this).SetLink(gameObject());
}

void GameManager::clickOnHintButton() {
    HintBulbHandler* bulb = hintBulbHandler.get();
    if (!bulb) {
        engine::Log::Warning("Hint button clicked, but HintBulbHandler is not assigned.");
        return;
    }
    PlayTap();
    // Tested before the ads object is needed, so a hint already granted can be toggled without
    // one.
    if (bulb->IsHintUnlocked()) {
        bulb->changeHintPosition();
        return;
    }
    AdsManager* ads = AdsManager::instance;
    if (!ads) return;
    Analytics::LogExtraEvent(WithLevel("Gameplay_L{0}_HintClick"));
    engine::Ref<GameManager> self(this);
    ads->ShowRewardedVideo([self] {
        if (self) self->GrantHintReward();
    });
}

void GameManager::GrantHintReward() {
    Analytics::LogExtraEvent(WithLevel("Gameplay_L{0}_HintGrant"));
    if (UIManager* ui = _uiManager) ui->DisableHomeAndSKip(false);
    if (HintBulbHandler* bulb = hintBulbHandler) bulb->GrantFreeHint();
}

// ---- other entry points ----

void GameManager::SetValue(int levelNumber) {
    PlayTap();
    // The number is not checked here; SetUpLevel takes its level from PlayableLevel() after the
    // reload.
    PlayerPrefsManager::SetLevelPrefs(levelNumber);
    ReloadScene();
}

void GameManager::DisableInputs(bool status) {
    engine::Log::Info(std::string("Input Disabled ") + (status ? "True" : "False"));
    GameBase::isInputDisabled = status;
    if (status) {
        if (SoundManager* sounds = ServiceSounds()) {
            sounds->StopSound(AudioSources::gameplaySounds);
            sounds->StopSound(AudioSources::gameplaySounds2);
        }
    }
    // Comes last: the tap plays on a gameplay channel, and stopping those channels after it would
    // cut it off.
    PlayTap();
}

void GameManager::LevelSkipped() {
    if (isSkipped) DisableInputs(true);
}

void GameManager::NotSkipped() { isSkipped = false; }

void GameManager::OnValidating() { ServiceManager::instance()->EnsureLevelDataInitialized(true); }

// ---- scene end ----

void GameManager::OnDisable() {
    // Only a service object that already exists: nothing is created while the scene goes away.
    if (ServiceManager* service = ServiceManager::storedInstance()) {
        SoundManager* sounds = service->soundManager.get();
        if (releaseLevelAssetsOnExit) {
            // Released before UnloadUnusedAssets() below, so that assets held only by the cache
            // can count as unused by then.
            service->ReleaseCachedLevelAssets();
            if (sounds) sounds->ReleaseGameplayClips();
        }
        // A level that faded a gameplay channel must not leave the next level silent.
        if (sounds) sounds->RestoreGameplayVolumes();
    }
    engine::Resources::UnloadUnusedAssets();
    EventsManager::levelComplete.Remove(this);
}

// ---- helpers ----

void GameManager::PlayTap() { PlayTapSound(); }

// A reload builds a new controller, which is how per-visit flags such as alreadyClicked and
// IsFirstTime return to false.
void GameManager::ReloadScene() { engine::SceneManager::LoadScene(engine::SceneManager::GetActiveScene().name()); }

// The strings are the names data uses for these members, so they must stay the same when a C++
// member is renamed. levelObject_ and autoAdvanceHeld_ are left out and live only at run time.
void GameManager::Describe(engine::Schema<GameManager>& s) {
    engine::RegisterEnum<GameState>(
        {{"none", GameState::none},
         {"GamePlaying", GameState::GamePlaying},
         {"GameCompleted", GameState::GameCompleted}});
    s.Base<engine::Behaviour>();
    s.Field("_uiManager", &GameManager::_uiManager);
    s.Field("hintBulbHandler", &GameManager::hintBulbHandler);
    s.Field("winParticles", &GameManager::winParticles);
    s.Field("mainCamera", &GameManager::mainCamera);
    s.Field("renderTextureCamera", &GameManager::renderTextureCamera);
    s.Field("gameState", &GameManager::gameState);
    s.Field("dontPlay", &GameManager::dontPlay);
    s.Field("scratchWithSwipe", &GameManager::scratchWithSwipe);
    s.Field("scratchPos", &GameManager::scratchPos);
    s.Field("alreadyClicked", &GameManager::alreadyClicked);
    s.Field("isSkipped", &GameManager::isSkipped);
    s.Field("isNavigatingHome", &GameManager::isNavigatingHome);
    s.Field("releaseLevelAssetsOnExit", &GameManager::releaseLevelAssetsOnExit);
    s.Field("IsFirstTime", &GameManager::IsFirstTime);
    s.Method("clickOnNextButton", &GameManager::clickOnNextButton);
    s.Method("clickOnRepeatButton", &GameManager::clickOnRepeatButton);
    s.Method("clickOnHomeButton", &GameManager::clickOnHomeButton);
    s.Method("clickOnSkipButton", &GameManager::clickOnSkipButton);
    s.Method("clickOnHintButton", &GameManager::clickOnHintButton);
    s.Method("ProceedToNextLevel", &GameManager::ProceedToNextLevel);
    s.Method("NavigateHome", &GameManager::NavigateHome);
    s.Method("SetValue", &GameManager::SetValue);
    s.Method("DisableInputs", &GameManager::DisableInputs);
    s.Method("LevelSkipped", &GameManager::LevelSkipped);
    s.Method("NotSkipped", &GameManager::NotSkipped);
    s.Method("OnValidating", &GameManager::OnValidating);
}

}  // namespace Velmora::Trickset
