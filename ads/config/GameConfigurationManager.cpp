#include "ads/config/GameConfigurationManager.h"

#include "ads/AdsManager.h"
#include "engine/data/Schema.h"

bool GameConfigurationManager::TryShowInterstitial(int level, std::function<void()> onClosed) {
    AdsManager* ads = AdsManager::instance;
    if (!ads) return false;
    // The level-based delays come with the remote configuration work; the facade keeps its own.
    return ads->ShowInterstitial(level, std::move(onClosed));
}

void GameConfigurationManager::Describe(engine::Schema<GameConfigurationManager>& s) { s.Base<engine::Behaviour>(); }
