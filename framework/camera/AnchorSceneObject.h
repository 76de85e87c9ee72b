#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

namespace engine { template <typename T> class Schema; }

/// Pins its object to one of the nine points of `CameraViewportHandler::Instance` (plus an
/// offset) once a handler exists; optionally removes itself shortly after.
class AnchorSceneObject : public engine::Behaviour {
public:
    /// Which point of the view the object is pinned to.
    enum class AnchorType {
        BottomLeft = 0,
        BottomCenter = 1,
        BottomRight = 2,
        MiddleLeft = 3,
        MiddleCenter = 4,
        MiddleRight = 5,
        TopLeft = 6,
        TopCenter = 7,
        TopRight = 8,
    };

    /// Scene setting; nothing reads it.
    bool executeInUpdate = false;
    /// Remove this component `valueTupe` seconds after it starts.
    bool disableAfterUpdate = false;
    AnchorType anchorType = AnchorType::BottomLeft;
    /// Added to the anchor point (world units).
    engine::Vector3 anchorOffset{0.0f, 0.0f, 0.0f};
    /// Delay before the component removes itself when `disableAfterUpdate` is set (unscaled
    /// seconds).
    float valueTupe = 0.1f;
    /// The routine waiting for a handler; empty once the object is anchored.
    engine::Coroutine updateAnchorRoutine;

    /// Moves the object to the point of the current handler that `anchorType` selects (nothing
    /// without a handler or for an unknown type).
    void UpdateAnchor();
    /// Sets the object's world position to `anchor` + `anchorOffset` (only when it differs).
    void SetAnchor(engine::Vector3 anchor);

    static void Describe(engine::Schema<AnchorSceneObject>& s);

protected:
    void Start() override;

private:
    /// Waits to the end of each frame until a handler exists, then anchors once.
    engine::Routine UpdateAnchorAsync();
    /// Removes the component after `valueTupe` unscaled seconds when `disableAfterUpdate` is set.
    engine::Routine RemoveAfterDelay();
};
