#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/LayerMask.h"

namespace engine { template <typename T> class Schema; }

namespace Velmora::Trickset::PomegranateSeedRemover {

/// While the finger is held, every seed under it falls.
class SeedSwipeHandler : public engine::Behaviour {
public:
    /// Layers of the seeds.
    engine::LayerMask seedLayer;

    static void Describe(engine::Schema<SeedSwipeHandler>& s);

protected:
    void Update() override;
};

}  // namespace Velmora::Trickset::PomegranateSeedRemover
