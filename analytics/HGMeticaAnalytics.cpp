/*
 * Builds JSON payloads for the live-operations service, sends them and writes a masked copy to the
 * log. A single BrellomixAnalytics asset holds the shared state: the attribution fields, the A/B
 * fields and the loaded configuration. The payload builders read that asset at each call, so a
 * change to these fields affects only events built afterwards. Typed level events start from
 * CreateBaseEvent and go out through LogCustomEvent, while the install, session, impression and
 * state events get their base fields from WithBaseFields.
 */
#include "analytics/HGMeticaAnalytics.h"

#include "analytics/Analytics.h"
#include "analytics/ServiceCall.h"
#include "engine/core/Log.h"
#include "engine/data/DataText.h"
#include "engine/data/Json.h"
#include "engine/data/Resources.h"
#include "engine/platform/DeviceId.h"
#include "engine/platform/Settings.h"
#include "sdk/analytics/AnalyticsServices.h"

namespace Harbourgate::MeticaAnalytics {

namespace {

constexpr const char* kService = "live-ops";

std::string& StoredUserId() {
    static std::string id;
    return id;
}

// The suffix must be in lower case, because only the characters of s are lowered. The length test
// comes first since s.size() - suffix.size() would wrap around for a shorter s. For "apiKey" and
// "key" the comparison starts at 6 - 3 = 3 and matches.
bool EndsWithIgnoringCase(const std::string& s, std::string_view suffix) {
    if (s.size() < suffix.size()) return false;
    for (size_t i = 0; i < suffix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[s.size() - suffix.size() + i])) != suffix[i]) return false;
    return true;
}

void MaskInPlace(nlohmann::ordered_json& j) {
    if (!j.is_object()) return;
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& key = it.key();
        if (key == "adid" || key == "appToken" || EndsWithIgnoringCase(key, "key") || EndsWithIgnoringCase(key, "secret")) {
            // An empty string stays as it is, so the log shows that the field was not set; any
            // other value, even a number or an object, is replaced whole.
            if (!(it.value().is_string() && it.value().get<std::string>().empty())) it.value() = engine::Settings::kMask;
        } else {
            MaskInPlace(it.value());
        }
    }
}

std::vector<AnalyticsParameter> ToParameters(const HGMeticaAnalytics::Payload& payload) {
    std::vector<AnalyticsParameter> out;
    // A string is taken as it is, because dump() would add quotes around it; the number 12 becomes
    // the text 12.
    for (auto it = payload.begin(); it != payload.end(); ++it)
        out.push_back({it.key(), it.value().is_string() ? it.value().get<std::string>() : it.value().dump()});
    return out;
}

void SetAbFields(HGMeticaAnalytics::Payload& p) {
    const auto& a = BrellomixAnalytics::Instance();
    if (!a.AbTest.empty()) p["abTest"] = a.AbTest;
    if (!a.AbGroup.empty()) p["abGroup"] = a.AbGroup;
    if (!a.AbTestStartDate.empty()) p["abTestStartDate"] = a.AbTestStartDate;
}

void Merge(HGMeticaAnalytics::Payload& into, const HGMeticaAnalytics::Payload& from) {
    // A payload left at its default is a JSON null and adds nothing. An array is turned away too,
    // as key() throws for anything but an object.
    if (!from.is_object()) return;
    for (auto it = from.begin(); it != from.end(); ++it) into[it.key()] = it.value();
}

void Send(const std::string& kind, const HGMeticaAnalytics::Payload& payload) {
    // The ordered payload is converted to plain json through its text; plain json sorts its keys,
    // so the insertion order ends here.
    const nlohmann::json plain = nlohmann::json::parse(payload.dump());
    analytics_detail::CallService(kService, [&] { sdk::analytics::LiveOps().Send(kind, plain); });
}

}  // namespace

// ---- the asset ----

BrellomixAnalytics& BrellomixAnalytics::Instance() {
    static BrellomixAnalytics asset;
    static bool loaded = false;
    // The flag is set only after a successful parse, so a missing or broken file is read again at
    // the next access. A late load writes only the two configuration fields and leaves attribution
    // and A/B values already stored.
    if (!loaded) {
        std::string text, error;
        // Optional: without the file the defaults serve and the next access tries again.
        if (engine::Resources::ReadText("BrellomixAnalytics.json", text, &error)) {
            engine::Json j;
            if (engine::detail::ParseJson(text, "BrellomixAnalytics.json", j) && j.is_object()) {
                asset.userId = j.value("userId", std::string());
                asset.enableMeticaLogs = j.value("enableMeticaLogs", false);
                loaded = true;
            }
        }
    }
    return asset;
}

std::string BrellomixAnalytics::appId() const { return engine::Settings::GetString("publisherAnalyticsAppId"); }

std::string BrellomixAnalytics::apiKey() const { return engine::Settings::GetString("publisherAnalyticsAppKey"); }

void BrellomixAnalytics::LevelStarted(const BrellomixLevelStarted& r) {
    Payload p = CreateBaseEvent();
    p["level"] = r.Level;
    p["levelName"] = r.LevelName;
    p["sequenceId"] = r.SequenceId;
    // Merged last, so a custom field with the name of a record field, such as level, replaces it.
    if (r.CustomFields) Merge(p, *r.CustomFields);
    LogCustomEvent("levelStarted", p);
}

