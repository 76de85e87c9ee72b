/*
 * Turns one paid ad impression into an attribution record and two accumulating reports. Both
 * network entry points send the attribution record first, then hand the same revenue to the
 * revenue-sum report and the impression-count report. Each report keeps its own total in the
 * key-value store and clears it after sending, so the two run independently. Sums are stored as
 * text, which makes FormatRevenue and ParseRevenue a pair that must keep matching.
 */
#include "analytics/AdRevenueReports.h"

#include <charconv>
#include <exception>

#include <fmt/format.h>

#include "analytics/Analytics.h"
#include "analytics/FirebaseAnalyticsManager.h"
#include "analytics/ServiceCall.h"
#include "engine/core/Log.h"
#include "engine/platform/KeyValueStore.h"
#include "sdk/analytics/AnalyticsServices.h"

namespace {
constexpr const char* kRevenueKey = "revenue_add";
constexpr const char* kCountKey = "ImpressionCount";
constexpr const char* kCountRevenueKey = "revenue_add_OnImpression";

void TrackAttribution(const std::string& source, double revenue, const std::string& network, const std::string& unit) {
    analytics_detail::CallService("attribution", [&] {
        sdk::analytics::Attribution().TrackAdRevenue(source, revenue, "USD", network, unit);
    });
}
}  // namespace

// fmt writes the shortest text that reads back as the same double, so keeping a sum as text loses
// no precision.
std::string AdEvents::FormatRevenue(double value) { return fmt::format("{}", value); }

double AdEvents::ParseRevenue(const std::string& text) {
    double value = 0;
    const char* end = text.data() + text.size();
    // from_chars ignores the locale, and the ptr check demands that the whole text is the number:
    // "0.11" gives 0.11, while "0.11x" and an empty text give 0.
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end) return 0;
    return value;
}

// The format and unit arguments are not used, so the attribution record carries an empty network
// and unit. 2500000 micros become 2.5.
void AdEvents::SendAdmobRevEvent(long long valueMicros, AppmetricaAnalytics::AdFormat, const std::string&) {
    // Single precision, as the network's own conversion does, then widened.
    const double revenue = static_cast<double>(static_cast<float>(valueMicros) / 1000000.0f);
    TrackAttribution("admob_sdk", revenue, {}, {});
    TaichiCampaignEvent(revenue);
    TaichiTwo(revenue);
}

void AdEvents::SendMaxRevEvent(double revenue, const std::string& networkName, const std::string& adFormat,
                               const std::string& adUnitId) {
    TrackAttribution("applovin_max_sdk", revenue, networkName, adFormat + "_" + adUnitId);
    TaichiCampaignEvent(revenue);
    TaichiTwo(revenue);
}

void AdEvents::TaichiCampaignEvent(double revenue) {
    engine::Log::Info("RevenueAds:" + FormatRevenue(revenue));
    custom_revenue = ParseRevenue(engine::Prefs::GetString(kRevenueKey, "0"));
    currentAccumulatedRevenue = custom_revenue + revenue;
    const std::string sumLine = "RevenueAds!:" + FormatRevenue(currentAccumulatedRevenue) + ":" + FormatRevenue(remoteValue);
    engine::Log::Info(sumLine);
    // With a threshold of 0.1, a stored 0.05 plus 0.03 is only saved as the new sum; a further
    // 0.04 makes about 0.12, which is sent whole, and the store restarts at "0" with no remainder
    // carried over.
    if (currentAccumulatedRevenue >= remoteValue) {
        // With the gate closed this impression is dropped, and the stored sum stays as it was.
        if (!FirebaseAnalyticsManager::initialized()) return;
        FirebaseAnalyticsManager::LogEventRaw(
            "custom_ad_impression",
            {AnalyticsParameter::Number("value", currentAccumulatedRevenue), {"currency", "USD"}});
        engine::Log::Info(sumLine);
        engine::Prefs::SetString(kRevenueKey, "0");
    } else {
        engine::Prefs::SetString(kRevenueKey, FormatRevenue(currentAccumulatedRevenue));
    }
}

void AdEvents::TaichiTwo(double revenue) {
    if (revenue <= 0) {
        engine::Log::Info("Impression RevenueAds: less than or equal to 0");
        return;
    }
    if (!FirebaseAnalyticsManager::initialized()) {
        engine::Log::Warning("Firebase not initialized. Skipping Analytics event.");
        return;
    }
    // Without this check a threshold of 0 would be met by every impression, because counting
    // starts at 1.
    if (remoteValueForTaichi2 <= 0) {
        engine::Log::Error("Invalid remoteValueForTaichi2. Must be > 0");
        return;
    }
    engine::LogInfo("Impression RevenueAds: {0}", FormatRevenue(revenue));
    engine::LogInfo("Taichi2 remote value: {0}", remoteValueForTaichi2);
    const int count = engine::Prefs::GetInt(kCountKey, 0) + 1;
    const double sum = ParseRevenue(engine::Prefs::GetString(kCountRevenueKey, "0")) + revenue;
    // With a threshold of 30, a stored count of 28 becomes 29 and is saved; the next impression
    // counts 30, sends the summed revenue and resets both keys.
    if (count < remoteValueForTaichi2) {
        engine::Prefs::SetInt(kCountKey, count);
        engine::Prefs::SetString(kCountRevenueKey, FormatRevenue(sum));
        engine::Prefs::Save();
        return;
    }
    try {
        Analytics::LogFirebase("count_ad_impression", {AnalyticsParameter::Number("value", sum), {"currency", "USD"}});
        Analytics::LogExtraEvent("countAdImpression_" + FormatRevenue(sum));
        engine::LogInfo("Taichi Event Fired | Revenue: {0} | Count: {1}", FormatRevenue(sum), count);
        // The reset follows both sends, because clearing earlier would lose the sum if a send
        // threw.
        engine::Prefs::SetInt(kCountKey, 0);
        engine::Prefs::SetString(kCountRevenueKey, "0");
        engine::Prefs::Save();
    } catch (const std::exception& e) {
        // Nothing stored: the next paid impression reaches the threshold again.
        engine::LogError("FirebaseAnalytics.LogEvent failed: {0}", e.what());
    }
}
