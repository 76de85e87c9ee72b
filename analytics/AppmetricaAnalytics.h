#pragma once
#include <optional>
#include <string>
#include <vector>

#include "analytics/Analytics.h"

/// The mobile analytics service: custom events whose name parts nest as JSON, error reports and
/// ad-revenue records.
class AppmetricaAnalytics {
public:
    /// The ad formats the controllers report revenue for.
    enum class AdFormat { Banner = 0, MREC = 1, Interstitial = 2, Rewarded = 3, AppOpen = 4, NativeAd = 5 };

    /// Sends a custom event named after `type` ("Extras", "GameData") with the body
    /// GetJsonFromParams(parts); nothing for no parts. Recorded as a facade call ("Custom").
    static void ReportCustomEvent(AnalyticsType type, const std::vector<std::string>& parts);
    /// The same without the facade record (the facade's own fan-out).
    static void SendCustomEvent(AnalyticsType type, const std::vector<std::string>& parts);
    /// Nested JSON of the parts: each part but the last a key holding the rest, the last a string
    /// ("A","B" -> {"A":"B"}; one part -> "A"). Parts are escaped as JSON strings; empty parts give
    /// empty keys. Empty for no parts.
    static std::string GetJsonFromParams(const std::vector<std::string>& parts);
    /// Same as GetJsonFromParams (the name the game flow's tests use).
    static std::string BuildPayload(const std::vector<std::string>& parts) { return GetJsonFromParams(parts); }

    /// The fallback network's paid impression: `valueMicros` millionths of a currency unit;
    /// nothing when the value is missing.
    static void ReportRevenue_Admob(std::optional<long long> valueMicros, AdFormat format, const std::string& adUnitId,
                                    const std::string& placement);
    /// The primary network's impression: revenue in currency units, the reporting network's name
    /// and the unit id of its report.
    static void ReportRevenue_Applovin(double revenue, const std::string& networkName, const std::string& adUnitId,
                                       AdFormat format, const std::string& placement);
    /// The service's ad type for a format ("banner", "mrec", "interstitial", "rewarded", "native";
    /// app-open and anything else "other").
    static std::string GetAdType(AdFormat format);
    /// Placements are kept only for interstitial and rewarded formats.
    static bool isValidPlacementName(AdFormat format);

    /// An error report with its condition (the main-thread dispatch's failures).
    static void ReportError(const std::string& condition, const std::string& message);
};
