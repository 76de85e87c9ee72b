#pragma once
#include <functional>
#include <memory>
#include <string>

#include "ads/AdsManager.h"
#include "ads/RewardHandOff.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "sdk/ads/AdNetwork.h"

namespace engine { template <typename T> class Schema; }
class AppOpenAdController;
class GoogleMobileAdsConsentController;

/// The fallback ad network's controller. Behind the primary network it keeps its own banner,
/// medium rectangle, interstitial and rewarded ad loaded; on a low-end device it is the only
/// network. It also owns the consent start (privacy accepted → consent → ads, with a 10 s safety
/// net) and starts app-open ads. Retry budgets per run: banner and interstitial 2 immediate
/// retries, rewarded 3 after 5, 10 and 15 s, medium rectangle 6 after 2 to 64 s (reset by a load).
/// Network reports are handled only through the main-thread queue. Main thread.
class GoogleAdMobController : public engine::Behaviour {
public:
    static constexpr int kMrecMaxRetries = 6;
    static constexpr float kMrecFirstRetrySeconds = 2.0f;
    static constexpr float PrivacyAcceptedAdsFallbackDelaySeconds = 10.0f;

    std::string bannerAndroidID, mrecAndroidID, intAndroidID, rewardAndroidID;
    engine::Ref<AppOpenAdController> appOpenAdController;
    engine::Ref<GoogleMobileAdsConsentController> _consentController;

    BannerPosition currentBannerPosition = BannerPosition::Bottom;
    bool isAdaptiveBanner = false;
    /// Load failures in this run (never reset).
    int bannerFailedCount = 0;
    int interstitialFailedCount = 0;
    /// Rewarded retries scheduled in this run (never reset).
    int RewardedFailedCount = 0;
    /// Consecutive medium-rectangle failures (reset on a load).
    int MRECbannerFailTries = 0;
    bool grantReward = false;
    bool isGatheringConsent = false;

    const std::string& bannerID() const { return bannerAndroidID; }
    const std::string& interstitialID() const { return intAndroidID; }
    const std::string& rewardedID() const { return rewardAndroidID; }
    const std::string& mrecBannerID() const { return mrecAndroidID; }

    // ---- consent ----
    /// The consent start: nothing until the privacy notice is accepted; then gathers consent
    /// (one request at a time) and starts the ads when it ends, whatever its outcome.
    void InitializeGoogleMobileAdsConsent();
    void InitializeAdsManager();
    /// (Re)starts the 10 s safety net that starts the ads if consent never answers.
    void StartPrivacyAcceptedAdsFallback();

    // ---- network ----
    void Initialize();
    bool initialized() const { return initialized_; }
    void RequestBannerAd(BannerPosition position, bool isAdaptive);
    /// Shows the existing banner when it was created with this position and adaptive flag.
    void ShowBanner(BannerPosition position, bool isAdaptive);
    void HideBanner();
    bool hasBannerView() const { return hasBannerView_; }
    void RequestMRecBannerAd();
    void ShowMRecBanner();
    void HideMRecBanner();
    void RequestAndLoadInterstitialAd();
    bool IsInterstitialAvailable() const;
    bool ShowInterstitialAd();
    void RequestAndLoadRewardedAd();
    /// Shows the rewarded ad; `callback` runs once when it has closed and the reward was granted,
    /// in whichever order the two reports arrive. False when none is loaded.
    bool ShowRewardedAd(std::function<void()> callback);
    void GiveReward();
    void GrantReward() { grantReward = true; }

    static void Describe(engine::Schema<GoogleAdMobController>& s);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Handle(const sdk::ads::AdEvent& event);
    void OnInitialized();
    void OnPaid(const sdk::ads::AdEvent& event);
    void OnConsentGathered(std::optional<std::string> error);
    engine::Routine StaggeredLoads();
    engine::Routine PrivacyAcceptedAdsFallback();

    std::shared_ptr<sdk::ads::FallbackAdNetwork> network_;
    bool initializing_ = false, initialized_ = false;
    bool hasBannerView_ = false, hasMrecView_ = false;
    RewardHandOff reward_;
    engine::Coroutine privacyAcceptedAdsFallbackRoutine_;
};
