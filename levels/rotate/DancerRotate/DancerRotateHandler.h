#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/data/NamedEnum.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class Camera;
class GameObject;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::DancerRotate {

TRICKSET_ENUM(SFX, None = 0, DancePress = 1, DanceWin = 2)

/// A dancer grabbed and turned clockwise about its pivot by dragging around it (at most 60
/// degrees). Tilted past about 41 degrees it holds the pose, a win sound and a heavy pulse play
/// and the level completes 0.5 s later; let go earlier, it swings back upright in 0.25 s.
class DancerRotateHandler : public engine::Behaviour {
public:
    /// The dancer that swings back upright (the object the player grabs).
    engine::Ref<engine::GameObject> dancer;
    /// Pointer screen position at the press and now, pixels.
    engine::Vector2 startMousePosition{0.0f, 0.0f};
    engine::Vector2 currentMousePosition{0.0f, 0.0f};
    bool isDragging = false;
    /// Layers the press picks on.
    engine::LayerMask componentsLayer;
    /// The object the press picked; the one that turns.
    engine::Ref<engine::GameObject> selectedObject;
    /// Pointer-to-object angle at the press minus the object's turn then, degrees.
    float initialAngle = 0.0f;
    /// The dancer swings back; input waits.
    bool isMoving = false;
    engine::TweenHandle dancerTween;

    /// The turn at which the pose holds: the rotation's z component sin(a/2) at or below this.
    static constexpr float kWinQuaternionZ = -0.35f;
    /// The dancer turns clockwise only, degrees.
    static constexpr float kMinTilt = -60.0f;
    static constexpr float kMaxTilt = 0.0f;

    static void Describe(engine::Schema<DancerRotateHandler>& s);
    static engine::Camera* stepCamera();

    /// True once the pose held.
    bool won() const { return won_; }

protected:
    void Update() override;

private:
    /// The angle of the vector from the pointer to the selected object on the screen, degrees.
    float PointerAngle(engine::Vector2 pointer) const;
    void SwingBack();
    void Win();

    bool won_ = false;
};

}  // namespace Velmora::Trickset::DancerRotate
