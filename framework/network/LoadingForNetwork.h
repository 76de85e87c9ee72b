#pragma once
#include "engine/core/Behaviour.h"

namespace engine { template <typename T> class Schema; }

class OfflineChecker;

namespace Velmora::Tintwhirl {

/// Button component that closes the connectivity watchdog's loading panel.
class LoadingForNetwork : public engine::Behaviour {
public:
    /// Hides the loading panel of the service object's connectivity watchdog (nothing without
    /// one).
    void CloseLoadingPanel();

    /// The watchdog of the service object, or null.
    static ::OfflineChecker* ServiceOfflineChecker();

    static void Describe(engine::Schema<LoadingForNetwork>& s);
};

}  // namespace Velmora::Tintwhirl
