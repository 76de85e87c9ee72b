#pragma once
#include <functional>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/platform/SystemInfo.h"

namespace engine {
class Camera;
template <typename T> class Schema;
}
class GoogleAdMobController;
class ApplovinMaxController;
class AppOpenAdController;

/// Where a banner sits on the screen (the fallback network's positions).
enum class BannerPosition { Top = 0, Bottom = 1, TopLeft = 2, TopRight = 3, BottomLeft = 4, BottomRight = 5, Center = 6 };

/// The ad facade: the one entry point through which the game asks for ads. It lives on the
/// service object for the whole run. Once initialised it picks the device class by memory (2048 MB
/// or less: the fallback network alone) and applies the gates (initialisation, first-ad level
/// and session count, adDelay since the last full-screen ad, free memory) before asking the
/// primary network's controller, with the fallback network's controller behind it. A controller
/// that is absent answers "no ad". Main thread.
class AdsManager : public engine::Behaviour {
public:
    /// The facade of this run; null without one.
    static inline engine::Ref<AdsManager> instance;
    /// Game time (s) at which the current ad delay started: set at initialisation and at every
    /// interstitial, rewarded or app-open show.
    static inline float adTimer = 0;

    /// The fallback network's controller (also consent); scene data, may be absent.
    engine::Ref<GoogleAdMobController> AdMobController;
    /// The primary network's controller; scene data, may be absent.
    engine::Ref<ApplovinMaxController> MaxController;
    /// The app-open controller; scene data, may be absent.
    engine::Ref<AppOpenAdController> appOpenAdController;

    bool isLowEndDevice = false;
    bool checkFreeMemory = false;
    /// True once Initialize ran.
    bool isInitialized = false;
    /// Medium rectangles enabled (remote switch).
    bool showMrec = false;
    /// Minimum game time (s) between two full-screen ads; the ad policy sets it before every
    /// interstitial request (20 s is the policy's default too).
    float adDelay = 20.0f;
    /// Total device memory (MB) read at initialisation.
    float deviceMemory = 0;
    /// No interstitial below this level while the session rule applies.
    int firstAdLevel = 1;
    /// The first-ad-level rule applies while the session count is at most this; -1: always.
    int firstAdMaxSessionCount = -1;
    bool isAdMobInitialized = false;
    bool isApplovinInitialized = false;
    /// The game wants the medium rectangle visible.
    bool isMrecBannerShowing = false;
    bool mrecLoadRequested = false;
    /// App-open ads enabled (remote switch).
    bool IsAppOpenEnabled = false;
    /// The game wants the bottom banner visible (between ShowBanner and HideBanner): banner
    /// loads show and refresh only while it is set.
    bool isBannerWanted = false;

    /// Starts the ad networks; idempotent.
    void Initialize();
    /// Shows the banner; nothing before initialisation.
    virtual void ShowBanner(BannerPosition position, bool isAdaptive);
    /// Hides the banners of both networks.
    virtual void HideBanner();
    /// Shows the medium rectangle; nothing before initialisation or while the switch is off.
    virtual void ShowMrecBanner();
    virtual void HideMrecBanner();
    /// Shows a rewarded video; `rewardCallback` runs once, on the main thread, after the video
    /// closes with the reward earned. When no video can be shown (or it is closed early) the
    /// callback never runs and nothing else changes: the caller's interface stays as it was, so
    /// the player can simply ask again. No delay, level or memory gate applies. True when a
    /// video is showing.
    virtual bool ShowRewardedVideo(std::function<void()> rewardCallback);
    /// The interstitial gate for `level` (0: never blocked by the first-ad level). True when one
    /// shows; `onClosed` then runs exactly once, when it closes or fails to display. False when
    /// refused; `onClosed` is dropped and the caller goes on at once.
    virtual bool ShowInterstitial(int level, std::function<void()> onClosed);
    /// ShowInterstitial at level 0.
    bool ShowInterstitial(std::function<void()> onClosed) { return ShowInterstitial(0, std::move(onClosed)); }
    /// The same gates without showing; true when an interstitial is ready on either network.
    bool IsInterstitialAvailable(int level);
    /// The app-open gate: enabled, initialised, 5 s after the last full-screen ad, enough free
    /// memory on a low-end device; then the app-open controller shows its ad if it holds a valid one.
    void ShowAppOpen();

    void SetUpAdDelay(float newAdDelay);
    void SetUpFirstAdLevel(int level);
    void SetUpFirstAdMaxSessionCount(int sessionCount);
    void ApplyMrecEnabled(bool enabled);
    void ApplyAppOpenEnabled(bool enabled);

    void OnAdMobInitialized();
    void OnApplovinInitialized();
    /// Each ends the pending interstitial and releases its caller once.
    void OnInterstitialClosed();
    void OnInterstitialFailedToDisplay();
    void CompleteInterstitial();
    /// Hooks without effect.
    void OnInterstitialShown() {}
    void OnRewardedShown() {}
    void OnRewardedClosed() {}

    /// Free device memory in whole MB, or -1 when it cannot be read (logged).
    long GetFreeMemory() const;
    /// High or critical memory pressure: unloads unused assets and drops the app-open ad.
    void DisableAllAds(engine::MemoryLevel usage);

    /// World height (units) kept free at the bottom of the view for the banner: 0 without a camera,
    /// else (extraScreenPixels + 60) / screen height (px) * 2 * orthographic size.
    float GetBottomGameplayInsetWorld(const engine::Camera* camera, float extraScreenPixels) const;

    AdsManager();
    ~AdsManager() override;
    static void Describe(engine::Schema<AdsManager>& s);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    bool PassesGates(int level, bool logDelay);
    bool FreeMemoryTooLow(long thresholdMb) const;
    void StartMrecLoads();
    void LoadMrecs();
    ApplovinMaxController* primary() const;
    GoogleAdMobController* fallback() const { return AdMobController.get(); }

    std::function<void()> interstitialClosedCallback_;
    bool duplicate_ = false;  // a second service object's facade, about to be destroyed
};
