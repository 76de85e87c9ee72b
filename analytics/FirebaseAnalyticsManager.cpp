/*
 * Holds analytics events back until the service's dependency check has reported a status, then
 * passes them on. Initialize queues its callback and starts the check; Completed stores the
 * status, opens the gate and runs the queue, after which LogEvent and LogEventRaw get through. The
 * mutex guards the queue and the status, while the gate flag is atomic so that the event path can
 * test it without locking.
 */
#include "analytics/FirebaseAnalyticsManager.h"

#include <nlohmann/json.hpp>

#include "analytics/ServiceCall.h"
#include "engine/core/Log.h"

using sdk::analytics::DependencyStatus;

void FirebaseAnalyticsManager::Initialize() {
    Initialize([](DependencyStatus) {});
}

void FirebaseAnalyticsManager::Initialize(Callback callback) {
    std::unique_lock lock(mutex_);
    if (initialized()) {
        // Runs with mutex_ held, as do the queued callbacks in Completed, so a callback must not
        // call Initialize, dependencyStatus or Reset, which lock the same non-recursive mutex.
        if (callback) callback(dependencyStatus_);
        return;
    }
    initializedCallbacks_.push_back(std::move(callback));
    lock.unlock();  // the check may answer on this thread in a simulation
    analytics_detail::CallService("event-analytics", [] {
        sdk::analytics::EventAnalytics().CheckAndFixDependencies(
            [](std::optional<DependencyStatus> status, std::string error) { Completed(status, error); });
    });
}

void FirebaseAnalyticsManager::Completed(std::optional<DependencyStatus> status, const std::string& error) {
    std::lock_guard lock(mutex_);
    if (!status) {
        // The check itself failed: the gate stays closed and the run goes on without the service.
        engine::LogError("Event analytics dependency check failed, running without it: {}", error);
        initializedCallbacks_.clear();
        return;
    }
    if (*status != DependencyStatus::Available)
        engine::LogWarning("Event analytics dependencies: {}", sdk::analytics::ToString(*status));
    dependencyStatus_ = *status;
    // Set before the callbacks run, so that an event logged from a callback already passes the
    // gate.
    initialized_.store(true, std::memory_order_release);
    for (auto& cb : initializedCallbacks_)
        if (cb) cb(*status);
    // When two checks are under way, the first to report a status runs both callbacks and the
    // second finds the queue empty.
    initializedCallbacks_.clear();
}

DependencyStatus FirebaseAnalyticsManager::dependencyStatus() {
    std::lock_guard lock(mutex_);
    return dependencyStatus_;
}

std::string FirebaseAnalyticsManager::CleanName(std::string name) {
    for (char& c : name)
        if (c == ' ' || c == '.') c = '_';
    return name;
}

void FirebaseAnalyticsManager::LogEvent(const std::string& eventName, const std::vector<AnalyticsParameter>& parameters) {
    if (!initialized()) return;
    LogEventRaw(CleanName(eventName), parameters);
}

void FirebaseAnalyticsManager::LogEventRaw(const std::string& eventName, const std::vector<AnalyticsParameter>& parameters) {
    if (!initialized()) return;
    nlohmann::json p = nlohmann::json::object();
    // A parameter name that occurs twice keeps its last value.
    for (const auto& param : parameters) p[param.name] = param.ToJson();
    analytics_detail::CallService("event-analytics", [&] { sdk::analytics::EventAnalytics().LogEvent(eventName, p); });
}

void FirebaseAnalyticsManager::Reset() {
    std::lock_guard lock(mutex_);
    initialized_.store(false, std::memory_order_release);
    dependencyStatus_ = DependencyStatus::UnavailableOther;
    initializedCallbacks_.clear();
}
