/*
 * Turns ad requests into calls on a single network, and turns that network's reports into state
 * changes, hooks and revenue records. Start installs the event sink before it initializes the
 * network. The Initialized report then triggers the first loads, and every load goes through Load.
 * Handle acts on the queued reports: a failed load sets a retry time that Update polls, and a
 * close or failed show loads the format again. Both full-screen show methods restart
 * AdsManager::adTimer, which the facade's delay gate reads.
 */
#include "ads/AdNetworkLink.h"

#include <algorithm>
#include <cmath>

#include "ads/AdsManager.h"
#include "ads/ThreadDispatcher.h"
#include "analytics/AdRevenueReports.h"
#include "analytics/AppmetricaAnalytics.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Settings.h"

using sdk::ads::AdEvent;
using sdk::ads::AdEventKind;

namespace {

AppmetricaAnalytics::AdFormat RevenueFormat(sdk::ads::AdFormat f) {
    switch (f) {
        case sdk::ads::AdFormat::Banner: return AppmetricaAnalytics::AdFormat::Banner;
        case sdk::ads::AdFormat::MRec: return AppmetricaAnalytics::AdFormat::MREC;
        case sdk::ads::AdFormat::Interstitial: return AppmetricaAnalytics::AdFormat::Interstitial;
        case sdk::ads::AdFormat::Rewarded: return AppmetricaAnalytics::AdFormat::Rewarded;
        case sdk::ads::AdFormat::AppOpen: return AppmetricaAnalytics::AdFormat::AppOpen;
    }
    // Reached only by a value outside the listed formats, which is then recorded as a banner.
    return AppmetricaAnalytics::AdFormat::Banner;
}

}  // namespace

AdNetworkLink::AdNetworkLink(Kind kind, std::shared_ptr<sdk::ads::AdNetwork> network)
    : kind_(kind), network_(std::move(network)), token_(std::make_shared<Token>(Token{this})) {}

// Clearing the token comes first because queued actions hold the token, not the link. Each action
// tests token->link on the main thread before it calls Handle, so a report that arrives late ends
// there.
AdNetworkLink::~AdNetworkLink() {
    token_->link = nullptr;  // actions already queued find no link and do nothing
    if (network_) network_->SetEventSink({});
}

void AdNetworkLink::Start(std::function<void()> onReady) {
    // Without a network nothing starts and onReady is never called.
    if (!network_) return;
    onReady_ = std::move(onReady);
    std::shared_ptr<Token> token = token_;
    // Runs on the network's thread: only hands the report to the main thread.
    network_->SetEventSink([token](const AdEvent& event) {
        ThreadDispatcher::Enqueue([token, event] {
            if (AdNetworkLink* link = token->link) link->Handle(event);
        });
    });
    network_->Initialize();
}

// Builds the settings key from the network kind and the format, for example
// "primaryBannerAdUnitId". On a low-end device the fallback banner becomes
// "fallbackBannerAdUnitIdLowMemory", but only if that key exists; otherwise the plain key is read.
std::string AdNetworkLink::UnitId(Format format) const {
    const bool primary = kind_ == Kind::Primary;
    std::string key = primary ? "primary" : "fallback";
    switch (format) {
        case Format::Banner: key += "BannerAdUnitId"; break;
        case Format::MRec: key += "MrecAdUnitId"; break;
        case Format::Interstitial: key += "InterstitialAdUnitId"; break;
        case Format::Rewarded: key += "RewardedAdUnitId"; break;
        case Format::AppOpen: key += "AppOpenAdUnitId"; break;
    }
    // Low-memory devices use the fallback network's lighter units where it has them.
    if (!primary && AdsManager::instance && AdsManager::instance->isLowEndDevice &&
        engine::Settings::HasKey(key + "LowMemory"))
        key += "LowMemory";
    return engine::Settings::GetString(key);
}

void AdNetworkLink::Load(Format format) {
    wanted_[Index(format)] = true;
    // Clearing the retry time keeps Update from starting the same load again on the next frame;
    // only another failure sets a new one.
    retryAt_[Index(format)] = 0;
    if (network_ && initialized_) network_->Load(format, UnitId(format));
}

void AdNetworkLink::RequestMrec() { Load(Format::MRec); }

bool AdNetworkLink::IsReady(Format format) const { return network_ && initialized_ && network_->IsReady(format); }

bool AdNetworkLink::ShowPlaced(Format format) { return IsReady(format) && network_->Show(format); }

