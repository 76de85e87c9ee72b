#pragma once
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "sdk/remoteconfig/RemoteConfigClient.h"

namespace engine { template <typename T> class Schema; }

/// Remote configuration: once the event-analytics service has started, registers a default for
/// every key, fetches (retrying after min(2^n, 35) s of real time until it succeeds, stops when
/// throttled or invalid), activates, and applies the values once per run in a fixed order: the
/// version check, the ad policy, the A/B dimension, the rate-us levels, medium rectangles,
/// app-open ads, the revenue thresholds; then reports each value once and sets the
/// live-operations A/B fields. Remote text is untrusted: a value that does not read keeps the
/// current setting and logs one error. It also decides when the rate-us popup is due.
class RemoteConfigurationManager : public engine::Behaviour {
public:
    /// One key of the configuration (Android key), its default and the name it is reported as.
    struct Key {
        const char* key;
        const char* analyticsName;
    };
    /// The keys in table (and report) order.
    static const std::vector<Key>& Keys();
    static constexpr float kMaxRetrySeconds = 35.0f;

    /// The app's version as a number (0 when it is not one), then the remote "androidVersion".
    float androidVersion = 0, iOSVersion = 0;
    /// Consecutive fetch attempts that ended in a retry.
    int fetchRetryAttempt = 0;

    /// Levels after which the rate-us popup may appear.
    static std::set<int>& RateUsLevels();
    static bool& isRateUsScheduleInitialized();
    /// Replaces RateUsLevels with 6, 16, 26, ... up to `levelsCount`; returns them as JSON text.
    static std::string BuildDefaultRateUsLevels(int levelsCount);
    /// Opens the rate-us popup at `level` when it is a rate-us level, the player has not rated and
    /// it was not offered at that level before; true when it opened.
    static bool TryShowRateUsPanel(int level);
    /// Forgets the rate-us schedule (a new run).
    static void ResetSchedule();

    /// The defaults registered before fetching.
    std::map<std::string, std::string> BuildDefaults();
    /// True once the values of a successful fetch were applied.
    bool applied() const { return applied_; }
    /// The retry delay after `attempt` consecutive failures (s).
    static float RetryDelay(int attempt);

    static void Describe(engine::Schema<RemoteConfigurationManager>& s);

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Routine StartUp();
    engine::Routine RetryAfter(float seconds);
    void Fetch();
    void OnFetched(sdk::remoteconfig::TaskOutcome outcome);
    void Retry();
    void Apply(const std::string& fetchTime);
    void ApplyAbTest();
    void ReportAll();
    void ReportLevelDelays(const std::string& value);
    void ReportRateUs(const std::string& value);
    std::string Value(const std::string& key) const;

    std::shared_ptr<sdk::remoteconfig::RemoteConfigClient> client_;
    engine::Coroutine retryRoutine_;
    bool applied_ = false;
};