void BrellomixAnalytics::LevelFinished(const BrellomixLevelFinished& r) {
    Payload p = CreateBaseEvent();
    p["level"] = r.Level;
    p["levelName"] = r.LevelName;
    p["sequenceId"] = r.SequenceId;
    p["levelStatus"] = r.LevelStatus;
    p["reason"] = r.Reason;
    p["retryCount"] = r.RetryCount;
    p["quitcount"] = r.Quitcount;
    p["playTime"] = r.PlayTime;
    p["skipcount"] = r.Skipcount;
    if (r.CustomFields) Merge(p, *r.CustomFields);
    LogCustomEvent("levelFinished", p);
}

// ---- the wrapper ----

void HGMeticaAnalytics::Initialize(const std::string& overrideUserId) {
    auto& asset = BrellomixAnalytics::Instance();
    // Stored before the service is called, so userId() returns the choice even when the service
    // fails to start.
    StoredUserId() = !overrideUserId.empty() ? overrideUserId
                     : !asset.userId.empty()  ? asset.userId
                                              : engine::DeviceId::Get();
    const std::string id = StoredUserId();
    analytics_detail::CallService(kService, [&] {
        sdk::analytics::LiveOps().SetLogs(asset.enableMeticaLogs);
        sdk::analytics::LiveOps().Initialize(asset.apiKey(), asset.appId(), id);
    });
}

const std::string& HGMeticaAnalytics::userId() { return StoredUserId(); }

void HGMeticaAnalytics::UpdateAdjustInfo(const std::string& adId, const std::string& appToken) {
    auto& asset = BrellomixAnalytics::Instance();
    asset.adId = adId;
    asset.appToken = appToken;
}

HGMeticaAnalytics::Payload HGMeticaAnalytics::CreateBaseEvent() {
    const auto& asset = BrellomixAnalytics::Instance();
    Payload p = Payload::object();
    p["adid"] = asset.adId;
    p["appToken"] = asset.appToken;
    SetAbFields(p);
    return p;
}

HGMeticaAnalytics::Payload HGMeticaAnalytics::WithBaseFields(const Payload& payload) {
    const auto& asset = BrellomixAnalytics::Instance();
    Payload p = Payload::object();
    p["adid"] = asset.adId;
    p["appToken"] = asset.appToken;
    Merge(p, payload);
    // Comes after the merge so that a set A/B field wins: with AbGroup "Variant1", a payload's
    // abGroup "x" goes out as "Variant1", and with AbGroup empty "x" stays. The payload can still
    // replace adid and appToken.
    SetAbFields(p);
    return p;
}

std::string HGMeticaAnalytics::Printable(const Payload& payload) {
    Payload copy = payload;
    MaskInPlace(copy);
    // The replace handler substitutes a character for invalid UTF-8, where the default handler
    // would throw.
    return copy.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void HGMeticaAnalytics::LogInstallEvent(const Payload& payload) {
    const Payload p = WithBaseFields(payload);
    Analytics::Report({"Install", "install", ToParameters(p)});
    Send("install", p);
    engine::Log::Info("[MeticaAnalytics] LogInstallEvent\nPayload: " + Printable(p));
}

void HGMeticaAnalytics::LogSessionStartEvent(const Payload& payload) {
    const Payload p = WithBaseFields(payload);
    Analytics::Report({"SessionStart", "session_start", ToParameters(p)});
    Send("sessionStart", p);
    engine::Log::Info("[MeticaAnalytics] LogSessionStartEvent\nPayload: " + Printable(p));
}

void HGMeticaAnalytics::LogImpressionEvent(double value, const std::string& type, const std::string& mediator,
                                           const std::string& source, const std::string& placement,
                                           const Payload& payload) {
    Payload p = WithBaseFields(payload);
    // A list of pairs that each begin with a string becomes a JSON object. The base fields sit one
    // level down, under payload, beside the impression's own values.
    Payload event = {{"value", value}, {"type", type}, {"mediator", mediator}, {"source", source}, {"placement", placement},
                     {"payload", p}};
    Send("adImpression", event);
    engine::LogInfo("[MeticaAnalytics] LogImpressionEvent: {0}, {1}, {2}, {3}\nPayload: {4}", value, type, mediator,
                    source, Printable(p));
}

void HGMeticaAnalytics::LogFullStateUpdateEvent(const Payload& attributes) {
    const Payload p = WithBaseFields(attributes);
    Send("fullStateUpdate", p);
    // The count includes the base fields: 3 attributes with new names and no A/B field set are
    // logged as 5.
    engine::LogInfo("[MeticaAnalytics] LogFullStateUpdateEvent: {0} attributes\nAttributes: {1}", p.size(), Printable(p));
}

void HGMeticaAnalytics::LogPartialStateUpdateEvent(const Payload& attributes) {
    const Payload p = WithBaseFields(attributes);
    Send("partialStateUpdate", p);
    engine::LogInfo("[MeticaAnalytics] LogPartialStateUpdateEvent: {0} attributes\nAttributes: {1}", p.size(),
                    Printable(p));
}

void HGMeticaAnalytics::LogCustomEvent(const std::string& eventName, const std::optional<Payload>& properties) {
    Send(eventName, properties ? *properties : Payload::object());
    engine::Log::Info("[MeticaAnalytics] LogCustomEvent: " + eventName +
                      "\nProperties: " + (properties ? Printable(*properties) : std::string("null")));
}

}  // namespace Harbourgate::MeticaAnalytics
