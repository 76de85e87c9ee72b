#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/input/ColliderPointer.h"

namespace engine {
class Camera;
class Transform;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::GlassMusic {

class GlassMusicManager;

/// The arm, pressed on its own collider: held, its hand slides toward the rim point nearest the
/// finger, and the distance it travels fills the manager's bar.
class ArmController : public engine::Behaviour, public engine::IPointerCallbacks {
public:
    engine::Ref<GlassMusicManager> glassMusicManager;
    /// The hand on the rim, driven in its parent's coordinates.
    engine::Ref<engine::Transform> hand;
    /// Points around the rim, in order.
    std::vector<engine::Ref<engine::Transform>> pathPoints;
    bool isDragging = false;
    /// World positions of pathPoints, taken at start.
    std::vector<engine::Vector3> pathPositions;
    engine::Vector3 dragOffset{0.0f, 0.0f, 0.0f};
    engine::Vector3 lastHandPosition{0.0f, 0.0f, 0.0f};
    engine::Ref<engine::Camera> mainCamera;
    /// World units of hand travel in a frame that give the largest step of the bar.
    float maxFillDistance = 4.0f;

    /// Ends the drag without a sound.
    void CancelDrag();

    static void Describe(engine::Schema<ArmController>& s);

protected:
    void Start() override;
    void Update() override;
    void OnMouseDown() override;
    void OnMouseUp() override;

private:
    engine::Vector3 PointerWorld() const;
    /// The entry of pathPositions nearest `q` (the earlier on a tie).
    engine::Vector3 NearestRimPoint(engine::Vector3 q) const;
};

}  // namespace Velmora::Trickset::GlassMusic
