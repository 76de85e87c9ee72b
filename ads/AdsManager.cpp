/*
 * Decides whether and through which network an ad is shown. Initialize sorts the device by memory
 * and starts the controllers; later requests pass the gates here, go to the primary controller
 * where the device allows it, and fall back to the other. Remote switches may arrive before or
 * after initialization, so their values are stored and acted on when both conditions hold.
 * Controllers report back through the On... methods, which set the ready flags or release the
 * caller waiting on an interstitial. The static adTimer links the full-screen formats: the
 * interstitial and app-open gates both measure from it.
 */
#include "ads/AdsManager.h"

#include <algorithm>

#include "ads/AdsHost.h"
#include "ads/AppOpenAdController.h"
#include "ads/ApplovinMaxController.h"
#include "ads/GoogleAdMobController.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/data/Resources.h"
#include "engine/data/Schema.h"
#include "engine/platform/Haptics.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"

namespace {

constexpr float kLowEndMemoryMb = 2048.0f;    // this much or less: the fallback network alone
constexpr float kFreeMemoryDivisor = 7.5f;    // interstitials need more than total / 7.5 free
constexpr long kAppOpenFreeMemoryMb = 200;    // app-open ads need more than this free
constexpr float kAppOpenDelaySeconds = 5.0f;  // after any full-screen ad
constexpr float kMrecHideSeconds = 0.15f;     // loaded medium rectangles stay hidden until asked for

const char* TrueFalse(bool b) { return b ? "True" : "False"; }

// Without a host the run counts as the first session, so the first-ad level still applies.
int SessionCount() {
    if (const AdsHost* host = AdsHost::installed()) return host->SessionCount();
    engine::Log::Error("Ad gates read session 0: no game host installed.");
    return 0;
}

}  // namespace

AdsManager::AdsManager() = default;
AdsManager::~AdsManager() = default;

void AdsManager::Awake() {
    // A second service object (the start screen loaded again) is destroyed at once; its facade
    // must not replace the one of this run.
    if (const AdsHost* host = AdsHost::installed(); host && host->IsSpareServiceObject(*gameObject())) {
        // The flag also makes OnEnable skip the memory subscription, so the spare facade never
        // reacts to memory pressure.
        duplicate_ = true;
        return;
    }
    instance = this;
    engine::Log::Info("AdDelay: " + fmt::format("{}", adDelay));
}

void AdsManager::OnEnable() {
    if (duplicate_) return;
    if (auto* event = engine::SystemInfo::memoryLevelChanged())
        event->Add(this, [this](engine::MemoryLevel level) { DisableAllAds(level); });
}

void AdsManager::OnDisable() {
    if (auto* event = engine::SystemInfo::memoryLevelChanged()) event->Remove(this);
}

void AdsManager::OnDestroy() {
    // A spare facade being destroyed must leave the running one in place, so only the registered
    // instance clears the pointer.
    if (instance.get() == this) instance = nullptr;
}

ApplovinMaxController* AdsManager::primary() const { return MaxController.get(); }

void AdsManager::Initialize() {
    if (isInitialized) return;
    // Set before any controller starts, so a call that comes back into Initialize during startup
    // returns at once.
    isInitialized = true;
    deviceMemory = static_cast<float>(engine::SystemInfo::systemMemorySize());
    if (deviceMemory <= kLowEndMemoryMb) {
        // This is the only place that turns the free-memory check on, so FreeMemoryTooLow never
        // refuses on devices above the limit. A device reporting exactly 2048 MB counts as
        // low-end.
        checkFreeMemory = true;
        isLowEndDevice = true;
        engine::Haptics::SetEnabled(false);
    }
    engine::Log::Info(fmt::format("Device Memory is: {} and Bool is {}", deviceMemory, TrueFalse(isLowEndDevice)));

    // The primary network starts the fallback one 1 s after it is ready.
    if (isLowEndDevice) {
        if (fallback()) fallback()->Initialize();
    } else if (primary()) {
        primary()->Initialize();
    } else if (fallback()) {
        engine::Log::Warning("No primary ad network controller: starting the fallback network alone.");
        fallback()->Initialize();
    }
    // The first interstitial waits a full adDelay from about now.
    adTimer = engine::Time::time() - engine::Time::unscaledTime();
    // Covers the case where the remote switch came first: ApplyMrecEnabled stored it and returned,
    // leaving the loads to start here.
    if (showMrec) StartMrecLoads();
}

// ---- banner ----

