#include "ads/GoogleAdMobController.h"

#include "engine/core/Log.h"
#include "engine/data/Schema.h"
#include "framework/service/ServiceManager.h"

void GoogleAdMobController::InitializeGoogleMobileAdsConsent() {
    if (!Velmora::Core::ServiceManager::PrivacyPolicyStatus()) {
        engine::Log::Info("Google Mobile Ads consent skipped until privacy policy is accepted.");
        return;
    }
    // The consent flow and the network start come with the ads work.
}

void GoogleAdMobController::Describe(engine::Schema<GoogleAdMobController>& s) { s.Base<engine::Behaviour>(); }
