/*
 * Sends requests to the primary ad network and reacts to its reports, format by format. Awake
 * connects the event sink and has to run before Initialize; the network's Initialized report then
 * starts the first banner, interstitial and rewarded loads and, a second later, the fallback
 * controller. From there Handle keeps the cycle going: it records results, schedules reloads as
 * named invocations and passes the bottom banner between this network and the fallback. The show
 * methods read the flags Handle writes, together with the facade's isLowEndDevice and
 * isBannerWanted.
 */
#include "ads/ApplovinMaxController.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include <fmt/format.h>

#include "ads/AdReports.h"
#include "ads/AdsManager.h"
#include "ads/GoogleAdMobController.h"
#include "ads/ThreadDispatcher.h"
#include "analytics/AdRevenueReports.h"
#include "analytics/Analytics.h"
#include "analytics/FirebaseAnalyticsManager.h"
#include "engine/core/Invocations.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/data/Schema.h"
#include "engine/platform/Settings.h"

using sdk::ads::AdEvent;
using sdk::ads::AdEventKind;
using sdk::ads::AdFormat;

namespace {

constexpr float kMinBannerRefreshSeconds = 10;
constexpr float kReloadAfterCloseSeconds = 2;
constexpr int kMaxBackoffExponent = 6;  // 64 s

// Without a facade both helpers answer false: the device counts as capable and no banner is
// wanted.
bool LowEnd() { return AdsManager::instance && AdsManager::instance->isLowEndDevice; }
bool BannerWanted() { return AdsManager::instance && AdsManager::instance->isBannerWanted; }
// Unscaled time, so the banner stamps keep advancing when the game's time scale is 0.
float Now() { return engine::Time::unscaledTime(); }

// Stamps start at -1, which prints as "n/a". A stamp of 10 read at 12.5 gives "2.500s".
std::string Since(float stamp, float now) { return stamp < 0 ? "n/a" : fmt::format("{:.3f}s", now - stamp); }

bool ContainsNoFill(std::string text) {
    // Works on its own copy of the text. The unsigned char parameter matters: tolower has
    // undefined behaviour for negative values, which a plain char above 127 can be.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text.find("no fill") != std::string::npos;
}

// Attempt 1 waits 2 s, attempt 3 waits 8 s, and attempt 6 and later wait 64 s; the cap keeps an
// unlimited retry series from drifting ever further apart.
float Backoff(int attempt) { return std::pow(2.0f, static_cast<float>(std::min(attempt, kMaxBackoffExponent))); }

}  // namespace

std::string ApplovinMaxController::BannerID() const { return engine::Settings::GetString("primaryBannerAdUnitId"); }
std::string ApplovinMaxController::MRecBannerID() const { return engine::Settings::GetString("primaryMrecAdUnitId"); }
std::string ApplovinMaxController::InterstitialID() const {
    return engine::Settings::GetString("primaryInterstitialAdUnitId");
}
std::string ApplovinMaxController::RewardedID() const { return engine::Settings::GetString("primaryRewardedAdUnitId"); }

void ApplovinMaxController::Awake() {
    network_ = sdk::ads::CreatePrimaryNetwork();
    network_->SetEventSink(ad_reports::MainThreadSink(this, &ApplovinMaxController::Handle));
}

void ApplovinMaxController::OnDestroy() {
    // Detaches the sink so that the network, which is shared-owned and may outlive this component,
    // stops reporting to it.
    if (network_) network_->SetEventSink({});
}

void ApplovinMaxController::Initialize() {
    // initializing_ stays set after the request, so repeated calls send one Initialize to the
    // network. The work that depends on it waits for the Initialized report.
    if (initializing_ || initialized_) return;
    initializing_ = true;
    // The SDK key is a secret: it is read and never logged.
    if (engine::Settings::GetString("mediationSdkKey").empty())
        engine::Log::Info("Mediation SDK key not set: the simulated network does not need one.");
    network_->Initialize();
}

void ApplovinMaxController::OnInitialized() {
    // A repeated Initialized report must not start a second round of loads.
    if (initialized_) return;
    initialized_ = true;
    RequestBanner();
    // The facade and the fallback controller are looked up when the second has passed, not now, so
    // either may be missing by then and the step is skipped.
    engine::Invocations::Invoke(this, "InitializeFallbackNetwork", 1.0f, [] {
        if (AdsManager* ads = AdsManager::instance)
            if (GoogleAdMobController* admob = ads->AdMobController.get()) admob->Initialize();
    });
    LoadInterstitial();
    LoadRewardedAd();
    if (AdsManager* ads = AdsManager::instance) ads->isApplovinInitialized = true;
}

