#pragma once
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "sdk/analytics/AnalyticsServices.h"
#include "sdk/common/WorkerThread.h"

namespace sdk::analytics {

/// Per-engine state of the simulated analytics services. Every event a ready service receives
/// is appended as one JSON line {"service", "name", "parameters", "time"} to eventsPath(), so a
/// person can read what was sent; the file is rotated at kMaxFileBytes, and one that is not a
/// regular file gets one logged error and no lines. Reach it with
/// `engine::Engine::current()->GetSystem<AnalyticsSimulation>()`.
class AnalyticsSimulation : public engine::EngineSystem {
public:
    /// Name of the events file in the player's data folder.
    static constexpr const char* kFileName = "analytics_events.jsonl";
    /// Size at which the events file is rotated to "<file>.1" (bytes); two generations are kept.
    static constexpr std::uintmax_t kMaxFileBytes = 1024 * 1024;
    /// Service names as they appear in the file.
    static constexpr const char* kEventAnalytics = "event-analytics";
    static constexpr const char* kGameAnalytics = "game-analytics";
    static constexpr const char* kMobileAnalytics = "mobile-analytics";
    static constexpr const char* kAttribution = "attribution";
    static constexpr const char* kLiveOps = "live-ops";

    /// Seconds of unscaled time before the dependency check answers.
    float dependencyCheckSeconds = 0.3f;
    /// What the dependency check reports.
    DependencyStatus dependencyStatus = DependencyStatus::Available;
    /// The check fails with this error text instead of reporting a status.
    std::optional<std::string> dependencyCheckError;
    /// Services (by file name) whose every call throws, as a broken vendor library would.
    std::set<std::string> failingServices;

    /// The events file: Paths::userDataPath() / kFileName.
    static std::filesystem::path eventsPath();
    /// Appends one line for `service`, unless it is failing (then throws std::runtime_error).
    void Append(const std::string& service, const std::string& name, const nlohmann::json& parameters);
    /// Blocks until the worker thread has delivered everything posted so far.
    void WaitIdle() { worker_.WaitIdle(); }

    /// Answers a due dependency check on the worker thread.
    void EarlyUpdate() override;

    EventAnalyticsService& eventAnalytics();
    GameAnalyticsService& gameAnalytics();
    MobileAnalyticsService& mobileAnalytics();
    AttributionService& attribution();
    LiveOpsService& liveOps();

    AnalyticsSimulation();
    ~AnalyticsSimulation() override;

private:
    friend class SimulatedEventAnalytics;
    struct PendingCheck {
        double dueAt;
        std::function<void(std::optional<DependencyStatus>, std::string)> done;
    };
    std::vector<PendingCheck> checks_;
    std::atomic<bool> fileRefusedReported_{false};  // the file's one error was logged
    WorkerThread worker_;
    std::unique_ptr<EventAnalyticsService> event_;
    std::unique_ptr<GameAnalyticsService> game_;
    std::unique_ptr<MobileAnalyticsService> mobile_;
    std::unique_ptr<AttributionService> attribution_;
    std::unique_ptr<LiveOpsService> liveOps_;
};

}  // namespace sdk::analytics
