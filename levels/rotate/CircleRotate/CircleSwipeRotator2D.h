#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/data/SceneEvent.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"
#include "framework/sound/AudioSources.h"
#include "levels/rotate/templates/rotate/SwipePart.h"

namespace engine {
class Camera;
class Collider2D;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::CircleRotate {

/// A part turned by a finger swiping around its pivot (its position), as a dial. The shown angle
/// follows the set one smoothly while a turning loop plays; released within `completeWindow` of
/// `targetRotation`, the part snaps there with a stone-sliding sound, stops reacting and raises
/// `onCompleted` once. One finger id (or the mouse) owns each part, so two fingers turn two
/// parts at once.
class CircleSwipeRotator2D : public engine::Behaviour, public Rotate::SwipePart {
public:
    /// Factor on each swipe angle.
    float rotationMultiplier = 1.0f;
    /// Seconds the shown angle takes to follow the set one.
    float smoothTime = 0.08f;
    /// Pointer positions nearer the pivot are ignored, world units.
    float minRadiusForDrag = 0.15f;
    /// The right angle, degrees about z.
    float targetRotation = 0.0f;
    /// How near the set angle must be to the right one, degrees.
    float completeWindow = 5.0f;
    /// Seconds of the snap.
    float completeRotateDuration = 0.2f;
    engine::Ease completeEase = engine::Ease::OutQuad;
    bool disableColliderOnComplete = true;
    /// Raised once when the part has snapped into place.
    engine::SceneEvent onCompleted;
    /// Channel of the turning loop.
    Velmora::Core::AudioSources rotationAudioSource = Velmora::Core::AudioSources::gameplaySounds2;
    /// Clip of the turning loop (under "Sounds/Gameplay/").
    std::string rotationSfxName = "circleRotate";

    engine::Ref<engine::Collider2D> touchCollider;
    /// The angle shown, degrees.
    float currentRotationZ = 0.0f;
    /// The angle the player has set, degrees, not wrapped.
    float desiredRotationZ = 0.0f;
    /// Smoothing speed, degrees per second.
    float rotationVelocity = 0.0f;
    bool isDragging = false;
    bool isCompleted = false;
    bool isCompleting = false;
    /// Unit vector from the pivot to the pointer at the last accepted step.
    engine::Vector2 previousDirection{0.0f, 0.0f};
    /// The finger turning the part; -1 for the mouse or none.
    int activeFingerId = -1;
    engine::TweenHandle completeTween;
    /// x and y Euler angles at creation, degrees; z is each applied angle.
    engine::Vector3 baseEulerAngles{0.0f, 0.0f, 0.0f};
    /// Game seconds of the last turning step.
    float lastRotationInputTime = -3.4028235e38f;
    bool isRotationSoundPlaying = false;

    /// Seconds without a turning step after which the loop stops while dragging.
    static constexpr float SoundStopDelay = 0.08f;

    static void Describe(engine::Schema<CircleSwipeRotator2D>& s);
    /// Degrees, wrapped into -180..180 (both ends kept).
    static float NormalizeAngle(float angle);
    /// The camera presses are read through: the gameplay camera, else the scene's main one.
    static engine::Camera* InputCamera();

    bool TakesTurn() const override;
    float TurnToGo() const override;
    float DeadRadius() const override { return minRadiusForDrag; }
    bool Locked() const override { return isCompleted; }

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    void HandleInput();
    void TryBeginDrag(engine::Vector2 screenPosition, int fingerId);
    void UpdateDrag(engine::Vector2 screenPosition);
    void EndDrag();
    engine::Vector2 ScreenToWorld(engine::Vector2 screenPosition) const;
    void ApplyRotation(float zRotation);
    void UpdateRotationSound();
    void PlayRotationSound();
    void StopRotationSound();
    void StartCompleteAnimation();
    void CompleteRotation();
    float AngleToTarget(float angle) const;
};

}  // namespace Velmora::Trickset::CircleRotate
