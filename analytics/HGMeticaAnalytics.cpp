#include "analytics/HGMeticaAnalytics.h"

#include "analytics/Analytics.h"
#include "engine/data/DataText.h"
#include "engine/data/Json.h"
#include "engine/data/Resources.h"
#include "engine/platform/DeviceId.h"
#include "engine/platform/Settings.h"

namespace Harbourgate::MeticaAnalytics {

namespace {

std::string& StoredUserId() {
    static std::string id;
    return id;
}

std::vector<AnalyticsParameter> ToParameters(const HGMeticaAnalytics::Payload& payload) {
    std::vector<AnalyticsParameter> out;
    for (const auto& [k, v] : payload) out.push_back({k, v});
    return out;
}

}  // namespace

const BrellomixAnalytics& BrellomixAnalytics::Instance() {
    static const BrellomixAnalytics config = [] {
        BrellomixAnalytics c;
        std::string text, error;
        // Optional: without the file the device id serves as user id.
        if (engine::Resources::ReadText("BrellomixAnalytics.json", text, &error)) {
            engine::Json j;
            if (engine::detail::ParseJson(text, "BrellomixAnalytics.json", j) && j.is_object())
                c.userId = j.value("userId", std::string());
        }
        return c;
    }();
    return config;
}

std::string BrellomixAnalytics::appId() const { return engine::Settings::GetString("publisherAnalyticsAppId"); }

std::string BrellomixAnalytics::appKey() const { return engine::Settings::GetString("publisherAnalyticsAppKey"); }

void HGMeticaAnalytics::Initialize(const std::string& overrideUserId) {
    const auto& config = BrellomixAnalytics::Instance();
    StoredUserId() = !overrideUserId.empty() ? overrideUserId
                     : !config.userId.empty() ? config.userId
                                              : engine::DeviceId::Get();
}

const std::string& HGMeticaAnalytics::userId() { return StoredUserId(); }

void HGMeticaAnalytics::LogInstallEvent(const Payload& payload) {
    Analytics::Report({"Install", "install", ToParameters(payload)});
}

void HGMeticaAnalytics::LogSessionStartEvent(const Payload& payload) {
    Analytics::Report({"SessionStart", "session_start", ToParameters(payload)});
}

}  // namespace Harbourgate::MeticaAnalytics