void AdsManager::ShowBanner(BannerPosition position, bool isAdaptive) {
    // Recorded even before initialization, so the wish for a banner is not lost when the call
    // itself returns early.
    isBannerWanted = true;
    if (!isInitialized) return;
    if (!isLowEndDevice && primary()) {
        if (primary()->ShowBanner()) return;
        // The primary could not show its banner, so it is told to hide before the fallback takes
        // the place; otherwise a primary banner could turn up beside it.
        primary()->HideBanner();
    }
    if (fallback()) fallback()->ShowBanner(position, isAdaptive);
}

void AdsManager::HideBanner() {
    isBannerWanted = false;
    if (primary()) primary()->HideBanner();
    if (fallback()) fallback()->HideBanner();
}

// ---- medium rectangle ----

void AdsManager::ApplyMrecEnabled(bool enabled) {
    showMrec = enabled;
    engine::Log::Info(fmt::format("[MREC][AdsManager] Enabled: {0}, Initialized: {1}", TrueFalse(enabled),
                                  TrueFalse(isInitialized)));
    if (!enabled) return;
    // Only the switch value is kept at this point; Initialize reads showMrec at its end and starts
    // the loads.
    if (!isInitialized) {
        engine::Log::Info("[MREC][AdsManager] Waiting for ads initialization before loading MREC.");
        return;
    }
    engine::Log::Info("[MREC][AdsManager] Remote Config enabled after ads initialization. Loading MREC now.");
    StartMrecLoads();
}

namespace {
// Calls `then` from a coroutine. A low-end device checks once a frame until OnAdMobInitialized has
// set its flag, with no time limit; other devices continue after a single frame.
engine::Routine WaitForProviders(AdsManager* self, std::function<void()> then) {
    if (!self->isLowEndDevice) {
        // As the original flow does: the primary network is taken as ready without waiting.
        self->isApplovinInitialized = true;
        co_await engine::NextFrame{};
    } else {
        while (!self->isAdMobInitialized) co_await engine::NextFrame{};
    }
    engine::Log::Info("[MREC][AdsManager] Provider initialization wait completed.");
    then();
}
}  // namespace

void AdsManager::StartMrecLoads() {
    // Both Initialize and ApplyMrecEnabled lead here, and the switch may be applied repeatedly.
    // The latch is never cleared, so the rectangles are requested once in the facade's life.
    if (mrecLoadRequested) return;
    mrecLoadRequested = true;
    engine::Log::Info(fmt::format(
        "[MREC][AdsManager] Load requested. AppLovinInitialized: {0}, AdMobInitialized: {1}, LowEndDevice: {2}",
        TrueFalse(isApplovinInitialized), TrueFalse(isAdMobInitialized), TrueFalse(isLowEndDevice)));
    if (isApplovinInitialized && isAdMobInitialized) {
        LoadMrecs();
        return;
    }
    engine::Log::Info("[MREC][AdsManager] Waiting for ad providers to initialize.");
    // The wait can last many frames, so the callback holds a Ref and tests it before touching the
    // facade.
    engine::Ref<AdsManager> self(this);
    StartCoroutine(WaitForProviders(this, [self] {
        if (self) self->LoadMrecs();
    }));
}

void AdsManager::LoadMrecs() {
    engine::Log::Info("[MREC][AdsManager] Providers initialized. Requesting MAX and AdMob MREC ads.");
    engine::Ref<AdsManager> self(this);
    // Schedules the hide for one network's rectangle. The flag is read when the delay ends, not
    // now: if ShowMrecBanner was called within those 0.15 s, the rectangle stays visible.
    auto hideLater = [this, self](auto hide) {
        engine::tweens::DelayedCall(kMrecHideSeconds, [self, hide] {
            if (self && !self->isMrecBannerShowing) hide(*self);
        }).SetTarget(this).SetLink(gameObject());
    };
    if (!isLowEndDevice && primary()) {
        primary()->RequestMRecBanner();
        hideLater([](AdsManager& ads) {
            if (auto* max = ads.primary()) max->HideMRecBanner();
        });
    }
    if (fallback()) {
        fallback()->RequestMRecBannerAd();
        hideLater([](AdsManager& ads) {
            if (auto* admob = ads.fallback()) admob->HideMRecBanner();
        });
    }
}

void AdsManager::ShowMrecBanner() {
    if (!isInitialized || !showMrec) return;
    // Set before a network is asked, so a pending delayed hide from LoadMrecs leaves the rectangle
    // alone even if this call finds nothing loaded yet.
    isMrecBannerShowing = true;
    if (isLowEndDevice) {
        engine::Log::Info("MREC: LowEnd");
        if (fallback()) fallback()->ShowMRecBanner();
        return;
    }
    engine::Log::Info("MREC: HighEnd");
    if (primary() && primary()->ShowMRecBanner()) return;
    if (fallback()) fallback()->ShowMRecBanner();
}

