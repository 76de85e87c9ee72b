#pragma once
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"

namespace engine { template <typename T> class Schema; }

/// One level-based ad delay: from `levelNumber` on, interstitials wait `adDelay` seconds.
struct LevelBasedAdDelay {
    int levelNumber = 1;
    /// Seconds of game time.
    float adDelay = 20.0f;
};

/// The remotely configured ad policy held by the service object: the ad delay per level range,
/// the values remote configuration applies (forwarded to the ad facade or the revenue reports
/// and each reported as an "Extras" custom event), and the one question the game flow asks.
class GameConfigurationManager : public engine::Behaviour {
public:
    /// Ad delay (s) for levels that no level-based record covers.
    float fallbackAdDelay = 20.0f;
    /// The remote first-ad level, as applied.
    int interstitialStartLevel = 1;
    /// Valid records by ascending level number (records of equal level keep their input order).
    std::vector<LevelBasedAdDelay> levelBasedAdDelays;
    /// Written by the older configuration component; nothing reads it.
    int rateUsPopupAfterLevels = 5;

    /// Sets the facade's delay to the one for `level` (the last record at or below it, else the
    /// fallback) and asks it for an interstitial. False when none shows (also without a facade);
    /// when one shows, `onClosed` runs once when it closes or fails to display.
    bool TryShowInterstitial(int level, std::function<void()> onClosed);
    /// The delay TryShowInterstitial would use for `level` (s).
    float AdDelayForLevel(int level) const;

    void ApplyAdsDelay(int delay);
    void ApplyInterstitialStartLevel(int level);
    void ApplyFirstAdMaxSessionCount(int sessionCount);
    /// Keeps the records with levelNumber > 0 and adDelay >= 0, sorted stably by level.
    void ApplyLevelBasedAdDelays(const std::vector<LevelBasedAdDelay>& records);
    void ApplyMRecEnabled(bool enabled);
    void ApplyAppOpenEnabled(bool enabled);
    /// Revenue threshold (USD) of the revenue-sum report; ignored unless above 0.
    void ApplyTaichiThreshold(double threshold);
    /// Impressions per impression-count report; ignored unless above 0.
    void ApplyTaichiThresholdTwo(int threshold);

    static void Describe(engine::Schema<GameConfigurationManager>& s);
};
