#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine { template <typename T> class Schema; }

namespace Velmora::Trickset::PomegranateSeedRemover {

class Husk;

/// Turns the pressed husk with the finger's sideways movement (right turns it clockwise); at 50
/// degrees either way it falls off.
class HuskDragHandler : public engine::Behaviour {
public:
    engine::Ref<Husk> _currentHusk;
    bool _isDragging = false;
    /// The husk's angle, degrees in -180..180.
    float _currentZRotation = 0.0f;
    /// Degrees per screen pixel of sideways pointer movement.
    float _rotationSpeed = 0.1f;
    /// Angle in degrees at which the husk falls.
    float _fallThreshold = 50.0f;
    /// Largest angle in degrees either way.
    float _fallRotateAmount = 90.0f;
    /// Pointer screen position on the previous frame (pixels).
    engine::Vector3 _lastMousePos{0.0f, 0.0f, 0.0f};
    /// Layers of the husks.
    engine::LayerMask layerMask;

    static void Describe(engine::Schema<HuskDragHandler>& s);

protected:
    void Update() override;

private:
    void Pick(engine::Vector2 screen);
    void Turn(engine::Vector2 screen);
};

}  // namespace Velmora::Trickset::PomegranateSeedRemover
