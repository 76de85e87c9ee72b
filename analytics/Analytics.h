#pragma once
#include <string>
#include <vector>

#include "engine/core/Event.h"

/// Suffix of a progression event ("L5_" + "Start").
enum class State { Start = 0, Complete = 1, Show = 2, Close = 3 };

/// The mobile analytics service's custom event names.
enum class AnalyticsType { Extras = 0, GameData = 1 };

/// One named event parameter; values travel as text.
struct AnalyticsParameter {
    std::string name;
    std::string value;
};

/// One call that reached the facade: which channel ("Firebase", "Extra", "Start", "Complete",
/// "GAStart", "GAComplete", "GAEvent", "RemoteConfig", "Custom", "LevelStarted", "LevelQuit",
/// "LevelSkip", "LevelFinished", "Install", "SessionStart"), the event name and its parameters.
struct AnalyticsRecord {
    std::string kind;
    std::string name;
    std::vector<AnalyticsParameter> parameters;
};

/// The analytics facade. Every call is raised on sent() (tests and the debug overlay read it) and
/// handed to the senders, which drop events until their service reports ready. Nothing here fails
/// towards the caller.
class Analytics {
public:
    /// Starts the event-analytics and game-analytics services (once, 1 s after start-up).
    static void Initialize();
    /// True once Initialize ran.
    static bool isInitialized();

    /// An event-analytics event with parameters; logs "$$$" + name.
    static void LogFirebase(const std::string& eventName, const std::vector<AnalyticsParameter>& parameters = {});
    /// A parameterless event to every service.
    static void LogExtraEvent(const std::string& name);
    /// Progression start "prefix + state name"; nothing for an empty prefix.
    static void LogStartEvent(const std::string& prefix, State state);
    /// Progression complete "prefix + state name"; nothing for an empty prefix.
    static void LogCompleteEvent(const std::string& prefix, State state);
    /// Game-analytics progression start, complete and design events; nothing for an empty name.
    static void LogGAStart(const std::string& name);
    static void LogGAComplete(const std::string& name);
    static void LogGAEvent(const std::string& name);
    /// A remotely configured value that was applied.
    static void LogRemoteConfig(const std::string& name, const std::vector<AnalyticsParameter>& values);

    /// Member name of a state ("Start", "Complete", "Show", "Close").
    static const char* NameOf(State state);
    /// Member name of a mobile analytics event type ("Extras", "GameData").
    static const char* NameOf(AnalyticsType type);

    /// Raised for every facade call, in call order.
    static engine::Event<const AnalyticsRecord&>& sent();
    /// Raises one record on sent(); the senders use it too.
    static void Report(AnalyticsRecord record);
};
