#include "ads/AdsTypes.h"

#include "ads/AdsManager.h"
#include "ads/GoogleAdMobController.h"
#include "ads/ThreadDispatcher.h"
#include "ads/config/GameConfigurationManager.h"
#include "engine/data/Schema.h"

void RegisterAdsTypes() {
    engine::RegisterComponent<AdsManager>("AdsManager");
    engine::RegisterComponent<GoogleAdMobController>("GoogleAdMobController");
    engine::RegisterComponent<GameConfigurationManager>("GameConfigurationManager");
    engine::RegisterComponent<ThreadDispatcher>("ThreadDispatcher");
}
