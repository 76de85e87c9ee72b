/*
 * Passes progression, design and error events to the game-analytics service and tags the player
 * with an A/B group. Initialize opens the gate and hands the service the list of allowed groups
 * before starting it; gated events sent earlier are dropped. Group values go through
 * NormalizeBasicDimension first, so the service is given only spellings from that list. Service
 * calls run inside CallService, which logs exceptions instead of letting them reach the caller.
 */
#include "analytics/GameAnalyticsManager.h"

#include <cctype>
#include <vector>

#include "analytics/ServiceCall.h"
#include "sdk/analytics/AnalyticsServices.h"

namespace {
constexpr const char* kService = "game-analytics";

bool EqualsIgnoringCase(const std::string& a, const char* b) {
    size_t i = 0;
    // The loop ends with the shorter text, so the return below also checks that both are at their
    // end: "Variant" against "Variant1" stops at 7 and is unequal.
    for (; i < a.size() && b[i]; ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
    return i == a.size() && !b[i];
}
}  // namespace

void GameAnalyticsManager::Initialize() {
    // Set before the call, so after a failed start later events are still tried, each caught on
    // its own.
    isInitialized_ = true;
    analytics_detail::CallService(kService, [] {
        auto& service = sdk::analytics::GameAnalytics();
        service.ConfigureCustomDimensions01(std::vector<std::string>(BasicDimensions.begin(), BasicDimensions.end()));
        service.Initialize();
    });
}

std::string GameAnalyticsManager::NormalizeBasicDimension(const std::string& dimension) {
    // "VARIANT2" gives "Variant2", but " Variant2" gives "None", because blanks are not trimmed.
    for (const char* entry : BasicDimensions)
        if (EqualsIgnoringCase(dimension, entry)) return entry;
    return "None";  // also empty and blank values, which match no entry
}

void GameAnalyticsManager::SetBasicDimension(const std::string& dimension) {
    const std::string value = NormalizeBasicDimension(dimension);
    analytics_detail::CallService(kService, [&] { sdk::analytics::GameAnalytics().SetCustomDimension01(value); });
}

void GameAnalyticsManager::ProgressionEvent(sdk::analytics::ProgressionStatus status, const std::string& progression01) {
    if (!isInitialized_) return;
    analytics_detail::CallService(kService,
                                  [&] { sdk::analytics::GameAnalytics().ProgressionEvent(status, progression01); });
}

void GameAnalyticsManager::DesignEvent(const std::string& name) {
    if (!isInitialized_) return;
    // nullopt marks an event without a value, which is not the same as a value of 0.
    analytics_detail::CallService(kService, [&] { sdk::analytics::GameAnalytics().DesignEvent(name, std::nullopt); });
}

void GameAnalyticsManager::DesignEvent(const std::string& name, float value) {
    if (!isInitialized_) return;
    analytics_detail::CallService(kService, [&] { sdk::analytics::GameAnalytics().DesignEvent(name, value); });
}

void GameAnalyticsManager::ErrorEvent(const std::string& severity, const std::string& message) {
    if (!isInitialized_) return;
    analytics_detail::CallService(kService, [&] { sdk::analytics::GameAnalytics().ErrorEvent(severity, message); });
}

void GameAnalyticsManager::LogException(const std::string& message) {
    analytics_detail::CallService(kService, [&] { sdk::analytics::GameAnalytics().LogException(message); });
}
