#pragma once
#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/platform/AppState.h"
#include "sdk/ads/AdNetwork.h"

namespace engine { template <typename T> class Schema; }

/// App-open ads of the fallback network: loads one, holds it for 4 hours of wall-clock time,
/// shows it when the player returns to the game (if the facade's gate lets it) and loads the
/// next after each close. A held ad that has expired, or none held at all (destroyed under
/// memory pressure), is replaced by a fresh load at the next return. Main thread; the network's
/// reports arrive through the main-thread queue.
class AppOpenAdController : public engine::Behaviour {
public:
    static constexpr int MaxLoadRetryCount = 6;
    /// How long a loaded ad stays valid.
    static constexpr std::chrono::hours TIMEOUT{4};

    /// The app-open unit ("fallbackAppOpenAdUnitId"; the low-memory one on a low-end device).
    std::string _adUnitId;
    /// Consecutive load failures; reset by a successful load.
    int failTries = 0;

    /// Loads a new ad (cancels a pending retry and drops the held ad first).
    void LoadAd();
    /// Shows the held ad when CanShowAd(); sets the facade's adTimer.
    void ShowAd();
    /// An ad is held, the network can show it, and its 4 hours have not run out.
    bool CanShowAd() const;
    /// Drops the held ad.
    void DestroyAd();
    /// The app-state listener: a return to the foreground asks the facade's gate.
    void ShowAppOpen(engine::AppState state);
    /// Switches to the low-memory unit (the fallback network does it on a low-end device).
    void UseLowMemoryUnit();

    bool hasAd() const { return hasAd_; }
    bool isLoading() const { return loading_; }
    /// Wall-clock time at which the held ad expires.
    std::optional<std::chrono::system_clock::time_point> expireTime() const { return _expireTime; }

    static void Describe(engine::Schema<AppOpenAdController>& s);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Handle(const sdk::ads::AdEvent& event);
    void ReplaceStaleAd();

    std::shared_ptr<sdk::ads::FallbackAdNetwork> network_;
    std::optional<std::chrono::system_clock::time_point> _expireTime;
    bool hasAd_ = false;
    bool loading_ = false;
};
