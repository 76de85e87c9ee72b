#include "analytics/MeticaAnalytics.h"

#include "analytics/Analytics.h"
#include "framework/state/PlayerPrefsManager.h"

namespace {

std::string CurrentLevel() { return std::to_string(Velmora::Trickset::PlayerPrefsManager::levelPrefs()); }

}  // namespace

void MeticaAnalytics::LogLevelStarted() { Analytics::Report({"LevelStarted", CurrentLevel(), {}}); }

void MeticaAnalytics::RegisterLevelQuit() { Analytics::Report({"LevelQuit", CurrentLevel(), {}}); }

void MeticaAnalytics::RegisterLevelSkip() { Analytics::Report({"LevelSkip", CurrentLevel(), {}}); }

void MeticaAnalytics::LogLevelFinished(const std::string& levelStatus, const std::string& reason) {
    Analytics::Report({"LevelFinished", CurrentLevel(), {{"levelStatus", levelStatus}, {"reason", reason}}});
}
