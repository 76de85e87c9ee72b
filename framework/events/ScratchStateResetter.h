#pragma once
#include "engine/core/Behaviour.h"

namespace engine { template <typename T> class Schema; }

namespace Velmora::Trickset {

/// Sits in the gameplay scene and, when created (before the level is loaded), clears the gates
/// that an earlier level may have left set: the input gate, the time scale and the rub levels'
/// scratch flags (their published positions stay).
class ScratchStateResetter : public engine::Behaviour {
public:
    /// Warn once for each gate found set before resetting it.
    bool logStuckFlags = true;

    static void Describe(engine::Schema<ScratchStateResetter>& s);

protected:
    void Awake() override;
};

}  // namespace Velmora::Trickset
