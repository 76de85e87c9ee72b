/*
 * Keeps one full-screen ad ready for the moment the player returns to the game. Awake creates the
 * network client, so it has to run before a load or a show. Start subscribes to app-state changes,
 * and a return to the foreground queues a main-thread step that first asks the ads facade to show
 * and then replaces a missing or expired ad. Reports come back through Handle, whose updates of
 * hasAd_, loading_ and _expireTime decide what the other methods may do.
 */
#include "ads/AppOpenAdController.h"

#include <cmath>

#include "ads/AdReports.h"
#include "ads/AdsManager.h"
#include "ads/ThreadDispatcher.h"
#include "analytics/AdEvents.h"
#include "analytics/AdRevenueReports.h"
#include "analytics/Analytics.h"
#include "engine/core/Invocations.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/data/Schema.h"
#include "engine/platform/Settings.h"
#include "engine/platform/WallClock.h"

using sdk::ads::AdEvent;
using sdk::ads::AdEventKind;
using sdk::ads::AdFormat;

void AppOpenAdController::Awake() {
    // A unit id set in the scene data wins; the setting fills in an empty one.
    if (_adUnitId.empty()) _adUnitId = engine::Settings::GetString("fallbackAppOpenAdUnitId");
    network_ = sdk::ads::CreateFallbackNetwork();
    network_->SetEventSink(ad_reports::MainThreadSink(this, &AppOpenAdController::Handle));
}

void AppOpenAdController::Start() {
    if (auto* changed = engine::AppStateNotifications::changed())
        changed->Add(this, [this](engine::AppState state) { ShowAppOpen(state); });
}

void AppOpenAdController::OnDestroy() {
    if (auto* changed = engine::AppStateNotifications::changed()) changed->Remove(this);
    if (network_) network_->SetEventSink({});
}

void AppOpenAdController::UseLowMemoryUnit() {
    if (engine::Settings::HasKey("fallbackAppOpenAdUnitIdLowMemory"))
        _adUnitId = engine::Settings::GetString("fallbackAppOpenAdUnitIdLowMemory");
}

void AppOpenAdController::LoadAd() {
    // Drops a waiting retry, which would otherwise fire later and throw away the ad this load
    // brings.
    engine::Invocations::CancelInvoke(this, "LoadAd");
    DestroyAd();
    loading_ = true;
    network_->Load(AdFormat::AppOpen, _adUnitId);
}

bool AppOpenAdController::CanShowAd() const {
    // The deadline itself no longer counts: an ad loaded at 10:00 can be shown up to, but not at,
    // 14:00.
    return hasAd_ && network_->IsReady(AdFormat::AppOpen) && _expireTime && engine::WallClock::Now() < *_expireTime;
}

void AppOpenAdController::ShowAd() {
    if (!CanShowAd()) return;
    AdsManager::adTimer = engine::Time::time();
    network_->Show(AdFormat::AppOpen);
    Analytics::LogFirebase(Velmora::Core::ToString(Velmora::Core::AdEvents::Ads_AppOpen_shown));
}

void AppOpenAdController::DestroyAd() {
    if (!hasAd_) return;
    engine::Log::Info("Destroying app open ad.");
    network_->Destroy(AdFormat::AppOpen);
    hasAd_ = false;
    _expireTime.reset();
}

void AppOpenAdController::ShowAppOpen(engine::AppState state) {
    if (state != engine::AppState::Foreground) return;
    // Handled from the main-thread queue, like every other report that reaches the ads.
    engine::Ref<AppOpenAdController> self(this);
    // The step may run after this component is gone, so it holds a Ref and checks it instead of
    // capturing this.
    ThreadDispatcher::Enqueue([self] {
        AppOpenAdController* c = self.get();
        if (!c) return;
        if (AdsManager* ads = AdsManager::instance) ads->ShowAppOpen();
        c->ReplaceStaleAd();
    });
}

void AppOpenAdController::ReplaceStaleAd() {
    AdsManager* ads = AdsManager::instance;
    if (!ads || !ads->IsAppOpenEnabled || !ads->isAdMobInitialized) return;
    // A load in flight or a scheduled retry already leads to a new ad; a second one here would
    // duplicate it.
    if (loading_ || engine::Invocations::IsInvoking(this, "LoadAd") || CanShowAd()) return;
    if (hasAd_) engine::Log::Info("App open ad expired; loading a fresh one.");
    else engine::Log::Info("No app open ad held; loading one for the next return.");
    LoadAd();
}

void AppOpenAdController::Handle(const AdEvent& e) {
    if (e.format != AdFormat::AppOpen) return;
    switch (e.kind) {
        case AdEventKind::Loaded:
            loading_ = false;
            engine::Log::Info("App open ad loaded with response: simulated network response for " + e.adUnitId);
            failTries = 0;
            hasAd_ = true;
            _expireTime = engine::WallClock::Now() + TIMEOUT;
            return;
        case AdEventKind::LoadFailed: {
            loading_ = false;
            const int n = ++failTries;
            engine::LogWarning("App open ad load failed. Try {0}/{1}. Error: {2}", n, MaxLoadRetryCount,
                               e.error.empty() ? std::string("null ad returned") : e.error);
            // Failures 1 to 6 schedule retries after 2, 4, 8, 16, 32 and 64 s; the seventh stops.
            // A later return to the foreground can still start a load, and a success sets the
            // count back to 0.
            if (n > MaxLoadRetryCount) {
                engine::Log::Warning("App open ad load retry limit reached. No more retries will be scheduled.");
                return;
            }
            const float delay = std::pow(2.0f, static_cast<float>(n));
            engine::Invocations::CancelInvoke(this, "LoadAd");
            engine::LogInfo("Retrying app open ad load in {0:.0f} seconds.", delay);
            engine::Invocations::Invoke(this, "LoadAd", delay, [this] { LoadAd(); });
            return;
        }
        case AdEventKind::Closed:
            // Cleared before LoadAd, so its DestroyAd call finds nothing held and returns at once.
            hasAd_ = false;
            LoadAd();
            return;
        case AdEventKind::PaidImpression:
            AdEvents::SendAdmobRevEvent(e.valueMicros, AppmetricaAnalytics::AdFormat::AppOpen, _adUnitId);
            AppmetricaAnalytics::ReportRevenue_Admob(e.valueMicros, AppmetricaAnalytics::AdFormat::AppOpen, _adUnitId, {});
            return;
        default: return;
    }
}

void AppOpenAdController::Describe(engine::Schema<AppOpenAdController>& s) {
    s.Base<engine::Behaviour>();
    s.Field("_adUnitId", &AppOpenAdController::_adUnitId);
}
