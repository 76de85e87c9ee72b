#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/data/NamedEnum.h"

namespace engine {
class Camera;
class GameObject;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::TeethClean {

/// Clip names of the level.
TRICKSET_ENUM(SFX, None = 0, leafdone = 1)

/// A tool dragged to a leaf stuck in the teeth; the contact (TeethCollision) plays the finish. A
/// release before it sends the tool back in 0.25 s.
class TeethCleanManager : public engine::Behaviour {
public:
    /// The picked object's local position at pick time.
    engine::Vector3 originalPosition{0.0f, 0.0f, 0.0f};
    /// The layers a press picks on.
    engine::LayerMask componentsLayer;
    bool isDragging = false;
    engine::Ref<engine::GameObject> selectedGameObject;

    /// GameManager's main camera (no fallback).
    engine::Camera* stepCamera() const;

    static void Describe(engine::Schema<TeethCleanManager>& s);

protected:
    void Update() override;

private:
    void MoveObject();
    engine::Vector3 MousePos() const;
};

}  // namespace Velmora::Trickset::TeethClean
