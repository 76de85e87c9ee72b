/*
 * Makes the ad components known to the engine's schema under fixed names, in one function that
 * touches no ad state and starts no network.
 */
#include "ads/AdsTypes.h"

#include "ads/AdsManager.h"
#include "ads/AppOpenAdController.h"
#include "ads/ApplovinMaxController.h"
#include "ads/CrossButtonController.h"
#include "ads/GoogleAdMobController.h"
#include "ads/GoogleMobileAdsConsentController.h"
#include "ads/ThreadDispatcher.h"
#include "ads/UmpManager.h"
#include "ads/config/FirebaseRemoteConfig.h"
#include "ads/config/GameConfigurationManager.h"
#include "ads/config/RemoteConfigurationManager.h"
#include "engine/data/Schema.h"

void RegisterAdsTypes() {
    // The string is written out apart from the type, so renaming a class leaves its registered
    // name as it was. Scene data goes by that name; changing a string here therefore means
    // changing the data that uses it too.
    engine::RegisterComponent<AdsManager>("AdsManager");
    engine::RegisterComponent<GoogleAdMobController>("GoogleAdMobController");
    engine::RegisterComponent<ApplovinMaxController>("ApplovinMaxController");
    engine::RegisterComponent<AppOpenAdController>("AppOpenAdController");
    engine::RegisterComponent<GoogleMobileAdsConsentController>("GoogleMobileAdsConsentController");
    engine::RegisterComponent<UmpManager>("UmpManager");
    engine::RegisterComponent<GameConfigurationManager>("GameConfigurationManager");
    engine::RegisterComponent<RemoteConfigurationManager>("RemoteConfigurationManager");
    engine::RegisterComponent<FirebaseRemoteConfig>("FirebaseRemoteConfig");
    engine::RegisterComponent<CrossButtonController>("CrossButtonController");
    engine::RegisterComponent<ThreadDispatcher>("ThreadDispatcher");
}
