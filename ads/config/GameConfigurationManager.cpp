/*
 * Holds the remotely set ad policy and passes it on: the setters clamp, filter or reject an
 * already parsed number, keep what later level queries need, and forward the rest to AdsManager or
 * AdEvents. The facade is looked up at the moment of use and may be null, in which case nothing is
 * forwarded. Level-based delays are not pushed when they arrive; TryShowInterstitial picks the one
 * for the level and hands it to the facade just before it asks for an ad.
 */
#include "ads/config/GameConfigurationManager.h"

#include <algorithm>

#include <fmt/format.h>

#include "ads/AdsManager.h"
#include "analytics/AdRevenueReports.h"
#include "analytics/AppmetricaAnalytics.h"
#include "engine/core/Log.h"
#include "engine/data/Schema.h"

namespace {

void Report(const std::string& name, const std::string& value) {
    AppmetricaAnalytics::ReportCustomEvent(AnalyticsType::Extras, {name, value});
}

// Shortest text that reads back as the value ("20", "0.5").
std::string Text(double value) { return fmt::format("{}", value); }

}  // namespace

// Relies on ascending order: the walk stops at the first record above the level, so the last
// record passed applies. With a fallback of 20 and records 5:30 and 10:15, level 3 gets 20, level
// 7 gets 30 and level 10 gets 15.
float GameConfigurationManager::AdDelayForLevel(int level) const {
    float delay = fallbackAdDelay;
    for (const LevelBasedAdDelay& r : levelBasedAdDelays) {
        if (r.levelNumber > level) break;
        delay = r.adDelay;
    }
    return delay;
}

bool GameConfigurationManager::TryShowInterstitial(int level, std::function<void()> onClosed) {
    const float delay = AdDelayForLevel(level);
    AdsManager* ads = AdsManager::instance;
    if (!ads) return false;
    // Set before each request, because the facade may still hold the delay of another level or the
    // plain fallback from ApplyAdsDelay.
    ads->SetUpAdDelay(delay);
    return ads->ShowInterstitial(level, std::move(onClosed));
}

void GameConfigurationManager::ApplyAdsDelay(int delay) {
    // A negative delay becomes 0; the clamped number is also what the facade and the report get.
    fallbackAdDelay = static_cast<float>(std::max(delay, 0));
    if (AdsManager* ads = AdsManager::instance) ads->SetUpAdDelay(fallbackAdDelay);
    Report("AdDelay", Text(fallbackAdDelay));
}

void GameConfigurationManager::ApplyInterstitialStartLevel(int level) {
    // Zero and negative levels end up as 1 as well.
    if (level < 2) level = 1;
    interstitialStartLevel = level;
    if (AdsManager* ads = AdsManager::instance) ads->SetUpFirstAdLevel(level);
    Report("InterstitialStartLevel", std::to_string(level));
}

void GameConfigurationManager::ApplyFirstAdMaxSessionCount(int sessionCount) {
    if (AdsManager* ads = AdsManager::instance) ads->SetUpFirstAdMaxSessionCount(sessionCount);
    Report("FirstAdSessions", std::to_string(sessionCount));
}

void GameConfigurationManager::ApplyLevelBasedAdDelays(const std::vector<LevelBasedAdDelay>& records) {
    // A new list replaces the old one whole. If no record passes the filter, AdDelayForLevel
    // returns the fallback for every level.
    levelBasedAdDelays.clear();
    for (const LevelBasedAdDelay& r : records)
        if (r.levelNumber > 0 && r.adDelay >= 0) levelBasedAdDelays.push_back(r);
    // Stable: of two records for one level the later one in the remote list applies, every run.
    std::stable_sort(levelBasedAdDelays.begin(), levelBasedAdDelays.end(),
                     [](const LevelBasedAdDelay& a, const LevelBasedAdDelay& b) { return a.levelNumber < b.levelNumber; });
    engine::LogInfo("Loaded {0} level-based ad delay ranges.", levelBasedAdDelays.size());
}

void GameConfigurationManager::ApplyMRecEnabled(bool enabled) {
    engine::LogInfo("[MREC][GameConfig] Enabled: {0}", enabled ? "True" : "False");
    if (!enabled) {
        engine::Log::Info("[MREC][GameConfig] Remote Config disabled. MREC load skipped.");
        return;
    }
    engine::Log::Info("[MREC][GameConfig] Remote Config enabled. Requesting MREC initialization flow.");
    if (AdsManager* ads = AdsManager::instance) ads->ApplyMrecEnabled(true);
    Report("MRecEnabled", "true");
}

void GameConfigurationManager::ApplyAppOpenEnabled(bool enabled) {
    engine::LogInfo("[AppOpen][GameConfig] Enabled: {0}", enabled ? "True" : "False");
    if (AdsManager* ads = AdsManager::instance) ads->ApplyAppOpenEnabled(enabled);
    Report("AppOpenEnabled", enabled ? "True" : "False");
}

void GameConfigurationManager::ApplyTaichiThreshold(double threshold) {
    // The negated comparison also rejects NaN, which `threshold <= 0` would let through.
    if (!(threshold > 0)) return;
    AdEvents::remoteValue = threshold;
    engine::LogInfo("[New Taichi Threshold] : {0}", threshold);
    Report("TaichiThreshold", Text(threshold));
}

void GameConfigurationManager::ApplyTaichiThresholdTwo(int threshold) {
    if (threshold <= 0) return;
    AdEvents::remoteValueForTaichi2 = threshold;
    engine::LogInfo("[New Taichi 2.0 Threshold] : {0}", threshold);
    Report("TaichiThreshold2.0", std::to_string(threshold));
}

void GameConfigurationManager::Describe(engine::Schema<GameConfigurationManager>& s) {
    s.Base<engine::Behaviour>();
    s.Field("fallbackAdDelay", &GameConfigurationManager::fallbackAdDelay);
    s.Field("interstitialStartLevel", &GameConfigurationManager::interstitialStartLevel);
    s.Field("rateUsPopupAfterLevels", &GameConfigurationManager::rateUsPopupAfterLevels);
}
