#pragma once
#include <string>

/// Per-level counters for the publisher's analytics: attempts, quits and skips of the current
/// level, sent with the level-finished event.
class MeticaAnalytics {
public:
    /// One more attempt at the current level; sends the level-started event.
    static void LogLevelStarted();
    /// The player left the current level.
    static void RegisterLevelQuit();
    /// The player skipped the current level.
    static void RegisterLevelSkip();
    /// Sends the level-finished event with its counters, then forgets them.
    static void LogLevelFinished(const std::string& levelStatus, const std::string& reason);
};
