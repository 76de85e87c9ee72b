/*
 * Asks the consent service whether ads may be requested and shows its forms, reporting each result
 * through a completion. The main path is a chain: an information update first, then the consent
 * form, unless the update failed or ads are already allowed. The wrapped answers go through
 * OnMain, which queues them on ThreadDispatcher, so completions run from a queue drain rather than
 * inside the service's callback. The shared state is client_, created in Awake or by the first
 * gathering, whichever comes first.
 */
#include "ads/GoogleMobileAdsConsentController.h"

#include <sstream>

#include "ads/ThreadDispatcher.h"
#include "engine/core/Log.h"
#include "engine/data/Schema.h"
#include "engine/platform/Settings.h"

namespace {

// Splits the setting at commas and drops empty pieces: "a,,b" gives "a" and "b". Spaces are not
// trimmed, so "a, b" gives "a" and " b".
std::vector<std::string> TestDevices(const char* setting) {
    std::vector<std::string> ids;
    std::istringstream in(engine::Settings::GetString(setting));
    for (std::string id; std::getline(in, id, ',');)
        if (!id.empty()) ids.push_back(id);
    return ids;
}

}  // namespace

void GoogleMobileAdsConsentController::Awake() { client_ = sdk::consent::CreateConsentClient(); }

// The reference is tested when the queued action runs, not when the answer arrives. If the
// controller is gone by then, the answer is dropped and `then` is not called. This lets
// GatherConsent's lambda capture a plain `this`.
sdk::consent::Done GoogleMobileAdsConsentController::OnMain(Completion then) {
    engine::Ref<GoogleMobileAdsConsentController> self(this);
    return [self, then = std::move(then)](std::optional<std::string> error) {
        ThreadDispatcher::Enqueue([self, then, error] {
            if (self && then) then(error);
        });
    };
}

void GoogleMobileAdsConsentController::GatherConsent(Completion onComplete) {
    engine::Log::Info("Gathering consent.");
    if (!client_) client_ = sdk::consent::CreateConsentClient();
    sdk::consent::RequestParameters parameters;
    parameters.tagForUnderAgeOfConsent = false;
    parameters.debugGeography = sdk::consent::DebugGeography::Disabled;
    parameters.testDeviceHashedIds = TestDevices("consentTestDeviceIds");
    // Each answer ends in one onComplete call: with the update error, with none when ads are
    // already allowed, or with the form's result.
    client_->RequestConsentInfoUpdate(parameters, OnMain([this, onComplete](std::optional<std::string> error) {
        if (error) {
            if (onComplete) onComplete(error);
            return;
        }
        if (client_->CanRequestAds()) {
            if (onComplete) onComplete(std::nullopt);
            return;
        }
        client_->LoadAndShowConsentFormIfRequired(OnMain([onComplete](std::optional<std::string> formError) {
            if (onComplete) onComplete(formError);
        }));
    }));
}

bool GoogleMobileAdsConsentController::CanRequestAds() const { return client_ && client_->CanRequestAds(); }

std::string GoogleMobileAdsConsentController::consentStatusName() const {
    return sdk::consent::ToString(client_ ? client_->consentStatus() : sdk::consent::ConsentStatus::Unknown);
}

void GoogleMobileAdsConsentController::ShowPrivacyOptionsForm(Completion onComplete) {
    engine::Log::Info("Showing privacy options form.");
    // Without a client nothing is shown and onComplete does not run; unlike GatherConsent, this
    // creates no client.
    if (client_) client_->ShowPrivacyOptionsForm(OnMain(std::move(onComplete)));
}

void GoogleMobileAdsConsentController::ResetConsentInformation() {
    if (client_) client_->Reset();
}

void GoogleMobileAdsConsentController::Describe(engine::Schema<GoogleMobileAdsConsentController>& s) {
    s.Base<engine::Behaviour>();
    s.Method("ResetConsentInformation", &GoogleMobileAdsConsentController::ResetConsentInformation);
}
