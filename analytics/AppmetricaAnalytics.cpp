/*
 * Shapes custom events, ad revenue and errors for the mobile analytics service and passes each to
 * it through CallService. Custom events become nested JSON under the name of their type;
 * ReportCustomEvent also raises a facade record before sharing the send path with SendCustomEvent.
 * The two revenue methods bring their network's figures into one common record, which SendRevenue
 * delivers.
 */
#include "analytics/AppmetricaAnalytics.h"

#include <algorithm>
#include <cctype>

#include <nlohmann/json.hpp>

#include "analytics/ServiceCall.h"
#include "sdk/analytics/AnalyticsServices.h"

namespace {
constexpr const char* kService = "mobile-analytics";

// A part as a JSON string literal, quotes and control characters escaped.
std::string Quoted(const std::string& part) {
    // The replace handler substitutes invalid UTF-8 bytes; the default one would throw, and
    // SendCustomEvent builds its body before entering CallService.
    return nlohmann::json(part).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void SendRevenue(sdk::analytics::AdRevenueRecord record) {
    // The lambda refers to this function's own copy of the record, so it has to run before
    // CallService returns.
    analytics_detail::CallService(kService, [&] { sdk::analytics::MobileAnalytics().ReportAdRevenue(record); });
}

std::optional<std::string> Placement(const std::string& placement, AppmetricaAnalytics::AdFormat format) {
    // A placement is left out, not sent empty: "Level_End" becomes "level_end" for a rewarded ad
    // and nothing for a banner.
    if (placement.empty() || !AppmetricaAnalytics::isValidPlacementName(format)) return std::nullopt;
    std::string lower = placement;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower;
}
}  // namespace

std::string AppmetricaAnalytics::GetJsonFromParams(const std::vector<std::string>& parts) {
    // Needed before parts.back() and parts.size() - 1 below, which require at least one part.
    if (parts.empty()) return {};
    std::string body;
    // Opens one object for each part but the last, and the append below closes as many: "A", "B",
    // "C" give {"A":{"B":"C"}}.
    for (size_t i = 0; i + 1 < parts.size(); ++i) body += "{" + Quoted(parts[i]) + ":";
    body += Quoted(parts.back());
    body.append(parts.size() - 1, '}');
    return body;
}

void AppmetricaAnalytics::SendCustomEvent(AnalyticsType type, const std::vector<std::string>& parts) {
    if (parts.empty()) return;
    const std::string body = GetJsonFromParams(parts);
    analytics_detail::CallService(kService,
                                  [&] { sdk::analytics::MobileAnalytics().ReportEvent(Analytics::NameOf(type), body); });
}

void AppmetricaAnalytics::ReportCustomEvent(AnalyticsType type, const std::vector<std::string>& parts) {
    if (parts.empty()) return;
    // The record carries the same JSON that is sent, as a text parameter named "payload".
    Analytics::Report({"Custom", Analytics::NameOf(type), {{"payload", GetJsonFromParams(parts)}}});
    SendCustomEvent(type, parts);
}

std::string AppmetricaAnalytics::GetAdType(AdFormat format) {
    switch (format) {
        case AdFormat::Banner: return "banner";
        case AdFormat::MREC: return "mrec";
        case AdFormat::Interstitial: return "interstitial";
        case AdFormat::Rewarded: return "rewarded";
        case AdFormat::NativeAd: return "native";
        case AdFormat::AppOpen: break;
    }
    return "other";
}

bool AppmetricaAnalytics::isValidPlacementName(AdFormat format) {
    return format == AdFormat::Interstitial || format == AdFormat::Rewarded;
}

void AppmetricaAnalytics::ReportRevenue_Admob(std::optional<long long> valueMicros, AdFormat format,
                                              const std::string& adUnitId, const std::string& placement) {
    // Only a missing value is skipped; a value of 0 is still reported.
    if (!valueMicros) return;
    // Single precision, as the network's own conversion does, then widened.
    const double amount = static_cast<double>(static_cast<float>(*valueMicros) / 1000000.0f);
    SendRevenue({amount, "USD", GetAdType(format), "Admob_Native", adUnitId, Placement(placement, format)});
}

void AppmetricaAnalytics::ReportRevenue_Applovin(double revenue, const std::string& networkName,
                                                 const std::string& adUnitId, AdFormat format,
                                                 const std::string& placement) {
    SendRevenue({revenue, "USD", GetAdType(format), networkName, adUnitId, Placement(placement, format)});
}

void AppmetricaAnalytics::ReportError(const std::string& condition, const std::string& message) {
    analytics_detail::CallService(kService, [&] { sdk::analytics::MobileAnalytics().ReportError(condition, message); });
}
