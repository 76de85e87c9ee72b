#include "ads/config/GameConfigurationManager.h"

#include "ads/AdsManager.h"
#include "engine/data/Schema.h"

bool GameConfigurationManager::TryShowInterstitial(int /*level*/, std::function<void()> onClosed) {
    AdsManager* ads = AdsManager::instance;
    if (!ads) return false;
    // The delay and session rules come with the remote configuration work.
    return ads->ShowInterstitial(std::move(onClosed));
}

void GameConfigurationManager::Describe(engine::Schema<GameConfigurationManager>& s) { s.Base<engine::Behaviour>(); }
