#pragma once
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/data/AssetRef.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {
template <typename T> class Schema;
}

namespace Velmora::Trickset::PisaTower {

/// An upright tower tilted by a sideways swipe: a short swipe toward the target lean springs it
/// there, a flash goes off, the person in the photo bounces and the level completes; let go
/// anywhere but near the target, it springs back upright. Clouds drift meanwhile.
class PisaTowerLevelController : public engine::Behaviour {
public:
    /// Pivot whose local z angle is the tower's lean.
    engine::Ref<engine::Transform> towerPivot;
    /// Where a press grabs the tower.
    engine::Ref<engine::Collider2D> towerHitArea;
    /// The lean that wins, and the distance from it that counts as on target, degrees.
    float targetAngle = -12.0f;
    float angleTolerance = 2.5f;
    /// Upper and lower bound of the lean despite their names, degrees.
    float minAngle = 4.0f;
    float maxAngle = -22.0f;
    /// Lean change per world unit of sideways pointer motion, degrees.
    float dragSensitivity = 8.0f;
    /// Sideways travel toward the target that snaps the tower, world units.
    float minCorrectSwipeDistance = 0.15f;
    /// Seconds.
    float snapDuration = 0.5f;
    float springBackDuration = 0.5f;
    std::vector<engine::Ref<engine::Transform>> clouds;
    /// Each cloud's sideways drift (world units) and one leg of it (seconds).
    float cloudDriftDistance = 0.6f;
    float cloudDriftDuration = 4.0f;
    /// The person in the photo.
    engine::Ref<engine::Transform> humanRoot;
    /// Full-screen flash.
    engine::Ref<engine::SpriteRenderer> flashRenderer;
    /// The whole flash, seconds.
    float flashDuration = 0.18f;
    engine::AssetRef<engine::AudioClip> dragClip;
    engine::AssetRef<engine::AudioClip> snapClip;
    engine::AssetRef<engine::AudioClip> springClip;
    engine::AssetRef<engine::AudioClip> photoClip;
    /// Passed to the scheduled completion, seconds.
    float completeDelay = 0.9f;
    engine::Ref<engine::Camera> cam;
    /// The controller's own source.
    engine::Ref<engine::AudioSource> audioSource;
    bool isDragging = false;
    bool isAnimating = false;
    bool isComplete = false;
    /// The lean now, degrees.
    float currentAngle = 0.0f;
    /// Pointer world x in the previous frame.
    float lastMouseX = 0.0f;
    /// Sideways travel toward the target in this drag, world units.
    float correctSwipeDistance = 0.0f;
    /// The creak has played in this drag.
    bool hasPlayedDragSfx = false;

    static void Describe(engine::Schema<PisaTowerLevelController>& s);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    float MouseWorldX() const;
    void Drag(float x);
    void Release();
    void EndDrag();
    void SnapToTarget();
    void SpringBack();
    void TakePhoto();
    void PlayClip(const engine::AssetRef<engine::AudioClip>& clip);
    void SetPivotAngle(float angle);
};

}  // namespace Velmora::Trickset::PisaTower
