/*
 * Runs the fallback ad network, from the consent step through loading and showing to revenue
 * reports. Once the privacy policy is accepted, consent is gathered and, whatever its outcome, the
 * ads facade is initialised. Initialize is a separate entry that starts this network; its
 * Initialized report leads to OnInitialized and the staggered first loads. After that Handle
 * receives the reports, retries failed loads within limits and tells the facade about full-screen
 * ads opening and closing. The facade's isBannerWanted and the primary controller's bannerLoaded
 * decide whose banner is on screen.
 */
#include "ads/GoogleAdMobController.h"

#include <cmath>

#include <fmt/format.h>

#include "ads/AdReports.h"
#include "ads/AdsHost.h"
#include "ads/AppOpenAdController.h"
#include "ads/ApplovinMaxController.h"
#include "ads/GoogleMobileAdsConsentController.h"
#include "ads/ThreadDispatcher.h"
#include "analytics/AdRevenueReports.h"
#include "analytics/Analytics.h"
#include "engine/core/Invocations.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/data/Schema.h"
#include "engine/platform/Settings.h"
#include "engine/tween/Tweens.h"

using sdk::ads::AdEvent;
using sdk::ads::AdEventKind;
using sdk::ads::AdFormat;

namespace {

constexpr int kBannerMaxFailures = 3;        // the third failure is not retried
constexpr int kInterstitialMaxRetries = 2;
constexpr int kRewardedMaxRetries = 3;
constexpr float kRewardedRetryStepSeconds = 5;  // unscaled: 5, 10, 15 s
constexpr float kStaggerSeconds = 1;            // game time between the first loads

const char* TrueFalse(bool b) { return b ? "True" : "False"; }

// The switch has no default, so a compiler can warn when a new position lacks a name.
const char* PositionName(BannerPosition p) {
    switch (p) {
        case BannerPosition::Top: return "Top";
        case BannerPosition::Bottom: return "Bottom";
        case BannerPosition::TopLeft: return "TopLeft";
        case BannerPosition::TopRight: return "TopRight";
        case BannerPosition::BottomLeft: return "BottomLeft";
        case BannerPosition::BottomRight: return "BottomRight";
        case BannerPosition::Center: return "Center";
    }
    // Reached by a value outside the enumerators, for example one cast from a number.
    return "Bottom";
}

std::string Setting(const std::string& key) { return engine::Settings::GetString(key); }

// Without a facade the device is treated as capable, and Initialize keeps the normal units.
bool LowEnd() { return AdsManager::instance && AdsManager::instance->isLowEndDevice; }

void ShowBottomBanner() {
    if (AdsManager* ads = AdsManager::instance) ads->ShowBanner(BannerPosition::Bottom, true);
}

}  // namespace

void GoogleAdMobController::Awake() {
    // Ids set in the scene data win; settings fill in the empty ones. On a low-end device
    // Initialize may replace the banner and interstitial ids again later.
    if (bannerAndroidID.empty()) bannerAndroidID = Setting("fallbackBannerAdUnitId");
    if (mrecAndroidID.empty()) mrecAndroidID = Setting("fallbackMrecAdUnitId");
    if (intAndroidID.empty()) intAndroidID = Setting("fallbackInterstitialAdUnitId");
    if (rewardAndroidID.empty()) rewardAndroidID = Setting("fallbackRewardedAdUnitId");
    network_ = sdk::ads::CreateFallbackNetwork();
    // The sink is connected before Initialize can be called, so the Initialized report, which
    // starts the first loads, has a receiver.
    network_->SetEventSink(ad_reports::MainThreadSink(this, &GoogleAdMobController::Handle));
}

void GoogleAdMobController::Start() {
    // The request configuration (test devices) is the simulated network's own; nothing to apply.
    if (const AdsHost* host = AdsHost::installed(); host && host->PrivacyAccepted()) InitializeGoogleMobileAdsConsent();
}

void GoogleAdMobController::OnDestroy() {
    // network_ can still be null here if Awake has not run. Detaching the sink stops reports to a
    // component that is going away.
    if (network_) network_->SetEventSink({});
}

// ---- consent ----

