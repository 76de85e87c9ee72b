/*
 * Builds each report's name once in flat form for two services and once as a two-part path for the
 * third.
 */
#include "framework/rewarded/RewardedAnalytics.h"

#include <fmt/format.h>

#include "analytics/Analytics.h"
#include "analytics/AppmetricaAnalytics.h"

namespace Velmora::Trickset {

// Level 12 with "_Click" gives the flat name "L12_Rew_Click" and the path "L_12_Rew" then
// "_Click". The suffix brings its own underscore; none is added here.
void RewardedAnalytics::CardEvent(int level, const std::string& suffix) {
    const std::string name = fmt::format("L{0}_Rew{1}", level, suffix);
    Analytics::LogFirebase(name);
    AppmetricaAnalytics::ReportCustomEvent(AnalyticsType::GameData, {fmt::format("L_{0}_Rew", level), suffix});
    Analytics::LogGAEvent(name);
}

void RewardedAnalytics::LevelStarted(int level, const std::string& name) {
    const std::string event = fmt::format("L{0}_Rew_{1}_Start", level, name);
    Analytics::LogFirebase(event);
    AppmetricaAnalytics::ReportCustomEvent(AnalyticsType::GameData,
                                           {fmt::format("L_{0}_Rew_{1}", level, name), "_Start"});
    Analytics::LogGAStart(event);
}

void RewardedAnalytics::LevelCompleted(int level, const std::string& name) {
    const std::string event = fmt::format("L{0}_Rew_{1}_Completed", level, name);
    Analytics::LogFirebase(event);
    // The spellings differ by service: the flat name ends in "_Completed", the path's last part is
    // "Complete".
    AppmetricaAnalytics::ReportCustomEvent(AnalyticsType::GameData,
                                           {fmt::format("L_{0}_Rew_{1}", level, name), "Complete"});
    Analytics::LogGAComplete(event);
}

}  // namespace Velmora::Trickset
