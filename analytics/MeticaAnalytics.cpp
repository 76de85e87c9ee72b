/*
 * Counts starts, quits and skips per level in the key-value store and reports them when the level
 * is finished. LogLevelStarted opens a series and stamps its start time, the quit and skip calls
 * add to it, and LogLevelFinished turns it into one record and deletes the keys. Because the
 * counts are stored, a series can span several launches.
 */
#include "analytics/MeticaAnalytics.h"

#include <cctype>
#include <cmath>

#include <fmt/format.h>

#include "analytics/Analytics.h"
#include "analytics/AnalyticsHost.h"
#include "analytics/HGMeticaAnalytics.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/KeyValueStore.h"

using Harbourgate::MeticaAnalytics::BrellomixAnalytics;

namespace {

// The host, or null with one error naming what is not reported.
AnalyticsHost* Host(const char* what) {
    AnalyticsHost* host = AnalyticsHost::installed();
    if (!host) engine::Log::Error(fmt::format("Metica: {} not reported: no game host installed.", what));
    return host;
}

// Real time since the app started, in seconds; it restarts with every launch.
float RealTime() { return engine::Time::unscaledTime(); }

}  // namespace

// The key text ties stored counters to later launches: after a change of format, counts under the
// old keys are no longer read or deleted.
std::string MeticaAnalytics::AttemptKey(int level) { return fmt::format("Metica_Attempt_L{0}", level); }
std::string MeticaAnalytics::QuitKey(int level) { return fmt::format("Metica_Quit_L{0}", level); }
std::string MeticaAnalytics::SkipKey(int level) { return fmt::format("Metica_Skip_L{0}", level); }
std::string MeticaAnalytics::StartTimeKey(int level) { return fmt::format("Metica_StartTime_L{0}", level); }

std::string MeticaAnalytics::GetLevelArtName(int level) {
    AnalyticsHost* host = Host("level art name");
    const std::string path = host ? host->LevelArtPath(level) : std::string();
    if (path.empty()) return {};
    const size_t slash = path.rfind('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    // A leading "L" and digits (any case) is the level-number tag.
    if (name.size() >= 2 && (name[0] == 'L' || name[0] == 'l') && std::isdigit(static_cast<unsigned char>(name[1]))) {
        // The character at 1 is known to be a digit here: for "L12_Teapot" the scan ends at 3 and
        // leaves "_Teapot", while "L12" leaves an empty name. "Lamp" fails the test above and
        // stays whole.
        size_t end = 1;
        while (end < name.size() && std::isdigit(static_cast<unsigned char>(name[end]))) ++end;
        name.erase(0, end);
    }
    return name;
}

void MeticaAnalytics::LogLevelStarted() {
    AnalyticsHost* host = Host("level start");
    if (!host) return;
    const int level = host->CurrentLevel();
    Analytics::Report({"LevelStarted", std::to_string(level), {}});
    const int attempts = engine::Prefs::GetInt(AttemptKey(level), 0);
    engine::Prefs::SetInt(AttemptKey(level), attempts + 1);
    // Only the first start of a series stamps the time; restarts keep it, so the play time runs
    // from the first attempt.
    if (attempts == 0) engine::Prefs::SetFloat(StartTimeKey(level), RealTime());
    Harbourgate::MeticaAnalytics::BrellomixLevelStarted record;
    record.Level = level;
    record.LevelName = GetLevelArtName(level);
    record.SequenceId = host->SequenceId();
    BrellomixAnalytics::LevelStarted(record);
}

void MeticaAnalytics::RegisterLevelQuit() {
    AnalyticsHost* host = Host("level quit");
    if (!host) return;
    const int level = host->CurrentLevel();
    Analytics::Report({"LevelQuit", std::to_string(level), {}});
    // Only the count is kept here; it goes out with this level's next level-finished record.
    engine::Prefs::SetInt(QuitKey(level), engine::Prefs::GetInt(QuitKey(level), 0) + 1);
}

void MeticaAnalytics::RegisterLevelSkip() {
    AnalyticsHost* host = Host("level skip");
    if (!host) return;
    const int level = host->CurrentLevel();
    Analytics::Report({"LevelSkip", std::to_string(level), {}});
    engine::Prefs::SetInt(SkipKey(level), engine::Prefs::GetInt(SkipKey(level), 0) + 1);
}

void MeticaAnalytics::LogLevelFinished(const std::string& levelStatus, const std::string& reason) {
    AnalyticsHost* host = Host("level finish");
    if (!host) return;
    const int level = host->CurrentLevel();
    // The default of 1 covers a finish with no recorded start and gives 0 retries below; three
    // starts give 3 - 1 = 2.
    const int attempts = engine::Prefs::GetInt(AttemptKey(level), 1);
    const int quits = engine::Prefs::GetInt(QuitKey(level), 0);
    const int skips = engine::Prefs::GetInt(SkipKey(level), 0);
    const float now = RealTime();
    const float start = engine::Prefs::GetFloat(StartTimeKey(level), now);
    // A series begun in an earlier launch subtracts readings of two different clocks; the
    // result is floored at 0 and otherwise reported as it comes.
    const float elapsed = now - start;
    // A start at 100 and a finish at 162.5 give 62.5, reported as 62 under the default rounding
    // mode.
    const int playTime = elapsed < 0 ? 0 : static_cast<int>(std::nearbyint(elapsed));  // halves to even
    Harbourgate::MeticaAnalytics::BrellomixLevelFinished record;
    record.Level = level;
    record.LevelName = GetLevelArtName(level);
    record.SequenceId = host->SequenceId();
    record.LevelStatus = levelStatus;
    record.Reason = reason;
    record.RetryCount = attempts - 1 < 0 ? 0 : attempts - 1;
    record.Quitcount = quits;
    record.PlayTime = playTime;
    record.Skipcount = skips;
    Analytics::Report({"LevelFinished", std::to_string(level), {{"levelStatus", levelStatus}, {"reason", reason}}});
    BrellomixAnalytics::LevelFinished(record);
    // Deleted only after the values are read and sent, so the next start of this level finds 0
    // attempts and stamps a new time. An exception from the service is caught in CallService, so
    // the series ends in that case too.
    engine::Prefs::DeleteKey(AttemptKey(level));
    engine::Prefs::DeleteKey(QuitKey(level));
    engine::Prefs::DeleteKey(SkipKey(level));
    engine::Prefs::DeleteKey(StartTimeKey(level));
}