void GoogleAdMobController::InitializeGoogleMobileAdsConsent() {
    // Start calls this when the policy was accepted in an earlier session. On a first run it
    // returns at the acceptance check, so it has to be called again once the player has accepted.
    const AdsHost* host = AdsHost::installed();
    if (!host) {
        engine::Log::Error("Google Mobile Ads consent skipped: no game host installed.");
        return;
    }
    if (!host->PrivacyAccepted()) {
        engine::Log::Info("Google Mobile Ads consent skipped until privacy policy is accepted.");
        return;
    }
    GoogleMobileAdsConsentController* consent = _consentController.get();
    // A scene without a consent controller still gets its ads: the facade is initialised directly.
    if (!consent) {
        engine::Log::Warning("Google Mobile Ads consent controller missing, keeping ads initialization alive.");
        InitializeAdsManager();
        return;
    }
    // A second call during gathering is ignored, so it neither opens another request nor restarts
    // the fallback timer.
    if (isGatheringConsent) return;
    isGatheringConsent = true;
    // Started before the request, so that ads still come up if the consent callback is late or
    // does not come at all.
    StartPrivacyAcceptedAdsFallback();
    engine::Log::Info("Google Mobile Ads gathering consent.");
    try {
        engine::Ref<GoogleAdMobController> self(this);
        // The answer may arrive after this component has been destroyed; the Ref then yields null
        // and the answer is dropped.
        consent->GatherConsent([self](std::optional<std::string> error) {
            if (GoogleAdMobController* c = self.get()) c->OnConsentGathered(std::move(error));
        });
    } catch (const std::exception& e) {
        // Cleared so that a later call can try again. The ads are initialised as well, because no
        // callback can be counted on after the exception.
        isGatheringConsent = false;
        engine::Log::Error(std::string("Google Mobile Ads consent refresh threw exception: ") + e.what());
        InitializeAdsManager();
    }
}

void GoogleAdMobController::OnConsentGathered(std::optional<std::string> error) {
    isGatheringConsent = false;
    // An error changes what is logged, not what follows: both branches go on to initialise the
    // ads.
    if (error) {
        engine::Log::Error("Failed to gather consent with error: " + *error);
        engine::Log::Warning("Google Mobile Ads consent refresh failed, keeping ads initialization alive.");
    } else {
        const auto* consent = _consentController.get();
        engine::Log::Info("Google Mobile Ads consent updated: " + (consent ? consent->consentStatusName() : std::string("Unknown")));
    }
    InitializeAdsManager();
}

void GoogleAdMobController::InitializeAdsManager() {
    AdsManager* ads = AdsManager::instance;
    if (!ads) {
        engine::Log::Warning("Google Mobile Ads initialization skipped because AdsManager instance is missing.");
        return;
    }
    ads->Initialize();
}

engine::Routine GoogleAdMobController::PrivacyAcceptedAdsFallback() {
    co_await engine::WaitForSeconds(PrivacyAcceptedAdsFallbackDelaySeconds);
    // The routine forgets its own handle once the wait is over, so a later start does not try to
    // stop a routine that is already finishing.
    privacyAcceptedAdsFallbackRoutine_ = {};
    // When the consent answer came in time the facade is already initialised and the timer ends
    // without a word.
    if (AdsManager* ads = AdsManager::instance; ads && ads->isInitialized) co_return;
    engine::Log::Warning("Google Mobile Ads consent did not initialize ads within 10 seconds after privacy acceptance. "
                         "Initializing ads fallback.");
    InitializeAdsManager();
}

void GoogleAdMobController::StartPrivacyAcceptedAdsFallback() {
    // Restarting replaces the old wait, so there is one timer and it counts from the latest start.
    if (privacyAcceptedAdsFallbackRoutine_.running()) StopCoroutine(privacyAcceptedAdsFallbackRoutine_);
    privacyAcceptedAdsFallbackRoutine_ = StartCoroutine(PrivacyAcceptedAdsFallback());
}

// ---- start-up ----

void GoogleAdMobController::Initialize() {
    // Neither flag is cleared again, so this network is started once even if both the facade and
    // the primary controller's delayed step ask for it.
    if (initializing_ || initialized_) return;
    initializing_ = true;
    // The units have to be swapped before the network starts, because the loads that follow its
    // Initialized report use them. An id without a low-memory setting stays as it is; the
    // rectangle and rewarded units have no such variant here.
    if (LowEnd()) {
        if (engine::Settings::HasKey("fallbackBannerAdUnitIdLowMemory"))
            bannerAndroidID = Setting("fallbackBannerAdUnitIdLowMemory");
        if (engine::Settings::HasKey("fallbackInterstitialAdUnitIdLowMemory"))
            intAndroidID = Setting("fallbackInterstitialAdUnitIdLowMemory");
        if (AppOpenAdController* appOpen = appOpenAdController.get()) appOpen->UseLowMemoryUnit();
    }
    network_->Initialize();
    engine::Log::Info("Admob: initialized.");
}

