#pragma once
#include <functional>

#include "engine/core/Behaviour.h"

namespace engine { template <typename T> class Schema; }

/// The remotely configured ad policy held by the service object.
class GameConfigurationManager : public engine::Behaviour {
public:
    /// Asks the ad facade for an interstitial at `level` under the policy. False when none shows
    /// (also without a facade); when one shows, `onClosed` runs once when it closes or fails.
    bool TryShowInterstitial(int level, std::function<void()> onClosed);

    static void Describe(engine::Schema<GameConfigurationManager>& s);
};
