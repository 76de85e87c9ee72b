#pragma once
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace Harbourgate::MeticaAnalytics {

/// Base of the typed event records: extra fields merged into the payload last.
struct AnalyticsEventData {
    std::optional<nlohmann::ordered_json> CustomFields;  // an object, or none
};

struct BrellomixLevelStarted : AnalyticsEventData {
    int Level = 0;
    std::string LevelName;
    int SequenceId = 0;
};

struct BrellomixLevelFinished : AnalyticsEventData {
    int Level = 0;
    std::string LevelName;
    int SequenceId = 0;
    std::string LevelStatus;
    std::string Reason;
    int RetryCount = 0;
    int Quitcount = 0;
    int PlayTime = 0;
    int Skipcount = 0;
};

/// The publisher's road to the live-operations analytics service. Every payload carries the base
/// fields "adid" and "appToken" and the A/B fields that are set. A failing service is logged and
/// its event dropped: nothing here throws to the game flow. Log lines mask "adid", "appToken" and
/// keys. Main thread.
class HGMeticaAnalytics {
public:
    /// Payloads: a JSON object of text and integers, keys in insertion order.
    using Payload = nlohmann::ordered_json;

    /// User id = `overrideUserId`, else the configured one, else the device id; then starts the
    /// service with the application id and key (settings "publisherAnalyticsAppId",
    /// "publisherAnalyticsAppKey").
    static void Initialize(const std::string& overrideUserId = {});
    /// The user id chosen by Initialize (empty before).
    static const std::string& userId();
    /// Stores the attribution id and app token sent as base fields.
    static void UpdateAdjustInfo(const std::string& adId, const std::string& appToken);
    /// "adid", "appToken", then the A/B fields that are set.
    static Payload CreateBaseEvent();
    /// Base fields, then `payload` over them, then the A/B fields over both.
    static Payload WithBaseFields(const Payload& payload);

    static void LogInstallEvent(const Payload& payload = {});
    static void LogSessionStartEvent(const Payload& payload = {});
    static void LogImpressionEvent(double value, const std::string& type, const std::string& mediator,
                                   const std::string& source, const std::string& placement, const Payload& payload = {});
    static void LogFullStateUpdateEvent(const Payload& attributes);
    static void LogPartialStateUpdateEvent(const Payload& attributes);
    /// The custom event with exactly these properties (no base fields added).
    static void LogCustomEvent(const std::string& eventName, const std::optional<Payload>& properties);

    /// JSON for a log line: "adid", "appToken" and secret-looking keys masked.
    static std::string Printable(const Payload& payload);
};

/// The game's publisher-analytics asset: the configuration, the base and A/B fields, and the
/// typed level events.
class BrellomixAnalytics : public HGMeticaAnalytics {
public:
    /// The asset, loaded from the resource "BrellomixAnalytics" and cached (a failed load is
    /// tried again on the next access; until then the defaults serve).
    static BrellomixAnalytics& Instance();

    /// Configured user id; empty means "use the device id".
    std::string userId;
    /// Switches the service's own logging on.
    bool enableMeticaLogs = false;
    /// Base fields from the attribution start-up.
    std::string adId, appToken;
    /// A/B fields, sent when not empty.
    std::string AbTest, AbGroup, AbTestStartDate;

    /// Application id and key, read from the settings when asked.
    std::string appId() const;
    std::string apiKey() const;

    /// "levelStarted" / "levelFinished" custom events from the base event, the record's fields and
    /// its custom fields.
    static void LevelStarted(const BrellomixLevelStarted& record);
    static void LevelFinished(const BrellomixLevelFinished& record);
};

}  // namespace Harbourgate::MeticaAnalytics