// ---- banner ----

void ApplovinMaxController::RequestBanner() {
    ++bannerRequestCount;
    bannerLastRequestRealtime = Now();
    // Bottom centre, adaptive, no automatic refresh of the network's own: the refresh is ours.
    network_->Load(AdFormat::Banner, BannerID());
}

void ApplovinMaxController::ScheduleBannerRefresh() {
    // Cancelling first keeps a single refresh pending, however many reports or show calls ask for
    // one.
    engine::Invocations::CancelInvoke(this, "RequestManualBannerRefresh");
    // Only while the game wants a banner: a hidden one is neither reloaded nor shown again.
    if (!BannerWanted()) return;
    // A configured rate of 4 s becomes 10 s; a rate of 30 s stays 30 s.
    engine::Invocations::Invoke(this, "RequestManualBannerRefresh",
                                std::max(manualBannerRefreshRateSeconds, kMinBannerRefreshSeconds),
                                [this] { RequestManualBannerRefresh(); });
}

void ApplovinMaxController::RequestManualBannerRefresh() {
    // Asked again because the game may have dropped the banner since this was scheduled. The
    // method does not reschedule itself: the Loaded or LoadFailed report of this load does.
    if (!BannerWanted()) return;
    network_->Load(AdFormat::Banner, BannerID());
}

bool ApplovinMaxController::ShowBanner() {
    if (LowEnd()) return false;
    // The game wants the banner again: restart a refresh that stopped while it was hidden.
    if (initialized_ && !engine::Invocations::IsInvoking(this, "RequestManualBannerRefresh")) ScheduleBannerRefresh();
    // Comes after the refresh restart, so a call made while no banner is loaded still gets the
    // reload cycle going. False tells the caller that this network has nothing on screen.
    if (!bannerLoaded) return false;
    return network_->Show(AdFormat::Banner);
}

void ApplovinMaxController::HideBanner() {
    network_->Hide(AdFormat::Banner);
    // A hide while the game still wants the banner leaves the pending refresh alone; the timer is
    // dropped once the wish itself is gone.
    if (!BannerWanted()) engine::Invocations::CancelInvoke(this, "RequestManualBannerRefresh");
}

std::string ApplovinMaxController::TimingContext(bool isCallback) {
    const float now = Now();
    // Read before the stamp is overwritten below; the other way round the log would show 0.000s
    // since the previous callback each time.
    const std::string sinceCallback = Since(bannerLastCallbackRealtime, now);
    if (isCallback) bannerLastCallbackRealtime = now;
    return fmt::format(
        "FromRequest: {0} | SincePrevLoad: {1} | SincePrevFail: {2} | SincePrevCallback: {3} | RequestCount: {4} | "
        "SuccessCount: {5} | FailCount: {6}",
        Since(bannerLastRequestRealtime, now), Since(bannerLastLoadRealtime, now), Since(bannerLastFailRealtime, now),
        sinceCallback, bannerRequestCount, bannerLoadSuccessCount, bannerLoadFailCount);
}

// Either sign is enough: code 204 with an empty message counts, and so does another code with the
// message "No Fill".
bool ApplovinMaxController::IsNoFill(const AdEvent& e) { return e.errorCode == 204 || ContainsNoFill(e.error); }

std::string ApplovinMaxController::ErrorDetails(const AdEvent& e) {
    // A failure with code 204 and message "No fill" gives "Code: 204 | Message: No fill |
    // Waterfall: empty".
    if (e.error.empty() && e.errorCode == 0) return "ErrorInfo: null";
    // The simulated network reports no mediation waterfall.
    return fmt::format("Code: {0} | Message: {1} | Waterfall: empty", e.errorCode, e.error);
}

// ---- medium rectangle ----

void ApplovinMaxController::RequestMRecBanner() {
    // OnInitialized does not load this format, so a caller has to request it before ShowMRecBanner
    // can succeed.
    if (LowEnd()) return;
    network_->Load(AdFormat::MRec, MRecBannerID());
    // No retry of our own: the network's refresh reloads the view, a failed one included.
    network_->SetAutoRefresh(AdFormat::MRec, true);
}

