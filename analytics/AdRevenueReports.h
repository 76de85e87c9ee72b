#pragma once
#include <optional>
#include <string>

#include "analytics/AppmetricaAnalytics.h"

/// Paid ad impressions: an attribution revenue record each, plus two threshold reports for the
/// event-analytics service whose accumulators survive restarts in the key-value store
/// ("revenue_add", "ImpressionCount", "revenue_add_OnImpression").
class AdEvents {
public:
    /// Revenue (USD) that fires "custom_ad_impression"; the remote policy replaces it.
    static inline double remoteValue = 0.1;
    /// Paid impressions per "count_ad_impression"; the remote policy replaces it.
    static inline int remoteValueForTaichi2 = 30;
    /// Working copies of the last revenue-sum step.
    static inline double custom_revenue = 0;
    static inline double currentAccumulatedRevenue = 0;

    /// The fallback network's payment report: `valueMicros` millionths of a currency unit.
    static void SendAdmobRevEvent(long long valueMicros, AppmetricaAnalytics::AdFormat format, const std::string& adUnit);
    /// The primary network's impression report: revenue in currency units, its network's name,
    /// ad format name and unit id.
    static void SendMaxRevEvent(double revenue, const std::string& networkName, const std::string& adFormat,
                                const std::string& adUnitId);
    /// The revenue-sum report: fires once the stored sum plus `revenue` reaches remoteValue.
    static void TaichiCampaignEvent(double revenue);
    /// The impression-count report: fires on every remoteValueForTaichi2-th paid impression.
    static void TaichiTwo(double revenue);

    /// Decimal text in the invariant culture ("0.11"), and its reading (0 when it is not a number).
    static std::string FormatRevenue(double value);
    static double ParseRevenue(const std::string& text);
};