void AdsManager::HideMrecBanner() {
    isMrecBannerShowing = false;
    if (!isLowEndDevice && primary()) primary()->HideMRecBanner();
    // Both networks are hidden because ShowMrecBanner may have used either one and does not record
    // which.
    if (fallback()) fallback()->HideMRecBanner();
}

// ---- interstitial ----

bool AdsManager::FreeMemoryTooLow(long thresholdMb) const {
    if (!checkFreeMemory) return false;
    const long free = GetFreeMemory();
    return free >= 1 && free <= thresholdMb;  // a failed reading (-1 or 0) never refuses
}

// Shared by ShowInterstitial and IsInterstitialAvailable, so the availability answer follows the
// same rules as a real request. logDelay only controls the timer line; the first-ad messages are
// logged either way.
bool AdsManager::PassesGates(int level, bool logDelay) {
    const float now = engine::Time::time();
    if (logDelay)
        engine::Log::Info(fmt::format("[AdDelay:] {} adTimer is {} adDelay is {}", now, adTimer, adDelay));
    if (!isInitialized) return false;
    // Level 0 skips the first-ad rule altogether. With firstAdLevel 5 and firstAdMaxSessionCount
    // 3, level 4 is blocked in session 3 but passes in session 4, while level 5 passes in both.
    if (level > 0) {
        const int sessions = SessionCount();
        if (firstAdMaxSessionCount != -1 && sessions > firstAdMaxSessionCount) {
            engine::Log::Info("[AdDelay:] First Ad Level ignored for session " + std::to_string(sessions));
        } else if (level < firstAdLevel) {
            engine::Log::Info("[AdDelay:] First Ad Level blocked L" + std::to_string(level) + " until L" +
                              std::to_string(firstAdLevel));
            return false;
        }
    }
    // The end of the delay is inclusive: with adTimer at 100 and adDelay at 20, a request at 119.9
    // is refused and one at 120 passes.
    if (now < adTimer + adDelay) return false;
    // Whole MB: 2000 MB total refuses at 266 MB free and allows 267.
    if (FreeMemoryTooLow(static_cast<long>(deviceMemory / kFreeMemoryDivisor))) return false;
    return true;
}

bool AdsManager::ShowInterstitial(int level, std::function<void()> onClosed) {
    if (!PassesGates(level, true)) return false;
    // Stored before the controllers are asked, so that a close or failure report finds it however
    // soon it comes. If neither network shows, it is cleared without being run, and the false
    // result tells the caller to go on.
    interstitialClosedCallback_ = std::move(onClosed);
    if (primary() && primary()->ShowInterstitial()) return true;  // refuses on a low-end device
    if (fallback() && fallback()->ShowInterstitialAd()) return true;
    interstitialClosedCallback_ = nullptr;
    return false;
}

bool AdsManager::IsInterstitialAvailable(int level) {
    if (!PassesGates(level, false)) return false;
    return (primary() && primary()->IsInterstitialAvailable()) || (fallback() && fallback()->IsInterstitialAvailable());
}

// Takes the callback out of the member before running it. A second report for the same ad then
// finds nothing to call, and a callback that requests another interstitial does not have its new
// callback erased. The explicit null is needed because a moved-from std::function has an
// unspecified state.
void AdsManager::CompleteInterstitial() {
    auto callback = std::move(interstitialClosedCallback_);
    interstitialClosedCallback_ = nullptr;
    if (callback) callback();
}

void AdsManager::OnInterstitialClosed() { CompleteInterstitial(); }
void AdsManager::OnInterstitialFailedToDisplay() { CompleteInterstitial(); }

// ---- rewarded ----

bool AdsManager::ShowRewardedVideo(std::function<void()> rewardCallback) {
    if (isLowEndDevice) {
        engine::Log::Info("Admob: Calling Rewarded Ad");
    } else if (primary() && primary()->ShowRewardedVideo(rewardCallback)) {
        return true;
    }
    if (fallback() && fallback()->ShowRewardedAd(std::move(rewardCallback))) return true;
    engine::Log::Info("Rewarded video not available; nothing shown");
    return false;
}

// ---- app-open ----

void AdsManager::ShowAppOpen() {
    if (!IsAppOpenEnabled || !isInitialized) return;
    // App-open ads use their own fixed gap instead of adDelay: with adTimer at 100 they are
    // refused until 105.
    if (engine::Time::time() < adTimer + kAppOpenDelaySeconds) return;
    // Applies only where checkFreeMemory is set: 200 MB free refuses and 201 MB passes.
    if (FreeMemoryTooLow(kAppOpenFreeMemoryMb)) return;
    if (AppOpenAdController* appOpen = appOpenAdController.get(); appOpen && appOpen->CanShowAd()) appOpen->ShowAd();
}