bool ApplovinMaxController::ShowMRecBanner() {
    // MrecLoaded follows the latest report, so a failed reload makes this return false until the
    // next successful one.
    if (LowEnd() || !MrecLoaded) return false;
    return network_->Show(AdFormat::MRec);
}

void ApplovinMaxController::HideMRecBanner() { network_->Hide(AdFormat::MRec); }

// ---- interstitial ----

void ApplovinMaxController::LoadInterstitial() { network_->Load(AdFormat::Interstitial, InterstitialID()); }

bool ApplovinMaxController::IsInterstitialAvailable() const {
    return !LowEnd() && network_->IsReady(AdFormat::Interstitial);
}

bool ApplovinMaxController::ShowInterstitial() {
    if (!IsInterstitialAvailable()) return false;
    // Stamped with game time before the show. adTimer is a static of the facade shared by the ad
    // controllers, so a full-screen ad from one of them moves the same clock.
    AdsManager::adTimer = engine::Time::time();
    return network_->Show(AdFormat::Interstitial);
}

// ---- rewarded ----

void ApplovinMaxController::LoadRewardedAd() { network_->Load(AdFormat::Rewarded, RewardedID()); }

bool ApplovinMaxController::ShowRewardedVideo(std::function<void()> callBack) {
    if (LowEnd()) return false;
    // Cleared on each attempt, so a reward earned in an earlier ad cannot count for this one.
    grantReward = false;
    // Checked before Arm: when no ad is ready the callback is not stored, and the caller keeps the
    // decision what to do next.
    if (!network_->IsReady(AdFormat::Rewarded)) return false;
    reward_.Arm(std::move(callBack));
    AdsManager::adTimer = engine::Time::time();
    return network_->Show(AdFormat::Rewarded);
}

// ---- network reports (main thread) ----

void ApplovinMaxController::Handle(const AdEvent& e) {
    // Initialisation and payments are handled before the switch because their handling is not tied
    // to one format's load and show states.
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
                bannerLastLoadRealtime = Now();
                ++bannerLoadSuccessCount;
                bannerLastCallbackRealtime = Now();
                bannerLoaded = true;
                // The fallback's banner is hidden once this one has really been shown. If
                // ShowBanner returns false the fallback's stays, so the bottom of the screen is
                // not left empty.
                if (BannerWanted() && ShowBanner())
                    if (ads && ads->AdMobController) ads->AdMobController->HideBanner();
                ScheduleBannerRefresh();
            } else if (e.kind == AdEventKind::LoadFailed) {
                // Worked out before the counter goes up; afterwards the very first failure would
                // already look like a refresh.
                const bool first = bannerLoadSuccessCount == 0 && bannerLoadFailCount == 0;
                ++bannerLoadFailCount;
                bannerLastFailRealtime = Now();
                const std::string line = fmt::format(
                    "[MAX][Banner] Load Failed | Type: {0} | AdUnit: {1} | ErrorLatencyMs: {2} | {3} | {4}",
                    first ? "InitialLoadCallback" : "RefreshCallback", e.adUnitId, e.error.empty() ? "" : "0",
                    TimingContext(true), ErrorDetails(e));
                // No-fill is an ordinary outcome of an ad request, so it is logged as information
                // and other failures as warnings.
                if (IsNoFill(e)) engine::Log::Info(line + " | Classification: NoFillExpected");
                else engine::Log::Warning(line);
                bannerLoaded = false;
                // While the game wants a banner, the fallback takes the place over. The refresh
                // scheduled below tries this network again, and a success switches back.
                if (BannerWanted() && ads && ads->AdMobController)
                    ads->AdMobController->ShowBanner(BannerPosition::Bottom, true);
                ScheduleBannerRefresh();
            } else if (e.kind == AdEventKind::Shown || e.kind == AdEventKind::Closed) {
                bannerLastCallbackRealtime = Now();  // expanded or collapsed
            }
            return;
        case AdFormat::MRec:
            if (e.kind == AdEventKind::Loaded) MrecLoaded = true;
            else if (e.kind == AdEventKind::LoadFailed) MrecLoaded = false;
            return;
        case AdFormat::Interstitial:
            switch (e.kind) {
                case AdEventKind::Loaded: retryAttempt = 0; return;
                case AdEventKind::LoadFailed:
                    ++retryAttempt;
                    // The count is raised first, so the first failure waits 2 s and the second 4
                    // s. A Loaded report sets it back to 0.
                    engine::Invocations::Invoke(this, "LoadInterstitial", Backoff(retryAttempt), [this] { LoadInterstitial(); });
                    return;
                case AdEventKind::Shown:
                    Analytics::LogExtraEvent("Monetization_Max_interstitial_shown");
                    if (ads) ads->HideBanner();
                    return;
                case AdEventKind::Closed:
                    // The facade hears of the close before the banner is asked back, so ShowBanner
                    // runs against its updated state.
                    if (ads) ads->OnInterstitialClosed();
                    engine::Invocations::Invoke(this, "LoadInterstitial", kReloadAfterCloseSeconds, [this] { LoadInterstitial(); });
                    if (ads) ads->ShowBanner(BannerPosition::Bottom, true);
                    return;
                case AdEventKind::ShowFailed:
                    // An ad that failed to open may send no Closed report, so the facade's
                    // interstitial is completed here. The next load starts at once, without the
                    // two-second wait used after a close.
                    if (ads) ads->CompleteInterstitial();
                    LoadInterstitial();
                    return;
                default: return;
            }
        case AdFormat::Rewarded:
            switch (e.kind) {
                case AdEventKind::Loaded: retryAttemptRewarded = 0; return;
                case AdEventKind::LoadFailed:
                    ++retryAttemptRewarded;
                    engine::Invocations::Invoke(this, "LoadRewardedAd", Backoff(retryAttemptRewarded), [this] { LoadRewardedAd(); });
                    return;
                case AdEventKind::Shown: Analytics::LogExtraEvent("Monetization_Max_rewarded_shown"); return;
                case AdEventKind::RewardEarned:
                    // The flag is set before the hand-off is told. Closed passes the same flag, so
                    // the reward is known there if it was earned first.
                    grantReward = true;
                    reward_.Earned(grantReward);
                    return;
                case AdEventKind::Closed:
                    engine::Invocations::Invoke(this, "LoadRewardedAd", kReloadAfterCloseSeconds, [this] { LoadRewardedAd(); });
                    reward_.Closed(grantReward);
                    return;
                case AdEventKind::ShowFailed: LoadRewardedAd(); return;
                default: return;
            }
        // This controller loads no app-open ads; AppOpenAdController handles them with its own
        // client.
        case AdFormat::AppOpen: return;
    }
}

