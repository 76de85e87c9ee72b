#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/input/ColliderPointer.h"

namespace engine {
class Animator;
class AudioSource;
class Collider2D;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::ButtonRipping {

/// The scissors: pressed, they start cutting (animation, sound, cutting collider on); a touch that
/// begins on them drags them, gliding after the finger at a bounded speed and turning their tip
/// toward the way they go; lifting the finger stops it all.
class ScissorsManager : public engine::Behaviour, public engine::IPointerCallbacks {
public:
    /// World units per second the scissors may travel.
    float maxMoveSpeed = 5.0f;
    /// Degrees per second the scissors may turn.
    float maxRotationSpeed = 200.0f;
    /// Per second: smoothing rate of the movement.
    float smoothingFactor = 5.0f;
    /// Has the boolean "isCutting".
    engine::Ref<engine::Animator> animator;
    /// The cutting sound, looped; muted while idle.
    engine::Ref<engine::AudioSource> soundFX;
    /// The cutting collider; enabled only while the scissors are touched.
    engine::Ref<engine::Collider2D> collider2D;
    /// Where the finger is, world.
    engine::Vector3 targetPosition{0.0f, 0.0f, 0.0f};
    /// The facing the scissors turn toward.
    engine::Quaternion targetRotation{1.0f, 0.0f, 0.0f, 0.0f};
    /// The touch began on the scissors.
    bool isDragging = false;
    /// The scissors were pressed and the touch has not ended.
    bool isTapped = false;
    /// All buttons are off.
    bool isGameComplete = false;

    /// Mutes the sound and stops the cutting animation.
    void StopCutting();

    static void Describe(engine::Schema<ScissorsManager>& s);

protected:
    void Start() override;
    void Update() override;
    void OnMouseDown() override;

private:
    void ReadTouch();
    /// Idle again: the touch ended or was cancelled.
    void Release();
    void MoveScissor();
    void RotateScissor();
    /// Whether the 2D collider nearest the viewer at `world` (any layer) is one of the scissors'.
    bool TouchesScissors(engine::Vector3 world) const;

    engine::Vector2 lastScreen_{0.0f, 0.0f};  // pixels, the finger's last frame
};

}  // namespace Velmora::Trickset::ButtonRipping
