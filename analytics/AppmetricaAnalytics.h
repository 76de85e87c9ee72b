#pragma once
#include <string>
#include <vector>

#include "analytics/Analytics.h"

/// The mobile analytics service's custom events.
class AppmetricaAnalytics {
public:
    /// Sends a custom event named after `type`; its non-empty parts nest as a JSON object (the first
    /// part the outermost key, the last the innermost value; one part is a plain string).
    static void ReportCustomEvent(AnalyticsType type, const std::vector<std::string>& parts);
    /// The payload ReportCustomEvent sends for these parts.
    static std::string BuildPayload(const std::vector<std::string>& parts);
};
