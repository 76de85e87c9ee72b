#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace sdk::analytics {

/// What the event-analytics service's dependency check reports.
enum class DependencyStatus { Available = 0, UnavailableDisabled, UnavailableInvalid, UnavailableMissing, UnavailableUpdating, UnavailableOther };

/// The member's name ("Available").
const char* ToString(DependencyStatus status);

/// Status of a game-analytics progression event.
enum class ProgressionStatus { Start = 1, Complete = 2, Fail = 3 };

/// One ad-revenue record of the mobile analytics service.
struct AdRevenueRecord {
    double amount = 0;
    std::string currency;
    std::string adType;  // "banner", "mrec", "interstitial", "rewarded", "native", "other"
    std::string adNetwork;
    std::string adUnitId;
    std::optional<std::string> placement;
};

/// The event-analytics service.
class EventAnalyticsService {
public:
    virtual ~EventAnalyticsService() = default;
    /// Checks the service's dependencies; `done` runs once on a worker thread with the status,
    /// or with no status and the error text when the check itself failed.
    virtual void CheckAndFixDependencies(std::function<void(std::optional<DependencyStatus>, std::string)> done) = 0;
    /// Sends one event; `parameters` is a JSON object of text and numbers.
    virtual void LogEvent(const std::string& name, const nlohmann::json& parameters) = 0;
};

/// The game-analytics service.
class GameAnalyticsService {
public:
    virtual ~GameAnalyticsService() = default;
    virtual void ConfigureCustomDimensions01(const std::vector<std::string>& allowed) = 0;
    virtual void Initialize() = 0;
    virtual void SetCustomDimension01(const std::string& value) = 0;
    virtual void ProgressionEvent(ProgressionStatus status, const std::string& progression01) = 0;
    virtual void DesignEvent(const std::string& name, std::optional<float> value) = 0;
    virtual void ErrorEvent(const std::string& severity, const std::string& message) = 0;
    /// The service's log handler: one exception-level log line.
    virtual void LogException(const std::string& message) = 0;
};

/// The mobile analytics service.
class MobileAnalyticsService {
public:
    virtual ~MobileAnalyticsService() = default;
    /// A custom event with a JSON body (text, as the service takes it).
    virtual void ReportEvent(const std::string& name, const std::string& jsonBody) = 0;
    /// An error report with its condition.
    virtual void ReportError(const std::string& condition, const std::string& message) = 0;
    virtual void ReportAdRevenue(const AdRevenueRecord& record) = 0;
};

/// The attribution service's ad-revenue tracking.
class AttributionService {
public:
    virtual ~AttributionService() = default;
    virtual void TrackAdRevenue(const std::string& source, double revenue, const std::string& currency,
                                const std::string& adNetwork, const std::string& adUnit) = 0;
};

/// The live-operations analytics service.
class LiveOpsService {
public:
    virtual ~LiveOpsService() = default;
    virtual void SetLogs(bool enabled) = 0;
    virtual void Initialize(const std::string& apiKey, const std::string& appId, const std::string& userId) = 0;
    /// One event of `kind` ("install", "sessionStart", "adImpression", "fullStateUpdate",
    /// "partialStateUpdate", or a custom event's name) with its payload.
    virtual void Send(const std::string& kind, const nlohmann::json& payload) = 0;
};

/// The services of the current engine (the simulation, see AnalyticsSimulation.h). Each call
/// reaches whatever engine is current then; without one the services drop everything.
EventAnalyticsService& EventAnalytics();
GameAnalyticsService& GameAnalytics();
MobileAnalyticsService& MobileAnalytics();
AttributionService& Attribution();
LiveOpsService& LiveOps();

}  // namespace sdk::analytics
