#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine { template <typename T> class Schema; }

namespace Velmora::Trickset::PomegranateSeedRemover {

class PomegranateSeedManager;

/// One husk piece, turned by the drag handler; past its angle it flips over and drops away.
class Husk : public engine::Behaviour {
public:
    engine::Ref<PomegranateSeedManager> manager;
    bool IsFalling = false;

    /// Flips to z = direction x 90 degrees in 0.3 s, drops 20 units in 0.4 s, frees the seeds.
    void FallOff(int direction);

    static void Describe(engine::Schema<Husk>& s);
};

}  // namespace Velmora::Trickset::PomegranateSeedRemover
