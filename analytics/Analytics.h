#pragma once
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Event.h"

/// Suffix of a progression event ("L5_" + "Start").
enum class State { Start = 0, Complete = 1, Show = 2, Close = 3 };

/// The mobile analytics service's custom event names.
enum class AnalyticsType { Extras = 0, GameData = 1 };

/// One named event parameter: text, or a number kept as its text.
struct AnalyticsParameter {
    enum class Kind { Text, Integer, Float };
    std::string name;
    std::string value;
    Kind kind = Kind::Text;

    static AnalyticsParameter Number(std::string name, double value);
    static AnalyticsParameter Integer(std::string name, long long value);
    /// The value as the services receive it (a JSON string or number).
    nlohmann::json ToJson() const;
};

/// One call that reached the facade: which channel ("Firebase", "Extra", "Start", "Complete",
/// "GAStart", "GAComplete", "GAEvent", "AppMetrica", "AppMetricaExtra", "RemoteConfig", "Custom",
/// "LevelStarted", "LevelQuit", "LevelSkip", "LevelFinished", "Install", "SessionStart"), the
/// event name and its parameters.
struct AnalyticsRecord {
    std::string kind;
    std::string name;
    std::vector<AnalyticsParameter> parameters;
};

/// The analytics facade: one call fans an event out to the event-analytics, mobile analytics and
/// game-analytics senders, which drop events until their service is ready. Every call is also
/// raised once on sent() (tests and the debug overlay read it). Nothing here fails towards the
/// caller. Main thread.
class Analytics {
public:
    /// Starts the event-analytics sender, then the game-analytics sender (once, 1 s after start-up).
    static void Initialize();
    /// True once Initialize ran.
    static bool isInitialized();

    /// An event-analytics event with parameters; logs "$$$" + name.
    static void LogFirebase(const std::string& eventName, const std::vector<AnalyticsParameter>& parameters = {});
    /// The event without parameters to the event-analytics service, as an Extras custom event and
    /// as a game-analytics design event.
    static void LogExtraEvent(const std::string& name);
    /// "prefix + state name" to the event-analytics service, as a GameData custom event and as a
    /// progression start; nothing for an empty prefix.
    static void LogStartEvent(const std::string& prefix, State state);
    /// As LogStartEvent, with a progression complete.
    static void LogCompleteEvent(const std::string& prefix, State state);
    /// Game-analytics progression start, complete and design events; nothing for an empty name.
    static void LogGAStart(const std::string& name);
    static void LogGAComplete(const std::string& name);
    static void LogGAEvent(const std::string& name);
    /// Mobile analytics custom events of kind GameData / Extras, the name split at "_".
    static void LogAppMetrica(const std::string& name);
    static void LogAppMetricaExtra(const std::string& name);
    /// A remotely configured value that was applied: "RemoteConfig_" + cleaned name + "_" +
    /// cleaned values, sent with LogExtraEvent the first time that name occurs in the process.
    static void LogRemoteConfig(const std::string& configName, const std::vector<std::string>& values);
    /// Letters and digits (any script) and "." kept, "+" -> "Plus", "-" -> "to", the rest
    /// dropped; at most maxLength characters; "Empty" when nothing is left.
    static std::string SanitizeAnalyticsSegment(const std::string& value, int maxLength);

    /// Member name of a state ("Start", "Complete", "Show", "Close").
    static const char* NameOf(State state);
    /// Member name of a mobile analytics event type ("Extras", "GameData").
    static const char* NameOf(AnalyticsType type);

    /// Raised for every facade call, in call order.
    static engine::Event<const AnalyticsRecord&>& sent();
    /// Raises one record on sent(); the senders use it too.
    static void Report(AnalyticsRecord record);
    /// Forgets the remote values already reported and the initialisation (tests).
    static void Reset();

private:
    static void SendFirebase(const std::string& eventName, const std::vector<AnalyticsParameter>& parameters);
    static void SendAppMetrica(AnalyticsType type, const std::string& name);
    static void SendExtra(const std::string& name);
    static void SendProgress(const std::string& name, bool start);
    static std::set<std::string>& ReportedRemoteConfigEvents();
};
