#include "ads/GoogleAdMobController.h"

#include "ads/AdsHost.h"
#include "ads/AdsManager.h"
#include "engine/core/Log.h"
#include "engine/data/Schema.h"

void GoogleAdMobController::InitializeGoogleMobileAdsConsent() {
    const AdsHost* host = AdsHost::installed();
    if (!host) {
        engine::Log::Error("Google Mobile Ads consent skipped: no game host installed.");
        return;
    }
    if (!host->PrivacyAccepted()) {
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
