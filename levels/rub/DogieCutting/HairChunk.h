#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine { template <typename T> class Schema; }

namespace Velmora::Trickset::DogieCutting {

/// A tuft of the dog's hair: cut once, it pops, falls away from the cut with a spin, shrinks and
/// is hidden.
class HairChunk : public engine::Behaviour {
public:
    /// Seconds of the fall.
    float fallDuration = 0.55f;
    /// World units the tuft drops.
    float fallDistance = 2.4f;
    /// World units it drifts away from the cut.
    float sideFallDistance = 0.55f;
    /// Degrees it turns while falling.
    float spinAmount = 95.0f;

    bool IsRemoved() const { return isRemoved_; }
    /// Cuts the tuft at the world point `cut`; nothing the second time.
    void Remove(engine::Vector3 cut);

    static void Describe(engine::Schema<HairChunk>& s);

private:
    bool isRemoved_ = false;
};

}  // namespace Velmora::Trickset::DogieCutting
