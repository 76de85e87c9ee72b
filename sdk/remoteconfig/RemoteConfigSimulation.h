#pragma once
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "sdk/remoteconfig/RemoteConfigClient.h"

namespace sdk::remoteconfig {

/// Per-engine simulated remote-configuration service. A fetch reads the source named by the
/// "remoteConfigSource" setting: an http or https URL (through engine::Http), else a file path
/// ("file://" optional; relative paths are taken from the working folder); an empty source means
/// the service holds no remote values (the fetch succeeds with none). The body is a JSON object
/// of key -> value: strings as they are, numbers and bools in their JSON spelling, arrays and
/// objects as compact JSON text. The body is untrusted: at most kMaxBodyBytes, kMaxEntries keys,
/// keys of at most kMaxKeyLength characters and values of at most kMaxValueLength; a body that
/// breaks a bound or is not a JSON object fails the fetch (reason Error, one logged error); an
/// entry that breaks a bound is dropped with one logged error. Continuations run on the main
/// thread in a later frame. Reach it with `engine::Engine::current()->GetSystem<RemoteConfigSimulation>()`.
class RemoteConfigSimulation : public engine::EngineSystem {
public:
    static constexpr size_t kMaxBodyBytes = 64 * 1024;
    static constexpr size_t kMaxEntries = 256;
    static constexpr size_t kMaxKeyLength = 64;
    static constexpr size_t kMaxValueLength = 8 * 1024;
    static constexpr float kFetchTimeoutSeconds = 10.0f;

    /// Scripted ends of the next fetches, oldest first (tests), before the source is read.
    enum class Scripted { Cancelled, Faulted, Pending, Throttled, Invalid, Error };
    std::deque<Scripted> scriptedFetches;
    /// Replaces the setting as the source when set (tests).
    std::optional<std::string> sourceOverride;

    /// Fetches made so far.
    int fetches() const { return fetches_; }
    /// Every default registered so far (tests read what a component registered).
    const std::map<std::string, std::string>& defaults() const { return defaults_; }

    /// Parses a body into values as described above; nothing (with the logged error in `error`)
    /// when the body as a whole is refused.
    static std::optional<std::map<std::string, std::string>> ParseBody(const std::string& body, std::string& error);

    void EarlyUpdate() override;

    // ---- used by the client ----
    void SetDefaults(std::map<std::string, std::string> defaults, std::function<void()> done);
    void Fetch(std::function<void(TaskOutcome)> done);
    void Activate(std::function<void(bool)> done);
    ConfigInfo info() const { return info_; }
    std::optional<std::string> Active(const std::string& key) const;
    std::optional<std::string> Default(const std::string& key) const;

private:
    void Later(std::function<void()> fn) { due_.push_back(std::move(fn)); }
    void Finish(std::optional<std::map<std::string, std::string>> values, const std::string& error,
                std::function<void(TaskOutcome)> done);

    std::map<std::string, std::string> defaults_, fetched_, active_;
    bool haveFetched_ = false;
    ConfigInfo info_;
    int fetches_ = 0;
    std::vector<std::function<void()>> due_;
};

}  // namespace sdk::remoteconfig
