#include "analytics/AppmetricaAnalytics.h"

#include <nlohmann/json.hpp>

std::string AppmetricaAnalytics::BuildPayload(const std::vector<std::string>& parts) {
    std::vector<std::string> kept;
    for (const auto& p : parts)
        if (!p.empty()) kept.push_back(p);
    if (kept.empty()) return {};
    if (kept.size() == 1) return kept.front();
    // Built from the innermost value outwards.
    nlohmann::json value = kept.back();
    for (size_t i = kept.size() - 1; i-- > 0;) {
        nlohmann::json wrap = nlohmann::json::object();
        wrap[kept[i]] = std::move(value);
        value = std::move(wrap);
    }
    return value.dump();
}

void AppmetricaAnalytics::ReportCustomEvent(AnalyticsType type, const std::vector<std::string>& parts) {
    Analytics::Report({"Custom", Analytics::NameOf(type), {{"payload", BuildPayload(parts)}}});
}
