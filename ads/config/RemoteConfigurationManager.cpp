#include "ads/config/RemoteConfigurationManager.h"

#include <algorithm>

#include "ads/AdsHost.h"
#include "engine/core/Log.h"

std::vector<int>& RemoteConfigurationManager::rateUsLevels() {
    static std::vector<int> levels;
    return levels;
}

bool RemoteConfigurationManager::TryShowRateUsPanel(int level) {
    const auto& levels = rateUsLevels();
    if (std::find(levels.begin(), levels.end(), level) == levels.end()) return false;
    AdsHost* host = AdsHost::installed();
    if (!host) {
        engine::Log::Error("Rate-us popup not offered at level " + std::to_string(level) + ": no game host installed.");
        return false;
    }
    if (!host->MayOfferRateUs(level)) return false;
    host->OfferRateUs(level);
    return true;
}
