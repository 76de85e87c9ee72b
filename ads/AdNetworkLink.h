#pragma once
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "sdk/ads/AdNetwork.h"

/// Serves the facade's requests straight through one ad network until the network controllers
/// take over: starts the network, keeps an interstitial, a rewarded video and a banner loaded
/// (reloading after each show and, after a failed load, 2^min(n, 6) s later), and reports shows,
/// closes, rewards and paid impressions to the facade. Network reports arrive on the network's
/// thread and are handled only through the main-thread queue. Main thread.
class AdNetworkLink {
public:
    enum class Kind { Primary, Fallback };
    using Format = sdk::ads::AdFormat;

    AdNetworkLink(Kind kind, std::shared_ptr<sdk::ads::AdNetwork> network);
    ~AdNetworkLink();
    AdNetworkLink(const AdNetworkLink&) = delete;
    AdNetworkLink& operator=(const AdNetworkLink&) = delete;

    /// Starts the network; `onReady` runs on the main thread once it is.
    void Start(std::function<void()> onReady);
    bool initialized() const { return initialized_; }

    /// Loads a medium rectangle (asked for once the remote switch is on).
    void RequestMrec();
    bool IsReady(Format format) const;
    /// Shows the loaded banner or medium rectangle; false when none is loaded.
    bool ShowPlaced(Format format);
    void HidePlaced(Format format);
    /// Shows the loaded interstitial; false when none is ready. Sets the facade's adTimer.
    bool ShowInterstitial();
    /// Shows the loaded rewarded video; `onReward` runs once when it closes after the reward was
    /// earned. False when none is ready. Sets the facade's adTimer.
    bool ShowRewarded(std::function<void()> onReward);

    /// Starts due reloads (the facade calls it every frame).
    void Update();

    /// Hooks the facade sets: the shown interstitial closed, or failed to display.
    std::function<void()> onInterstitialClosed, onInterstitialFailed;

private:
    struct Token {
        AdNetworkLink* link;
    };
    void Handle(const sdk::ads::AdEvent& event);
    void Load(Format format);
    std::string UnitId(Format format) const;
    static size_t Index(Format f) { return static_cast<size_t>(f); }

    Kind kind_;
    std::shared_ptr<sdk::ads::AdNetwork> network_;
    std::shared_ptr<Token> token_;
    std::function<void()> onReady_;
    bool initialized_ = false;
    std::array<int, 5> failures_{};        // failed loads in a row, per format
    std::array<double, 5> retryAt_{};      // unscaled time of the next load (0: none due)
    std::array<bool, 5> wanted_{};         // formats kept loaded
    std::function<void()> pendingReward_;  // the shown rewarded video's callback
    bool rewardEarned_ = false;
};
