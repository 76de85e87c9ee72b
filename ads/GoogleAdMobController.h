#pragma once
#include "engine/core/Behaviour.h"

namespace engine { template <typename T> class Schema; }

/// The fallback ad network's controller: consent and initialisation of that network.
class GoogleAdMobController : public engine::Behaviour {
public:
    /// Starts the consent flow once the privacy notice is accepted; until then logs that it waits.
    void InitializeGoogleMobileAdsConsent();

    static void Describe(engine::Schema<GoogleAdMobController>& s);
};
