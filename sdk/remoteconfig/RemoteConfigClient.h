#pragma once
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace sdk::remoteconfig {

/// How the last fetch ended.
enum class LastFetchStatus { Success, Failure, Pending };
/// Why it failed.
enum class FetchFailureReason { Invalid, Throttled, Error };
/// How an asynchronous call ended as a task.
enum class TaskOutcome { Completed, Cancelled, Faulted };

struct ConfigInfo {
    LastFetchStatus lastFetchStatus = LastFetchStatus::Pending;
    FetchFailureReason lastFetchFailureReason = FetchFailureReason::Invalid;
    /// Until when fetching is throttled (meaningful after a throttled failure).
    std::chrono::system_clock::time_point throttledEndTime{};
    /// When the last successful fetch arrived.
    std::chrono::system_clock::time_point fetchTime{};
};

/// The remote-configuration service. Every call and every continuation runs on the main thread.
/// Values are text; a key reads its activated remote value, else its default, else "".
class RemoteConfigClient {
public:
    virtual ~RemoteConfigClient() = default;
    /// Registers defaults; keys given replace those keys' defaults, others stay.
    virtual void SetDefaultsAsync(std::map<std::string, std::string> defaults, std::function<void()> done) = 0;
    virtual bool HasDefault(const std::string& key) const = 0;
    /// Fetches the remote values (kept apart until activated).
    virtual void FetchAsync(std::chrono::seconds cacheExpiration, std::function<void(TaskOutcome)> done) = 0;
    virtual ConfigInfo info() const = 0;
    /// Makes the fetched values the active ones; `done(changed)`.
    virtual void ActivateAsync(std::function<void(bool)> done) = 0;
    virtual std::string GetString(const std::string& key) const = 0;
    /// The value as a bool ("true"/"false", "1"/"0", "yes"/"no", "on"/"off", any case; an empty
    /// value is false); nothing when it is anything else.
    virtual std::optional<bool> GetBool(const std::string& key) const = 0;
    /// True when the active remote values hold the key.
    virtual bool HasRemoteValue(const std::string& key) const = 0;
};

/// A client of the current engine's service (the simulation, see RemoteConfigSimulation.h).
std::shared_ptr<RemoteConfigClient> CreateRemoteConfigClient();

}  // namespace sdk::remoteconfig
