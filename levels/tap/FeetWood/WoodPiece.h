#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/input/ColliderPointer.h"

namespace engine {
class Transform;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::FeetWood {

class WoodParent;

/// The splinter itself: a press on its collider stretches its tip, wobbles it and drops the
/// splinter away.
class WoodPiece : public engine::Behaviour, public engine::IPointerCallbacks {
public:
    engine::Ref<WoodParent> woodParent;
    /// Index 1 is the movable tip.
    std::vector<engine::Ref<engine::Transform>> woodBones;
    /// World units the tip is pulled up.
    float _stretchThreshold = 0.05f;
    /// Seconds of the fall.
    float _fallDuration = 0.8f;
    /// World units.
    float fallDistance = 15.0f;
    bool isRemoving = false;
    /// The tip's local position at start.
    engine::Vector3 childBoneOriginalPosition{0.0f};

    void OnMouseDown() override;

    static void Describe(engine::Schema<WoodPiece>& s);

protected:
    void Start() override;

private:
    void FallDown();
    engine::Transform* Tip() const;
};

}  // namespace Velmora::Trickset::FeetWood
