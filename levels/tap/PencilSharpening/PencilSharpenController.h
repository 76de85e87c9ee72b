#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/data/NamedEnum.h"

namespace engine {
class Camera;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::PencilSharpening {

/// Clip names under "Sounds/Gameplay/".
TRICKSET_ENUM(SFX, None = 0, penSharp = 1)

/// Held on the pencil or the sharpener, the pencil slides into the sharpener while the sharpener
/// and its mask sink; let go, everything waits; all the way in, the short sharpened pencil comes
/// out and the level completes 1.7 s later.
class PencilSharpenController : public engine::Behaviour {
public:
    /// What the current press hit; none while no press is held.
    engine::Ref<engine::GameObject> pressedObject;
    bool isSharpenMoving = false;
    /// The pencil's local x after the latest step.
    float ZPos = 0.0f;
    /// The pencil's world position at the latest haptic tick.
    engine::Vector3 previousPencilPosition{0.0f};
    /// Pencil travel between two haptic ticks (world units).
    float movementThreshold = 0.1f;
    /// The layers a press must hit.
    engine::LayerMask componentsLayer;
    /// The press camera; the game's main camera when empty at the start.
    engine::Ref<engine::Camera> stepCamera;
    engine::Ref<engine::GameObject> pencilSharpen;
    engine::Ref<engine::GameObject> pencil;
    engine::Ref<engine::GameObject> pencilMask;
    engine::Ref<engine::GameObject> shortPencil;
    /// Sliding speeds (local units per second).
    float pencilSpeed = 1.0f;
    float pencilMaskSpeed = 1.0f;
    float sharpenSpeed = 1.0f;

    void MoveObject();
    void MovePencil();

    static void Describe(engine::Schema<PencilSharpenController>& s);

protected:
    void Start() override;
    void Update() override;

private:
    engine::Routine PencilCompleted();
    bool finishing_ = false;
};

}  // namespace Velmora::Trickset::PencilSharpening
