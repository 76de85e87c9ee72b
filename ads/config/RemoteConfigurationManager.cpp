#include "ads/config/RemoteConfigurationManager.h"

#include <algorithm>

#include "framework/service/ServiceManager.h"
#include "framework/state/SettingsState.h"

std::vector<int>& RemoteConfigurationManager::rateUsLevels() {
    static std::vector<int> levels;
    return levels;
}

bool RemoteConfigurationManager::TryShowRateUsPanel(int level) {
    using Velmora::Core::SettingsState;
    const auto& levels = rateUsLevels();
    if (std::find(levels.begin(), levels.end(), level) == levels.end()) return false;
    if (SettingsState::IsRated() || SettingsState::IsRateDisplayed(level)) return false;
    SettingsState::SetRateDisplayed(level);
    Velmora::Core::ServiceManager::instance()->ShowRateUsPanel(true);
    return true;
}
