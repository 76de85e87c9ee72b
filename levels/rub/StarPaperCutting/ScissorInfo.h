#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Transform;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::StarPaperCutting {

/// On the draggable scissors: the blade that opens near the drop spot, and the spot itself.
class ScissorInfo : public engine::Behaviour {
public:
    /// The moving blade.
    engine::Ref<engine::Transform> scessor2;
    /// The drop spot of these scissors.
    engine::Ref<engine::GameObject> moveableScissor;
    /// The blade's world angles (degrees) when the component starts.
    engine::Vector3 initRotation{0.0f};

    /// Tweens the blade's world angles to zero (open) or back to `initRotation` over 0.5 s.
    void RotateScissor2(bool open);
    /// These scissors have no anchoring component: nothing to turn on or off.
    void EnableDisableAnchorObject(bool /*status*/) {}

    static void Describe(engine::Schema<ScissorInfo>& s);

protected:
    void Start() override;
};

}  // namespace Velmora::Trickset::StarPaperCutting