void GoogleAdMobController::OnInitialized() {
    // A repeated report must not start a second set of staggered loads.
    if (initialized_) return;
    initialized_ = true;
    AdsManager* ads = AdsManager::instance;
    // The facade is told before IsAppOpenEnabled is read, so a change it makes to that switch in
    // the call already counts here.
    if (ads) ads->OnAdMobInitialized();
    if (ads && ads->IsAppOpenEnabled) {
        engine::Log::Info("[AppOpen][AdMob] Remote Config enabled. Loading App Open ad after AdMob initialization.");
        if (AppOpenAdController* appOpen = appOpenAdController.get()) appOpen->LoadAd();
    } else {
        engine::Log::Info("[AppOpen][AdMob] Remote Config disabled or not yet applied. App Open load skipped.");
    }
    StartCoroutine(StaggeredLoads());
}

// Spreads the first requests out: banner after 1 s, interstitial after 2 s, rewarded after 3 s.
// The waits run in game time, so a paused game holds them back.
engine::Routine GoogleAdMobController::StaggeredLoads() {
    co_await engine::WaitForSeconds(kStaggerSeconds);
    RequestBannerAd(BannerPosition::Bottom, true);
    co_await engine::WaitForSeconds(kStaggerSeconds);
    RequestAndLoadInterstitialAd();
    co_await engine::WaitForSeconds(kStaggerSeconds);
    RequestAndLoadRewardedAd();
    AdsManager* ads = AdsManager::instance;
    // The primary network may have loaded its banner during these seconds; this one then gives way
    // so that two banners do not overlap.
    if (!LowEnd() && ads && ads->MaxController && ads->MaxController->bannerLoaded) HideBanner();
}

// ---- banner ----

void GoogleAdMobController::RequestBannerAd(BannerPosition position, bool isAdaptive) {
    // Remembered because ShowBanner compares its arguments with them and the retry after a failed
    // load uses the position again.
    currentBannerPosition = position;
    isAdaptiveBanner = isAdaptive;
    network_->Destroy(AdFormat::Banner);  // a view is replaced, never reused
    // Set as soon as the load is asked for, not when it succeeds, so ShowBanner and HideBanner
    // already act on a view that is still loading.
    hasBannerView_ = true;
    network_->Load(AdFormat::Banner, bannerAndroidID);
    Analytics::LogExtraEvent("Monetization_AdMob_banner_requested");
}

void GoogleAdMobController::ShowBanner(BannerPosition position, bool isAdaptive) {
    // The view has to match the request. With one built for Bottom and adaptive, a call for Top
    // just logs the mismatch; moving the banner takes a new RequestBannerAd.
    if (hasBannerView_ && position == currentBannerPosition && isAdaptive == isAdaptiveBanner) {
        engine::LogInfo("[AdMob][Banner] Show | Position: {0} | Adaptive: {1}", PositionName(position), TrueFalse(isAdaptive));
        network_->Show(AdFormat::Banner);  // a view still loading shows once it has loaded
        return;
    }
    engine::LogInfo(
        "[AdMob][Banner] Show Skipped | HasView: {0} | RequestedPosition: {1} | CurrentPosition: {2} | "
        "RequestedAdaptive: {3} | CurrentAdaptive: {4}",
        TrueFalse(hasBannerView_), PositionName(position), PositionName(currentBannerPosition), TrueFalse(isAdaptive),
        TrueFalse(isAdaptiveBanner));
}

void GoogleAdMobController::HideBanner() {
    if (!hasBannerView_) {
        engine::Log::Info("[AdMob][Banner] Hide Skipped | Reason: BannerView Null");
        return;
    }
    engine::Log::Info("[AdMob][Banner] Hide");
    network_->Hide(AdFormat::Banner);
}

// ---- medium rectangle ----

