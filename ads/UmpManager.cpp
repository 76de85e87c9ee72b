/*
 * Walks through a consent flow one answer at a time: Begin, OnUpdated, OnFormLoaded, then
 * StartAds. Each step requests the next with a callback that goes through ThreadDispatcher, so the
 * steps run on the main thread and share client_ without a lock. A step that returns early ends
 * the flow, since nothing here starts it again.
 */
#include "ads/UmpManager.h"

#include <sstream>

#include "ads/AdsHost.h"
#include "ads/AdsManager.h"
#include "ads/ThreadDispatcher.h"
#include "engine/core/Invocations.h"
#include "engine/core/Log.h"
#include "engine/data/Schema.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/Settings.h"

void UmpManager::Start() {
    client_ = sdk::consent::CreateConsentClient();
    // The client is created before the delayed call, because Begin uses it without a null check.
    engine::Invocations::Invoke(this, "Begin", 1.0f, [this] { Begin(); });
}

// Binds a member function as the next step. The step is skipped if this object is destroyed before
// the queued action runs.
sdk::consent::Done UmpManager::OnMain(void (UmpManager::*then)(std::optional<std::string>)) {
    engine::Ref<UmpManager> self(this);
    return [self, then](std::optional<std::string> error) {
        ThreadDispatcher::Enqueue([self, then, error] {
            if (UmpManager* m = self.get()) (m->*then)(error);
        });
    };
}

void UmpManager::Begin() {
    // A missing key reads as 0, so the first run resets the stored consent and writes 1; later
    // runs skip this. The reset has to come before the update request, which would otherwise start
    // from the old consent.
    if (engine::Prefs::GetInt(kResetKey, 0) == 0) {
        client_->Reset();
        engine::Prefs::SetInt(kResetKey, 1);
    }
    sdk::consent::RequestParameters parameters;
    parameters.tagForUnderAgeOfConsent = false;
    parameters.debugGeography = sdk::consent::DebugGeography::EEA;
    std::istringstream ids(engine::Settings::GetString("umpTestDeviceIds"));
    for (std::string id; std::getline(ids, id, ',');)
        if (!id.empty()) parameters.testDeviceHashedIds.push_back(id);
    client_->RequestConsentInfoUpdate(parameters, OnMain(&UmpManager::OnUpdated));
}

void UmpManager::OnUpdated(std::optional<std::string> error) {
    if (error) {
        engine::Log::Error("Consent information update failed: " + *error);
        return;
    }
    // With no form available the flow ends here, without reaching StartAds.
    if (client_->IsConsentFormAvailable()) client_->LoadConsentForm(OnMain(&UmpManager::OnFormLoaded));
}

void UmpManager::OnFormLoaded(std::optional<std::string> error) {
    if (error) {
        engine::Log::Error("Consent form failed to load: " + *error);
        return;
    }
    const AdsHost* host = AdsHost::installed();
    // The privacy notice is checked once, at the moment the form has loaded. If it is not accepted
    // by then, this flow neither shows the form nor starts the ads.
    if (!host || !host->PrivacyAccepted()) return;
    // Any status other than Required, Unknown included, starts the ads without showing the form.
    if (client_->consentStatus() != sdk::consent::ConsentStatus::Required) {
        StartAds();
        return;
    }
    engine::Ref<UmpManager> self(this);
    // Success leads to StartAds, which takes no error argument, so this callback does its own
    // queueing instead of using OnMain. A form that fails to show is logged and does not start the
    // ads.
    client_->ShowConsentForm([self](std::optional<std::string> showError) {
        ThreadDispatcher::Enqueue([self, showError] {
            UmpManager* m = self.get();
            if (!m) return;
            if (showError) engine::Log::Error("Consent form failed to show: " + *showError);
            else m->StartAds();
        });
    });
}

void UmpManager::StartAds() {
    if (AdsManager* ads = AdsManager::instance) ads->Initialize();
}

void UmpManager::Describe(engine::Schema<UmpManager>& s) { s.Base<engine::Behaviour>(); }