void AdNetworkLink::HidePlaced(Format format) {
    if (network_) network_->Hide(format);
}

bool AdNetworkLink::ShowInterstitial() {
    if (!IsReady(Format::Interstitial) || !network_->Show(Format::Interstitial)) return false;
    // Stamped only after the network accepted the show, so a refused request does not restart the
    // delay between full-screen ads.
    AdsManager::adTimer = engine::Time::time();
    return true;
}

bool AdNetworkLink::ShowRewarded(std::function<void()> onReward) {
    if (!IsReady(Format::Rewarded) || !network_->Show(Format::Rewarded)) return false;
    AdsManager::adTimer = engine::Time::time();
    // Kept until the Closed report, because the reward is paid on closing and not when it is
    // earned. Resetting rewardEarned_ stops an earlier video from paying for this one.
    pendingReward_ = std::move(onReward);
    rewardEarned_ = false;
    return true;
}

void AdNetworkLink::Update() {
    const double now = engine::Time::unscaledTimeAsDouble();
    // The index is cast straight back to a Format, so the enum's values must match the slots of
    // the per-format arrays. Load zeroes a due slot, so each failure leads to one retry.
    for (size_t f = 0; f < retryAt_.size(); ++f)
        if (retryAt_[f] > 0 && retryAt_[f] <= now) Load(static_cast<Format>(f));
}

void AdNetworkLink::Handle(const AdEvent& e) {
    const size_t f = Index(e.format);
    switch (e.kind) {
        case AdEventKind::Initialized:
            // A repeated report must not load everything again or run onReady_ twice. The flag is
            // set before the loads because Load skips the network until it is true.
            if (initialized_) return;
            initialized_ = true;
            Load(Format::Interstitial);
            Load(Format::Rewarded);
            Load(Format::Banner);
            if (onReady_) onReady_();
            return;
        case AdEventKind::Loaded: failures_[f] = 0; return;
        case AdEventKind::LoadFailed: {
            if (!wanted_[f]) return;
            const int n = ++failures_[f];
            // The delay doubles with each failure in a row and stops growing at the sixth: 2 s, 4
            // s, 8 s, up to 64 s. A successful load resets the count, so the next failure waits 2
            // s again.
            const double delay = std::pow(2.0, std::min(n, 6));
            engine::LogWarning("Ad load failed ({}, {}): {}; retrying in {} s", sdk::ads::ToString(e.format),
                               e.adUnitId, e.error, delay);
            retryAt_[f] = engine::Time::unscaledTimeAsDouble() + delay;
            return;
        }
        case AdEventKind::Shown: return;
        case AdEventKind::ShowFailed:
            if (e.format == Format::Interstitial && onInterstitialFailed) onInterstitialFailed();
            // A video that never appeared pays nothing, so its callback is dropped without being
            // run.
            if (e.format == Format::Rewarded) pendingReward_ = nullptr;
            Load(e.format);
            return;
        case AdEventKind::RewardEarned: rewardEarned_ = true; return;
        case AdEventKind::Closed:
            if (e.format == Format::Interstitial && onInterstitialClosed) onInterstitialClosed();
            if (e.format == Format::Rewarded) {
                // The callback and the earned flag are taken out and cleared before the reward
                // runs. A reward callback that starts another video would otherwise have its new
                // state wiped here.
                auto reward = std::move(pendingReward_);
                pendingReward_ = nullptr;
                const bool earned = rewardEarned_;
                rewardEarned_ = false;
                if (!earned) engine::Log::Info("Rewarded video closed before its end: no reward");
                if (earned && reward) reward();
            }
            Load(e.format);
            return;
        case AdEventKind::PaidImpression:
            // The two networks report value in different fields: the primary in revenue, the
            // fallback in valueMicros. Each amount goes unconverted to the report functions of its
            // own network, so the branches must not be swapped.
            if (kind_ == Kind::Primary) {
                AdEvents::SendMaxRevEvent(e.revenue, e.networkName, sdk::ads::ToString(e.format), e.adUnitId);
                AppmetricaAnalytics::ReportRevenue_Applovin(e.revenue, e.networkName, e.adUnitId,
                                                            RevenueFormat(e.format), {});
            } else {
                AdEvents::SendAdmobRevEvent(e.valueMicros, RevenueFormat(e.format), e.adUnitId);
                AppmetricaAnalytics::ReportRevenue_Admob(e.valueMicros, RevenueFormat(e.format), e.adUnitId, {});
            }
            return;
    }
}
