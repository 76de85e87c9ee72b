#pragma once
#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "analytics/Analytics.h"
#include "sdk/analytics/AnalyticsServices.h"

/// The event-analytics sender: events pass only once the service's dependency check has
/// completed (on a worker thread); before that they are dropped.
class FirebaseAnalyticsManager {
public:
    using Callback = std::function<void(sdk::analytics::DependencyStatus)>;

    /// Starts the dependency check with a callback that does nothing.
    static void Initialize();
    /// Calls `callback` with the status at once when the check has completed; otherwise queues it
    /// and starts one more check. Queued callbacks run on the thread that completes the check and
    /// must not wait for the main thread.
    static void Initialize(Callback callback);
    /// True once the dependency check has completed, whatever status it reported.
    static bool initialized() { return initialized_.load(std::memory_order_acquire); }
    /// The status the check reported (meaningful once initialized()).
    static sdk::analytics::DependencyStatus dependencyStatus();

    /// Sends the event with blanks and full stops in its name turned into "_"; dropped before
    /// the gate opened.
    static void LogEvent(const std::string& eventName, const std::vector<AnalyticsParameter>& parameters = {});
    /// Sends the event as named, past the name cleaning (revenue reports).
    static void LogEventRaw(const std::string& eventName, const std::vector<AnalyticsParameter>& parameters);
    /// The event name as the sender passes it on ("Level 5.start" -> "Level_5_start").
    static std::string CleanName(std::string name);

    /// Closes the gate and forgets waiting callbacks (tests that need a fresh process).
    static void Reset();

private:
    static void Completed(std::optional<sdk::analytics::DependencyStatus> status, const std::string& error);

    static inline std::mutex mutex_;
    static inline std::vector<Callback> initializedCallbacks_;
    static inline sdk::analytics::DependencyStatus dependencyStatus_ = sdk::analytics::DependencyStatus::UnavailableOther;
    static inline std::atomic<bool> initialized_{false};
};