void GoogleAdMobController::RequestMRecBannerAd() {
    // A direct request replaces a waiting retry, which would otherwise fire later and destroy the
    // view created here.
    engine::Invocations::CancelInvoke(this, "RequestMRecBannerAd");
    network_->Destroy(AdFormat::MRec);
    hasMrecView_ = true;
    engine::Log::Info("MREC:  is Creating");
    network_->Load(AdFormat::MRec, mrecAndroidID);
    Analytics::LogExtraEvent("Monetization_AdMob_mrecbanner_requested");
}

void GoogleAdMobController::ShowMRecBanner() {
    engine::Log::Info("MREC: Showing Call");
    if (hasMrecView_) network_->Show(AdFormat::MRec);
}

void GoogleAdMobController::HideMRecBanner() {
    if (hasMrecView_) network_->Hide(AdFormat::MRec);
}

// ---- interstitial ----

void GoogleAdMobController::RequestAndLoadInterstitialAd() {
    // The held ad is released first, so there is at most one interstitial, and none is ready until
    // the new load has finished.
    network_->Destroy(AdFormat::Interstitial);
    network_->Load(AdFormat::Interstitial, intAndroidID);
}

bool GoogleAdMobController::IsInterstitialAvailable() const { return network_->IsReady(AdFormat::Interstitial); }

bool GoogleAdMobController::ShowInterstitialAd() {
    if (!IsInterstitialAvailable()) return false;
    // Game time, written to the facade's shared timer just before the show, as the other ad
    // controllers do.
    AdsManager::adTimer = engine::Time::time();
    return network_->Show(AdFormat::Interstitial);
}

// ---- rewarded ----

void GoogleAdMobController::RequestAndLoadRewardedAd() {
    network_->Destroy(AdFormat::Rewarded);
    network_->Load(AdFormat::Rewarded, rewardAndroidID);
}

bool GoogleAdMobController::ShowRewardedAd(std::function<void()> callback) {
    reward_.Arm(std::move(callback));
    // Forgets a reward earned in an earlier ad, so that closing this one early does not pay out.
    grantReward = false;
    if (!network_->IsReady(AdFormat::Rewarded)) return false;
    AdsManager::adTimer = engine::Time::time();
    engine::Log::Info("Admob: Showing Rewarded Ad");
    return network_->Show(AdFormat::Rewarded);
}

void GoogleAdMobController::GiveReward() { reward_.Give(grantReward); }

// ---- network reports (main thread) ----

