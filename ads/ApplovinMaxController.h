#pragma once
#include <functional>
#include <memory>
#include <string>

#include "ads/RewardHandOff.h"
#include "engine/core/Behaviour.h"
#include "sdk/ads/AdNetwork.h"

namespace engine { template <typename T> class Schema; }

/// The primary (mediation) ad network's controller, used on devices that are not low-end: keeps
/// a bottom banner, a medium rectangle, an interstitial and a rewarded ad loaded, reloads
/// interstitials and rewarded ads without limit after 2^min(n, 6) s, refreshes the banner every
/// max(manualBannerRefreshRateSeconds, 10) s while the game wants a banner, and reports paid
/// impressions. Network reports are handled only through the main-thread queue. Main thread.
class ApplovinMaxController : public engine::Behaviour {
public:
    bool bannerLoaded = false;
    bool MrecLoaded = false;
    int bannerRequestCount = 0;
    int bannerLoadSuccessCount = 0;
    int bannerLoadFailCount = 0;
    /// Real seconds since start-up of the last banner request, load, failure and callback; -1: never.
    float bannerLastRequestRealtime = -1;
    float bannerLastLoadRealtime = -1;
    float bannerLastFailRealtime = -1;
    float bannerLastCallbackRealtime = -1;
    /// Banner refresh period (s); never used below 10.
    float manualBannerRefreshRateSeconds = 10;
    /// Consecutive load failures of interstitials and rewarded ads.
    int retryAttempt = 0;
    int retryAttemptRewarded = 0;
    bool grantReward = false;

    std::string BannerID() const;
    std::string MRecBannerID() const;
    std::string InterstitialID() const;
    std::string RewardedID() const;

    void Initialize();
    bool initialized() const { return initialized_; }
    /// Shows the loaded banner; false on a low-end device or when none is loaded.
    bool ShowBanner();
    void HideBanner();
    void RequestMRecBanner();
    bool ShowMRecBanner();
    void HideMRecBanner();
    bool IsInterstitialAvailable() const;
    bool ShowInterstitial();
    /// Shows the rewarded ad; `callBack` runs once when it has closed and the reward was granted,
    /// in whichever order the two reports arrive. False when none is ready.
    bool ShowRewardedVideo(std::function<void()> callBack);
    void GrantReward() { grantReward = true; }

    /// The real-time part of the banner logs, stamping the callback time when `isCallback`.
    std::string TimingContext(bool isCallback);
    /// The error part of a failed banner load's log.
    static std::string ErrorDetails(const sdk::ads::AdEvent& event);
    /// A no-fill failure: code 204, or "no fill" in the message (any case).
    static bool IsNoFill(const sdk::ads::AdEvent& event);

    static void Describe(engine::Schema<ApplovinMaxController>& s);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Handle(const sdk::ads::AdEvent& event);
    void OnInitialized();
    void RequestBanner();
    void ScheduleBannerRefresh();
    void RequestManualBannerRefresh();
    void LoadInterstitial();
    void LoadRewardedAd();
    void OnPaid(const sdk::ads::AdEvent& event);

    std::shared_ptr<sdk::ads::PrimaryAdNetwork> network_;
    bool initializing_ = false, initialized_ = false;
    RewardHandOff reward_;
};
