/*
 * Runs the level-selection screen: it opens and closes panels, loads the gameplay scene behind the
 * grid and decides when to enter it. The static loadScene flag joins the two ways in: a tap
 * through LoadGameplay and the timer in Update both set it, and the LoadSceneInBackground
 * coroutine polls it before letting the scene activate. The timer counts only while autoLevel is
 * set, which opening a panel clears and closeAllPanels restores. Separately, SetUpComingSoon looks
 * at the centred page and shows or hides the new-levels notice, relying on the level count that
 * PageHandler stores.
 */
#include "framework/selection/LevelSelectionHandler.h"

#include <algorithm>

#include "ads/AdsManager.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/platform/Application.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/Settings.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/ModalDialog.h"
#include "engine/ui/PageScroller.h"
#include "engine/ui/RectTransform.h"
#include "framework/catalog/LevelArtPrefetch.h"
#include "framework/selection/NoticeFit.h"
#include "framework/events/GameBase.h"
#include "framework/sound/ServiceSounds.h"
#include "framework/service/ServiceManager.h"
#include "framework/sound/SoundManager.h"
#include "framework/state/PlayerPrefsManager.h"
#include "framework/state/SettingsState.h"
#include "framework/service/LinkToast.h"

namespace Velmora::Trickset {

using Velmora::Core::ServiceManager;

namespace {

constexpr int kFrameRate = 90;            // frames per second
constexpr float kAutoEntrySeconds = 5.0f;  // armed (scaled) seconds before the automatic entry
constexpr float kComingSoonDelay = 0.2f;   // unscaled, layout switch to SetUpComingSoon
constexpr float kNoticeDelay = 0.25f;      // unscaled, before the new-levels notice shows
constexpr int kRowLength = 4;              // widgets per grid row
constexpr const char* kGameplayScene = "GamePlayScene";
// PageHandler stores the level count under this same key when it builds the grid; the two must
// stay equal.
constexpr const char* kWidgetInfoKey = "WidgetInfo";

// Pagination and notice positions (canvas units) for the phone and tablet layouts.
const engine::Vector2 kPhonePagination{0.0f, 230.0f}, kTabletPagination{0.0f, 180.0f};
const engine::Vector2 kPhoneNotice{210.0f, 450.0f}, kTabletNotice{300.0f, 370.0f};

// A reference that is unset or whose object is gone is skipped, so callers need no check of their
// own.
void SetActive(const engine::Ref<engine::GameObject>& go, bool active) {
    if (engine::GameObject* g = go.get()) g->SetActive(active);
}

}  // namespace

// ---- creation and start ----

void LevelSelectionHandler::Awake() {
    Instance = this;
    // The flag is static and still true after an earlier entry; left so, the next background load
    // would activate as soon as it was ready.
    loadScene = false;
    suppressAutoLoad = PlayerPrefsManager::LevelSelectionOpenedFromGameplayHome();
    // The mark is used up by this visit: it is cleared and saved at once, so a later visit or a
    // restart does not take itself for one from the Home button.
    PlayerPrefsManager::SetLevelSelectionOpenedFromGameplayHome(false);
    engine::Prefs::Save();
    timerAuto = 0.0f;
    levelShifted = false;
}

void LevelSelectionHandler::Start() {
    currentEmptyWidget = nullptr;
    engine::Application::SetTargetFrameRate(kFrameRate);
    if (Velmora::Core::SoundManager* sounds = ServiceManager::instance()->soundManager.get()) sounds->PlayBackgroundMusic();
    if (AutoLoadLevel) StartCoroutine(LoadSceneInBackground(kGameplayScene));
    // Cleared whether or not a load was started, so a return to this screen loads nothing early
    // until the flag is set again.
    AutoLoadLevel = false;
    StartCoroutine(BannerRoutine());
    DelayedCallForAutoScene();
    StartCoroutine(PrefetchStoredLevelArt());
}

engine::Routine LevelSelectionHandler::PrefetchStoredLevelArt() {
    // The level the player most likely taps: its art is made while the grid shows, from once the
    // grid is built (the screen's first frame is long enough as it is).
    co_await engine::WaitForEndOfFrame();
    // The first wait ends with the frame in which PageHandler builds its pages; this one moves the
    // work out of that frame.
    co_await engine::NextFrame();
    // Levels count from 1, so a stored 0 prefetches level 1.
    Velmora::Core::PrefetchLevelArt(std::max(1, PlayerPrefsManager::levelPrefs()));
}

// The touch blocker goes last, after the banner has been asked for and two ends of frame have
// passed, so early taps do not reach the grid.
engine::Routine LevelSelectionHandler::BannerRoutine() {
    if (AdsManager* ads = AdsManager::instance) ads->HideMrecBanner();
    co_await engine::WaitForEndOfFrame();
    if (AdsManager* ads = AdsManager::instance) ads->ShowBanner(BannerPosition::Bottom, true);
    co_await engine::WaitForEndOfFrame();
    SetActive(disableTouch, false);
}

// ---- the gameplay scene ----

void LevelSelectionHandler::LoadGameplay() {
    // Set before the call because a load may already be running: the second coroutine then returns
    // at once, and the first one sees the flag on its next pass.
    loadScene = true;
    StartCoroutine(LoadSceneInBackground(kGameplayScene));
}

engine::Routine LevelSelectionHandler::LoadSceneInBackground(std::string scenename) {
    // The flag is never reset on this screen, so the preload from Start and a later tap share one
    // load.
    if (loadingSceneInBackground) co_return;
    loadingSceneInBackground = true;
    std::shared_ptr<engine::AsyncOperation> load = engine::SceneManager::LoadSceneAsync(scenename);
    if (!load) co_return;  // the scene manager has logged the unknown scene
    // Holds the loaded scene back, otherwise it would replace the grid without a tap or the timer.
    load->allowSceneActivation = false;
    int heldFrames = 0;  // waiting for the level's art, once allowed
    while (!load->isDone()) {
        // The level's first frame finds its art made: the grid stays on screen the few frames
        // that takes (at most kMaxArtWaitFrames).
        const bool artReady = !Velmora::Core::LevelArtPending() || heldFrames >= Velmora::Core::kMaxArtWaitFrames;
        // With activation held, a progress of 0.9 is taken as fully loaded. Frames are counted
        // against the art limit only from the moment the scene is ready and entry is wanted, so a
        // long stay on the grid does not use the limit up.
        if (load->progress() >= 0.9f && loadScene) {
            if (artReady) load->allowSceneActivation = true;
            else ++heldFrames;
        }
        // The loop gives up the frame on each pass; without this it would block the thread that
        // the load and the art need to finish.
        co_await engine::NextFrame();
    }
}

// ---- automatic entry ----

void LevelSelectionHandler::DelayedCallForAutoScene() {
    // Both conditions are looked at now, not when the timer runs. Privacy accepted later arms the
    // entry through another call of this method or through closeAllPanels.
    if (suppressAutoLoad || !ServiceManager::PrivacyPolicyStatus()) return;
    StartCoroutine(ArmNextFrame());
}

engine::Routine LevelSelectionHandler::ArmNextFrame() {
    co_await engine::NextFrame();
    autoLevel = true;
}

// Sums armed time across interruptions: 3 s on the grid, any time in a panel, then 2 s more reach
// the 5 s. Since the sum is of deltaTime, a time scale of 0 stops it as well.
void LevelSelectionHandler::Update() {
    if (!autoLevel || suppressAutoLoad) return;
    // A service's dialog over the grid (the consent form, an ad) is an open panel too: its time
    // does not count, but it leaves the timer armed, as it opens and closes without the grid.
    if (engine::ModalDialog::AnyShowing()) return;
    timerAuto += engine::Time::deltaTime();
    // autoLevel may still be true after the entry has fired, so levelShifted is what keeps it from
    // firing twice.
    if (timerAuto >= kAutoEntrySeconds && !levelShifted) {
        levelShifted = true;
        // Only raises the flag; the scene changes when the loop in LoadSceneInBackground next
        // reads it.
        loadScene = true;
        Velmora::Core::SettingsState::SetIsAutoLevel(true);
        timerAuto = 0.0f;
    }
}

// ---- panels ----

void LevelSelectionHandler::OpenSettingsPanel(Buttons buttons) {
    // The grid's buttons are hidden only on this path; a direct call of OpenCorrespondingPanel
    // leaves them showing.
    SetActive(InGameUI, false);
    OpenCorrespondingPanel(buttons);
}

// Disarms before anything opens, so the timer cannot enter a level behind a panel. Armed time is
// kept, not zeroed. A value without a case of its own still disarms and clicks.
void LevelSelectionHandler::OpenCorrespondingPanel(Buttons buttons) {
    autoLevel = false;
    playClickSound();
    switch (buttons) {
        case Buttons::privacy: SetActive(privacyPanel, true); break;
        case Buttons::termsofuse: Velmora::Core::OpenLink(engine::Settings::GetString("termsOfUseUrl")); break;
        case Buttons::settingsPanel: SetActive(settingsPanel, true); break;
        // This panel belongs to the service manager, not to the screen's own scene references.
        case Buttons::rateus: SetActive(ServiceManager::instance()->rateUsPanel, true); break;
        default: break;
    }
}

void LevelSelectionHandler::closeAllPanels() {
    // Only an accepted privacy notice may arm the entry: a fresh install would otherwise enter a
    // level before any is stored.
    autoLevel = !suppressAutoLoad && ServiceManager::PrivacyPolicyStatus();
    playClickSound();
    SetActive(InGameUI, true);
    SetActive(settingsPanel, false);
    SetActive(lockWidgetPanel, false);
}

void LevelSelectionHandler::ShowInGameUI() { SetActive(InGameUI, true); }

// ---- the last level page ----

void LevelSelectionHandler::SetUpComingSoon() {
    engine::PageScroller* scroller = scrollSnap.get();
    if (!scroller) return;
    const int centred = scroller->centeredPage();
    // Stored on every page, before the returns below, so the stored page follows the scroller even
    // where no notice is involved.
    PlayerPrefsManager::SetCurrentPage(centred);
    engine::RectTransform* notice = NewLevelsPanel.get();
    // Pages count from 0 and PageHandler makes level pages 0 to pageCount() inclusive, so this
    // index is the last level page. With a stored 9 that is the tenth page; the extra page after
    // it has index 10 and gets no notice.
    if (centred == PlayerPrefsManager::pageCount()) {
        if (notice && notice->gameObject()->activeSelf()) return;
        // Until PageHandler has stored the present level count the grid may not be built, and
        // there would be no last row to pad or to fit the notice under.
        if (engine::Prefs::GetInt(kWidgetInfoKey, 0) != GameBase::levelsCount()) return;
        AddComingSoonPaddingWidgets();
        engine::Log::Info("This is Last Panel");
        if (!notice) return;
        engine::RectTransform* page = scroller->GetPage(centred);
        // As a child of the page the notice scrolls with it.
        if (page) notice->transform()->SetParent(page->transform(), true);
        // Fitted when it shows: the page has come to rest by then, and a second call before that
        // finds it shown.
        engine::Ref<engine::RectTransform> panel(notice), onPage(page), dots(pagination);
        // The callback holds Refs, not raw pointers, because the panel, page or strip may be
        // destroyed during the delay; each is checked again when it runs.
        engine::tweens::DelayedCall(kNoticeDelay, [panel, onPage, dots] {
            if (!panel || panel->gameObject()->activeSelf()) return;
            // Without a page there is nothing to measure against, so the notice shows at full size
            // where it stands.
            const float scale = onPage ? FitNoticeUnderLastRow(*panel, *onPage, dots.get()) : 1.0f;
            if (scale <= 0.0f) {
                engine::Log::Info("No room for the new levels notice on the last page");
                return;
            }
            panel->gameObject()->SetActive(true);
            // FitNoticeUnderLastRow returns with the notice still at scale 1 and its position
            // worked out for the returned scale, so that scale has to be applied here.
            panel->transform()->SetLocalScale(engine::Vector3(scale));
        }).SetTarget(this).SetLink(gameObject());
    } else if (notice && notice->gameObject()->activeSelf()) {
        engine::Log::Info("This is Not the Last Panel");
        notice->gameObject()->SetActive(false);
    }
}

void LevelSelectionHandler::AddComingSoonPaddingWidgets() {
    // A missing template returns before the flag is set, so a later call can still add the
    // padding.
    if (hasAddedComingSoonPadding || !emptyWidget) return;
    const int count = GameBase::levelsCount();
    // 42 levels leave 2 in the last row and need (4 - 2) % 4 = 2 blanks. For 40 levels the outer
    // remainder turns 4 into 0, so a full row gets no extra blank row.
    const int padding = (kRowLength - count % kRowLength) % kRowLength;
    engine::PageScroller* scroller = scrollSnap.get();
    engine::RectTransform* page = scroller ? scroller->GetPage(scroller->centeredPage()) : nullptr;
    if (padding > 0 && page) {
        engine::GameObject* holder = engine::GameObject::Create("ComingSoonPaddingWidgets");
        currentEmptyWidget = holder;
        holder->transform()->SetParent(page->transform(), false);
        for (int i = 0; i < padding; ++i) {
            engine::GameObject* blank = engine::Instantiate(emptyWidget.get(), holder->transform(), false);
            // The blanks end as direct children of the page, beside the level widgets, so they
            // complete the same row; the holder does not keep them.
            if (blank) blank->transform()->SetParent(page->transform(), false);
        }
    }
    // Also set when no blank was needed, as the level count was checked and the work is done for
    // this screen.
    hasAddedComingSoonPadding = true;
}

// ---- layout ----

void LevelSelectionHandler::AdjustScreenUIs(bool isMobile) {
    if (engine::RectTransform* p = pagination.get()) p->SetAnchoredPosition(isMobile ? kPhonePagination : kTabletPagination);
    if (engine::RectTransform* n = NewLevelsPanel.get()) n->SetAnchoredPosition(isMobile ? kPhoneNotice : kTabletNotice);
    engine::Ref<LevelSelectionHandler> self(this);
    engine::tweens::DelayedCall(kComingSoonDelay, [self] {
        if (self) self->SetUpComingSoon();
    }).SetTarget(this).SetLink(gameObject());
}

void LevelSelectionHandler::playClickSound() { PlayTapSound(); }

// The strings are the names the schema knows the members by, so renaming a C++ member must leave
// its string alone. Running state such as autoLevel and timerAuto is not registered and starts
// from the header's defaults.
void LevelSelectionHandler::Describe(engine::Schema<LevelSelectionHandler>& s) {
    s.Base<engine::Behaviour>();
    s.Field("widgetsParent", &LevelSelectionHandler::widgetsParent);
    s.Field("scrollSnap", &LevelSelectionHandler::scrollSnap);
    s.Field("InGameUI", &LevelSelectionHandler::InGameUI);
    s.Field("disableTouch", &LevelSelectionHandler::disableTouch);
    s.Field("settingsPanel", &LevelSelectionHandler::settingsPanel);
    s.Field("privacyPanel", &LevelSelectionHandler::privacyPanel);
    s.Field("lockWidgetPanel", &LevelSelectionHandler::lockWidgetPanel);
    s.Field("rateBtn", &LevelSelectionHandler::rateBtn);
    s.Field("pagination", &LevelSelectionHandler::pagination);
    s.Field("NewLevelsPanel", &LevelSelectionHandler::NewLevelsPanel);
    s.Field("emptyWidget", &LevelSelectionHandler::emptyWidget);
    s.Method("DelayedCallForAutoScene", &LevelSelectionHandler::DelayedCallForAutoScene);
    s.Method("closeAllPanels", &LevelSelectionHandler::closeAllPanels);
    s.Method("ShowInGameUI", &LevelSelectionHandler::ShowInGameUI);
    s.Method("SetUpComingSoon", &LevelSelectionHandler::SetUpComingSoon);
    s.Method("AddComingSoonPaddingWidgets", &LevelSelectionHandler::AddComingSoonPaddingWidgets);
    s.Method("AdjustScreenUIs", &LevelSelectionHandler::AdjustScreenUIs);
    s.Method("LoadGameplay", &LevelSelectionHandler::LoadGameplay);
    s.Method("playClickSound", &LevelSelectionHandler::playClickSound);
}

}  // namespace Velmora::Trickset