void AdsManager::ApplyAppOpenEnabled(bool enabled) {
    IsAppOpenEnabled = enabled;
    engine::Log::Info(fmt::format("[AppOpen][AdsManager] Enabled: {0}, AdMobInitialized: {1}", TrueFalse(enabled),
                                  TrueFalse(isAdMobInitialized)));
    // An ad is loaded here only if the fallback network is already up. Switching off does not
    // discard an ad already held; ShowAppOpen simply refuses while the flag is false.
    if (enabled && isAdMobInitialized) {
        engine::Log::Info("[AppOpen][AdsManager] Remote Config enabled after AdMob initialization. Loading App Open ad.");
        if (AppOpenAdController* appOpen = appOpenAdController.get()) appOpen->LoadAd();
    } else if (enabled)
        engine::Log::Info("[AppOpen][AdsManager] Waiting for AdMob initialization before loading App Open ad.");
    else
        engine::Log::Info("[AppOpen][AdsManager] Remote Config disabled. App Open remains blocked.");
}

// ---- policy setters and network hooks ----

void AdsManager::SetUpAdDelay(float newAdDelay) {
    adDelay = newAdDelay;
    engine::Log::Info(fmt::format("[AdDelay:] New Ad Delay is{}", adDelay));
}

void AdsManager::SetUpFirstAdLevel(int level) {
    // Zero and negative levels become 1, at which the rule blocks nothing, since it is only tested
    // for levels above 0.
    firstAdLevel = level < 2 ? 1 : level;
    engine::Log::Info("[AdDelay:] First Ad Level is " + std::to_string(firstAdLevel));
}

void AdsManager::SetUpFirstAdMaxSessionCount(int sessionCount) {
    // With -1 the first-ad level applies in every session. With 0 it is ignored from session 1 on,
    // because the rule holds only while the session count does not exceed this number.
    firstAdMaxSessionCount = sessionCount;
    engine::Log::Info("[AdDelay:] First Ad Max Session Count is " + std::to_string(sessionCount));
}

// Besides recording the state, this flag ends the low-end wait in WaitForProviders and allows
// ApplyAppOpenEnabled to load an ad.
void AdsManager::OnAdMobInitialized() { isAdMobInitialized = true; }
void AdsManager::OnApplovinInitialized() { isApplovinInitialized = true; }

// ---- device ----

long AdsManager::GetFreeMemory() const {
    const int free = engine::SystemInfo::freeMemory();
    // Any negative reading becomes -1, which FreeMemoryTooLow treats as unknown, so a platform
    // without a reading does not lose its ads.
    if (free < 0) {
        engine::Log::Error("Error retrieving available memory: the platform gave no reading");
        return -1;
    }
    return free;
}

void AdsManager::DisableAllAds(engine::MemoryLevel usage) {
    // Lower pressure levels are ignored. No switch or gate is changed here, so later ad requests
    // are still judged as usual.
    if (usage != engine::MemoryLevel::High && usage != engine::MemoryLevel::Critical) return;
    engine::Resources::UnloadUnusedAssets();
    if (AppOpenAdController* appOpen = appOpenAdController.get()) appOpen->DestroyAd();
}

float AdsManager::GetBottomGameplayInsetWorld(const engine::Camera* camera, float extraScreenPixels) const {
    if (!camera) return 0;
    // At least 1, so a screen that reports no height cannot cause a division by zero.
    const float screenHeight = static_cast<float>(std::max(engine::Screen::height(), 1));
    // Converts pixels to world units: orthographicSize is half the view height, hence the factor
    // 2. On a 1200 px high screen with size 5 and no extra pixels, 60 / 1200 * 2 * 5 gives 0.5
    // units.
    return (extraScreenPixels + 60.0f) / screenHeight * 2.0f * camera->orthographicSize;
}

// Registers the controller references, the three tunable limits and Initialize. Run state such as
// isInitialized or showMrec is left out, so it starts from the defaults in the class.
void AdsManager::Describe(engine::Schema<AdsManager>& s) {
    s.Base<engine::Behaviour>();
    s.Field("AdMobController", &AdsManager::AdMobController);
    s.Field("MaxController", &AdsManager::MaxController);
    s.Field("appOpenAdController", &AdsManager::appOpenAdController);
    s.Field("adDelay", &AdsManager::adDelay);
    s.Field("firstAdLevel", &AdsManager::firstAdLevel);
    s.Field("firstAdMaxSessionCount", &AdsManager::firstAdMaxSessionCount);
    s.Method("Initialize", &AdsManager::Initialize);
}
