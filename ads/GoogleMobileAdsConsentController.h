#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "sdk/consent/ConsentClient.h"

namespace engine { template <typename T> class Schema; }

/// Talks to the consent service for the fallback network's consent start. The service answers
/// on its own thread; every answer is handed to the main thread before anything reads it.
class GoogleMobileAdsConsentController : public engine::Behaviour {
public:
    /// Error text, or none on success; runs on the main thread.
    using Completion = std::function<void(std::optional<std::string>)>;

    /// Updates the consent information (not under age, debug geography off, the test devices of
    /// the "consentTestDeviceIds" setting) and shows the consent form when it is required.
    void GatherConsent(Completion onComplete);
    /// The consent service allows ad requests.
    bool CanRequestAds() const;
    /// Name of the current consent status ("Obtained", ...).
    std::string consentStatusName() const;
    /// Shows the privacy options form (for a privacy-settings control).
    void ShowPrivacyOptionsForm(Completion onComplete);
    /// Forgets the stored consent.
    void ResetConsentInformation();

    static void Describe(engine::Schema<GoogleMobileAdsConsentController>& s);

protected:
    void Awake() override;

private:
    /// An answer from the service's thread, delivered on the main thread while this lives.
    sdk::consent::Done OnMain(Completion then);
    std::shared_ptr<sdk::consent::ConsentClient> client_;
};