void ApplovinMaxController::OnPaid(const AdEvent& e) {
    const auto format = ad_reports::RevenueFormat(e.format);
    const std::string formatName = sdk::ads::ToString(e.format);
    // The revenue is sent as it comes, in whole currency units and labelled USD, unlike the
    // fallback network's amounts, which arrive in millionths.
    FirebaseAnalyticsManager::LogEvent(
        "ad_impression", {AnalyticsParameter{"ad_platform", "AppLovin"}, AnalyticsParameter{"ad_source", e.networkName},
                          AnalyticsParameter{"ad_unit_name", e.adUnitId}, AnalyticsParameter{"ad_format", formatName},
                          AnalyticsParameter::Number("value", e.revenue), AnalyticsParameter{"currency", "USD"}});
    // This condition and the one at the end exclude each other, so a payment makes one
    // ReportRevenue_Applovin call: rewarded ads pass an empty last argument, the other formats
    // their unit id.
    if (e.format == AdFormat::Rewarded)
        AppmetricaAnalytics::ReportRevenue_Applovin(e.revenue, e.networkName, e.adUnitId, format, {});
    AdEvents::SendMaxRevEvent(e.revenue, e.networkName, formatName, e.adUnitId);
    Harbourgate::MeticaAnalytics::BrellomixAnalytics::LogImpressionEvent(e.revenue, formatName, e.networkName, "AppLovin",
                                                                         e.adUnitId, ad_reports::ImpressionPayload(e.adUnitId));
    // The format's own handler: the revenue record with the unit as its placement.
    if (e.format == AdFormat::Banner) bannerLastCallbackRealtime = Now();
    if (e.format != AdFormat::Rewarded)
        AppmetricaAnalytics::ReportRevenue_Applovin(e.revenue, e.networkName, e.adUnitId, format, e.adUnitId);
}

void ApplovinMaxController::Describe(engine::Schema<ApplovinMaxController>& s) {
    s.Base<engine::Behaviour>();
    // The refresh rate is the one value taken from data; the counters, stamps and flags start from
    // the header's defaults on each run.
    s.Field("manualBannerRefreshRateSeconds", &ApplovinMaxController::manualBannerRefreshRateSeconds);
}
