#pragma once
#include <string>

/// Per-level counters for the publisher's analytics: starts, exits through Home and skips of each
/// level, and the time of its first start, kept in the key-value store until the level is
/// finished ("Metica_Attempt_L{n}", "Metica_Quit_L{n}", "Metica_Skip_L{n}",
/// "Metica_StartTime_L{n}"). All calls use the current level the game host gives; with no host
/// installed they log one error and report nothing.
class MeticaAnalytics {
public:
    static std::string AttemptKey(int level);
    static std::string QuitKey(int level);
    static std::string SkipKey(int level);
    static std::string StartTimeKey(int level);

    /// The level object's resource name after its last "/", without a leading "L<digits>" tag
    /// (any case): ".../L12_Teapot" -> "_Teapot". Empty without a record or path.
    static std::string GetLevelArtName(int level);

    /// One more attempt (the first stores the start time, real seconds since launch); sends the
    /// level-started event.
    static void LogLevelStarted();
    /// The player left the current level through Home.
    static void RegisterLevelQuit();
    /// The player tapped Skip on the current level.
    static void RegisterLevelSkip();
    /// Sends the level-finished event with retries, quits, skips and whole seconds of play since
    /// the first start, then deletes the level's counters.
    static void LogLevelFinished(const std::string& levelStatus, const std::string& reason);
};
