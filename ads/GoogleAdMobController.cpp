#include "ads/GoogleAdMobController.h"

#include "ads/AdsManager.h"

#include "engine/core/Log.h"
#include "engine/data/Schema.h"
#include "framework/service/ServiceManager.h"

void GoogleAdMobController::InitializeGoogleMobileAdsConsent() {
    if (!Velmora::Core::ServiceManager::PrivacyPolicyStatus()) {
        engine::Log::Info("Google Mobile Ads consent skipped until privacy policy is accepted.");
        return;
    }
    // No consent component is part of this build: the ads start at once.
    engine::Log::Warning("Google Mobile Ads consent controller missing, keeping ads initialization alive.");
    AdsManager* ads = AdsManager::instance.get();
    if (!ads) {
        engine::Log::Info("Google Mobile Ads initialization skipped because AdsManager instance is missing.");
        return;
    }
    ads->Initialize();
}

void GoogleAdMobController::Describe(engine::Schema<GoogleAdMobController>& s) { s.Base<engine::Behaviour>(); }