void GoogleAdMobController::Handle(const AdEvent& e) {
    // These two kinds have their own handlers and skip the per-format switch, whose default cases
    // would otherwise ignore them.
    if (e.kind == AdEventKind::Initialized) {
        OnInitialized();
        return;
    }
    if (e.kind == AdEventKind::PaidImpression) {
        OnPaid(e);
        return;
    }
    AdsManager* ads = AdsManager::instance;
    switch (e.format) {
        case AdFormat::Banner:
            if (e.kind == AdEventKind::Loaded) {
                Analytics::LogExtraEvent("Monetization_AdMob_banner_loaded");
                engine::Log::Info("Admob:  loaded");
                // A loaded view shows itself, unless the game hid the banner or the primary
                // network's banner is up.
                const bool primaryShowing = !LowEnd() && ads && ads->MaxController && ads->MaxController->bannerLoaded;
                // The wish is read when the load finishes, not when it was requested, so a banner
                // hidden in the meantime stays hidden.
                if (ads && ads->isBannerWanted && !primaryShowing) network_->Show(AdFormat::Banner);
            } else if (e.kind == AdEventKind::LoadFailed) {
                ++bannerFailedCount;
                engine::Log::Info("Admob: Failed to load");
                // Failures 1 and 2 ask again at once, at the same position; failure 3 leaves the
                // banner alone.
                if (bannerFailedCount < kBannerMaxFailures) RequestBannerAd(currentBannerPosition, true);
            } else if (e.kind == AdEventKind::Shown) {  // the view's full-screen content opened
                Analytics::LogExtraEvent("Monetization_AdMob_banner_shown");
            } else if (e.kind == AdEventKind::Closed) {
                // Back at the bottom, unless the game hid the banner while the content was up.
                if (ads && ads->isBannerWanted) ShowBottomBanner();
            }
            return;
        case AdFormat::MRec:
            if (e.kind == AdEventKind::Loaded) {
                MRECbannerFailTries = 0;
                // The view is shown or hidden explicitly, so what is on screen follows the
                // facade's flag at this moment, whatever was asked before the load.
                if (ads && ads->isMrecBannerShowing) network_->Show(AdFormat::MRec);
                else network_->Hide(AdFormat::MRec);
                engine::Log::Info("Admob: Banner Ad Loaded.");
                Analytics::LogExtraEvent("Monetization_AdMob_mrecbanner_loaded");
            } else if (e.kind == AdEventKind::LoadFailed) {
                const int n = ++MRECbannerFailTries;
                engine::LogWarning("Admob: Banner Ad Failed. Try {0}/{1}. Error: {2}", n, kMrecMaxRetries,
                                   e.error.empty() ? std::string("unknown error") : e.error);
                // The count includes the failure being handled, so the retry numbered
                // kMrecMaxRetries is still made and the failure after it ends the series.
                if (n > kMrecMaxRetries) {
                    engine::Log::Warning("MREC banner ad load retry limit reached. No more retries will be scheduled.");
                    return;
                }
                // The wait doubles each time: the first retry comes after kMrecFirstRetrySeconds,
                // the second after twice that and the third after four times. A successful load
                // resets the count.
                const float delay = kMrecFirstRetrySeconds * std::pow(2.0f, static_cast<float>(n - 1));
                engine::LogInfo("Retrying MREC banner ad load in {0:.0f} seconds.", delay);
                engine::Invocations::Invoke(this, "RequestMRecBannerAd", delay, [this] { RequestMRecBannerAd(); });
            } else if (e.kind == AdEventKind::Shown) {
                engine::Log::Info("Admob: Banner view full screen content opened.");
                Analytics::LogExtraEvent("Monetization_AdMob_mrecbanner_shown");
            }
            return;
        case AdFormat::Interstitial:
            switch (e.kind) {
                case AdEventKind::Loaded: Analytics::LogExtraEvent("Monetization_AdMob_interstitial_loaded"); return;
                case AdEventKind::LoadFailed:
                    Analytics::LogExtraEvent("Monetization_AdMob_interstitial_loadfailed");
                    // The count goes up even when no retry follows. Failures 1 and 2 reload
                    // immediately, and the third stops.
                    if (++interstitialFailedCount <= kInterstitialMaxRetries) RequestAndLoadInterstitialAd();
                    return;
                case AdEventKind::Shown:
                    engine::Log::Info("Admob: Interstitial Ad opened.");
                    // The banner is taken down while the full-screen ad is up; the Closed and
                    // ShowFailed cases ask for it back.
                    if (ads) {
                        ads->OnInterstitialShown();
                        ads->HideBanner();
                    }
                    Analytics::LogExtraEvent("Monetization_AdMob_interstitial_shown");
                    return;
                case AdEventKind::Closed:
                    engine::Log::Info("Admob: Interstitial Ad Closed.");
                    // The facade learns of the close first, then the next ad is loaded, and the
                    // banner is asked for last, against the facade's updated state.
                    if (ads) ads->OnInterstitialClosed();
                    engine::Log::Info("Admob: Interstitial Ad full screen content closed.");
                    RequestAndLoadInterstitialAd();
                    ShowBottomBanner();
                    return;
                case AdEventKind::ShowFailed:
                    engine::Log::Info("Admob: Interstitial ad failed to open full screen content with error : " + e.error);
                    // Nothing was shown, so the facade gets its own call for this instead of the
                    // closing one. The reload and the banner's return are the same as after a
                    // close.
                    if (ads) ads->OnInterstitialFailedToDisplay();
                    RequestAndLoadInterstitialAd();
                    ShowBottomBanner();
                    return;
                default: return;
            }
        case AdFormat::Rewarded:
            switch (e.kind) {
                case AdEventKind::LoadFailed:
                    // Three retries, after 5, 10 and 15 s. Once the count has reached 3, further
                    // failures schedule nothing.
                    if (RewardedFailedCount < kRewardedMaxRetries) {
                        const int n = ++RewardedFailedCount;
                        engine::Ref<GoogleAdMobController> self(this);
                        // The final true selects unscaled time, so a paused game does not delay
                        // the retry. The link ties the call to the game object, and the Ref check
                        // covers a component that is gone when it fires.
                        engine::tweens::DelayedCall(kRewardedRetryStepSeconds * static_cast<float>(n), [self] {
                            if (GoogleAdMobController* c = self.get()) c->RequestAndLoadRewardedAd();
                        }, true).SetTarget(this).SetLink(gameObject());
                    }
                    return;
                case AdEventKind::Shown:
                    if (ads) ads->OnRewardedShown();
                    engine::Log::Info("Admob: Rewarded ad full screen content opened.");
                    return;
                case AdEventKind::ShowFailed:
                    engine::Log::Info("Admob: Rewarded ad failed to open full screen content with error : " + e.error);
                    // Reloads at once and leaves RewardedFailedCount alone, since this was a
                    // failed show and not a failed load.
                    RequestAndLoadRewardedAd();
                    return;
                case AdEventKind::RewardEarned:
                    // The flag goes up before the hand-off is told. The Closed case passes the
                    // same flag, so the reward can be settled whichever report comes last.
                    grantReward = true;
                    reward_.Earned(grantReward);
                    return;
                case AdEventKind::Closed:
                    ShowBottomBanner();
                    if (ads) ads->OnRewardedClosed();
                    engine::Log::Info("Admob: Rewarded Ad full screen content closed.");
                    // The reward is settled before the next request, which destroys the ad that
                    // was just watched.
                    reward_.Closed(grantReward);
                    RequestAndLoadRewardedAd();
                    return;
                default: return;
            }
        case AdFormat::AppOpen: return;  // the app-open controller has its own client
    }
}

