#pragma once
#include <map>
#include <string>

namespace Harbourgate::MeticaAnalytics {

/// The publisher-analytics configuration: a configured user id; the application id and key are
/// settings ("publisherAnalyticsAppId", "publisherAnalyticsAppKey"), never stored in code or logged.
class BrellomixAnalytics {
public:
    /// The configuration, loaded once from the resource "BrellomixAnalytics" and cached.
    static const BrellomixAnalytics& Instance();

    /// User id from the configuration; empty means "use the device id".
    std::string userId;
    /// Application id and key, read from the settings when asked.
    std::string appId() const;
    std::string appKey() const;
};

/// The publisher's analytics client wrapper.
class HGMeticaAnalytics {
public:
    using Payload = std::map<std::string, std::string>;
    /// User id: `overrideUserId`, else the configured one, else the device id; then starts the client.
    static void Initialize(const std::string& overrideUserId = {});
    /// The user id chosen by Initialize (empty before).
    static const std::string& userId();
    /// The install and session-start events with their base fields.
    static void LogInstallEvent(const Payload& payload = {});
    static void LogSessionStartEvent(const Payload& payload = {});
};

}  // namespace Harbourgate::MeticaAnalytics
