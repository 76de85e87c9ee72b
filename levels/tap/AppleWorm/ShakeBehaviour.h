#pragma once
#include "engine/core/LayerMask.h"
#include "levels/common/RestingShakeBehaviour.h"

namespace Velmora::Trickset::AppleWorm {

/// The apple level's shake: a tap that hits a collider of `layerMask` buzzes the phone and shakes
/// `shakeObjectTransform` (the gameplay camera when none is named) for 2 s. What shook goes back
/// to its rest position when the level ends.
class ShakeBehaviour : public Common::RestingShakeBehaviour {
public:
    engine::LayerMask layerMask;

    static void Describe(engine::Schema<ShakeBehaviour>& s);

protected:
    // After the frame's picks, so a tap is judged against the picture that was drawn (the gameplay
    // camera also pins itself to rest in its own Update).
    void LateUpdate() override;
};

}  // namespace Velmora::Trickset::AppleWorm