void GoogleAdMobController::OnPaid(const AdEvent& e) {
    // Revenue is booked under this controller's own ids, which include a low-memory replacement,
    // not under the id in the report. The last branch stands for rewarded ads.
    const std::string unit = e.format == AdFormat::Banner         ? bannerAndroidID
                             : e.format == AdFormat::MRec         ? mrecAndroidID
                             : e.format == AdFormat::Interstitial ? intAndroidID
                                                                  : rewardAndroidID;
    const auto format = ad_reports::RevenueFormat(e.format);
    if (e.format == AdFormat::Rewarded) engine::LogInfo("Rewarded ad paid {0} {1}.", e.valueMicros, e.currency);
    if (e.format == AdFormat::MRec) engine::Log::Info("Admob: Banner Ad Paid.");
    // Both records are sent for each format; interstitials differ in the order alone.
    if (e.format == AdFormat::Interstitial) {
        AdEvents::SendAdmobRevEvent(e.valueMicros, format, unit);
        AppmetricaAnalytics::ReportRevenue_Admob(e.valueMicros, format, unit, {});
    } else {
        AppmetricaAnalytics::ReportRevenue_Admob(e.valueMicros, format, unit, {});
        AdEvents::SendAdmobRevEvent(e.valueMicros, format, unit);
    }
    const char* type = e.format == AdFormat::Banner ? "Banner"
                       : e.format == AdFormat::MRec ? "MREC"
                       : e.format == AdFormat::Interstitial ? "Interstitial"
                                                            : "Rewarded";
    // The amount arrives in millionths of the currency unit: 2500 becomes 0.0025. The division is
    // done in double, since an integer one would turn such small payments into 0.
    Harbourgate::MeticaAnalytics::BrellomixAnalytics::LogImpressionEvent(
        static_cast<double>(e.valueMicros) / 1000000.0, type, "AdmobNative", "GoogleAdmob", "",
        ad_reports::ImpressionPayload(unit));
}

void GoogleAdMobController::Describe(engine::Schema<GoogleAdMobController>& s) {
    // The scene supplies the unit ids and the two controller references; the counters and flags
    // are runtime state and stay out. The consent method is registered by name as well, so scene
    // data can refer to it, for instance from a privacy dialog's button.
    s.Base<engine::Behaviour>();
    s.Field("bannerAndroidID", &GoogleAdMobController::bannerAndroidID);
    s.Field("mrecAndroidID", &GoogleAdMobController::mrecAndroidID);
    s.Field("intAndroidID", &GoogleAdMobController::intAndroidID);
    s.Field("rewardAndroidID", &GoogleAdMobController::rewardAndroidID);
    s.Field("appOpenAdController", &GoogleAdMobController::appOpenAdController);
    s.Field("_consentController", &GoogleAdMobController::_consentController);
    s.Method("InitializeGoogleMobileAdsConsent", &GoogleAdMobController::InitializeGoogleMobileAdsConsent);
}
