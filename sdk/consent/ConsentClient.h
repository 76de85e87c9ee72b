#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace sdk::consent {

/// What the consent service knows of the player's consent.
enum class ConsentStatus { Unknown = 0, NotRequired = 1, Required = 2, Obtained = 3 };
/// The member's name ("Obtained").
const char* ToString(ConsentStatus status);

/// Debug settings: pretend the device is in a region (tests and test devices).
enum class DebugGeography { Disabled = 0, EEA = 1, NotEEA = 2 };

struct RequestParameters {
    bool tagForUnderAgeOfConsent = false;
    DebugGeography debugGeography = DebugGeography::Disabled;
    /// Hashed ids of devices that get the debug settings.
    std::vector<std::string> testDeviceHashedIds;
};

/// Answer of an asynchronous call: no value on success, else the error's message. Runs on the
/// consent service's worker thread: it must only hand its work to the main thread.
using Done = std::function<void(std::optional<std::string> error)>;

/// The consent service. Calls on the main thread; answers on its worker thread.
class ConsentClient {
public:
    virtual ~ConsentClient() = default;
    /// Refreshes what the service knows of the player's region and stored consent.
    virtual void RequestConsentInfoUpdate(const RequestParameters& parameters, Done done) = 0;
    /// True when ads may be requested (consent obtained or not required).
    virtual bool CanRequestAds() const = 0;
    virtual ConsentStatus consentStatus() const = 0;
    virtual bool IsConsentFormAvailable() const = 0;
    /// Loads the consent form (after an update); ShowConsentForm shows the loaded one.
    virtual void LoadConsentForm(Done done) = 0;
    virtual void ShowConsentForm(Done done) = 0;
    /// Loads and shows the form only when consent is required; else answers at once.
    virtual void LoadAndShowConsentFormIfRequired(Done done) = 0;
    /// The form through which a player changes an earlier answer.
    virtual void ShowPrivacyOptionsForm(Done done) = 0;
    /// Forgets the stored consent on this device.
    virtual void Reset() = 0;
};

/// A client of the current engine's consent service (the simulation, see ConsentSimulation.h).
std::shared_ptr<ConsentClient> CreateConsentClient();

}  // namespace sdk::consent
