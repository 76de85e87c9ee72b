#pragma once
#include <string>
#include <utility>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/data/SceneEvent.h"
#include "framework/interaction/IInteractableObject.h"

namespace engine {
class SpriteRenderer;
class Transform;
template <typename T> class Schema;
}  // namespace engine

/// Which target window a RotatableObject last counted.
enum class RotationZone { None = 0, Negative = 1, Positive = 2 };

/// A part turned about z by vertical pointer movement while held (the InputManager does not move
/// it). It counts alternating visits of two target angles; the level reads the progress or
/// listens to onTargetAchieved. Never ends by itself; re-enabling resets the progress.
class RotatableObject : public engine::Behaviour, public IInteractableObject {
public:
    /// Half the width of each target window (degrees).
    static constexpr float TargetWindowHalfSize = 5.0f;

    /// The transform that turns; its own transform when unset.
    engine::Ref<engine::Transform> rotationTarget;
    /// The renderer lifted while held; the sprite renderer of its object when unset.
    engine::Ref<engine::SpriteRenderer> sortingRenderer;
    /// Degrees per world unit of vertical pointer travel; moving up turns clockwise.
    float rotationSensitivity = 180.0f;
    /// Keep the angle inside [minRotationZ, maxRotationZ] (degrees).
    bool clampRotation = false;
    float minRotationZ = -90.0f;
    float maxRotationZ = 90.0f;
    /// Back to the angle at which the hold began when it is cancelled.
    bool resetToInitialRotationOnCancel = false;
    /// Visits to count; 0 or less counts nothing.
    int targetCount = 1;
    /// Centres of the two target windows (degrees).
    float negativeTargetZ = -20.0f;
    float positiveTargetZ = 45.0f;
    /// Log the progress messages.
    bool enableDebugLogs = false;
    /// Raised on every visit of a window other than the last counted one.
    engine::SceneEvent onTargetAchieved;
    /// The angle now (degrees, -180..180 after caching).
    float currentRotationZ = 0.0f;
    /// The first drag step after a pick has been taken as the baseline.
    bool hasDragBaseline = false;
    /// The angle at which the hold began (degrees).
    float initialRotationZ = 0.0f;
    RotationZone lastCountedZone = RotationZone::None;
    /// Pointer y of the last drag step (world units).
    float lastDragWorldY = 0.0f;

    /// Visits counted so far, at most targetCount.
    int CurrentTargetProgress() const { return currentTargetProgress_; }
    void SetCurrentTargetProgress(int value) { currentTargetProgress_ = value; }
    void SetPickedSortingLayer(std::string value) { pickedSortingLayer_ = std::move(value); }
    void SetPickedSortingOrder(int value) { pickedSortingOrder_ = value; }

    // ---- IInteractableObject ----
    /// Active and enabled.
    bool CanInteract() const override { return isActiveAndEnabled(); }
    bool IsDraggable() const override { return false; }
    std::string PickedSortingLayer() const override { return pickedSortingLayer_; }
    int PickedSortingOrder() const override { return pickedSortingOrder_; }
    engine::Transform* DragTarget() const override;
    engine::SpriteRenderer* SortingRenderer() const override;
    /// Re-caches the angle and clears the drag baseline.
    void OnPick(const engine::RaycastHit2D& hit) override;
    /// The first call after a pick takes the baseline; later ones turn and count.
    void OnDrag(engine::Vector3 worldPosition) override;
    /// Clears the drag baseline.
    void OnDrop(const engine::RaycastHit2D& hit) override;
    /// Clears the baseline; back to initialRotationZ with resetToInitialRotationOnCancel.
    void OnCancel() override;

    /// CurrentTargetProgress() >= max(targetCount, 1).
    bool HasReachedTargetCount() const;
    /// The window `rotationZ` lies in (the negative one first), else None.
    RotationZone GetCurrentZone(float rotationZ) const;
    /// targetZ - 5 <= rotationZ <= targetZ + 5.
    bool IsWithinTargetWindow(float rotationZ, float targetZ) const;
    /// angle - 360 above 180, else angle.
    float NormalizeAngle(float angle) const;
    /// Takes the target's local z angle as the current and initial angle.
    void CacheRotation();
    /// Progress 0, nothing counted.
    void ResetTargetProgress();
    /// Sets the target's local rotation to (0, 0, rotationZ) degrees.
    void ApplyRotation(float rotationZ);
    /// Counts a visit of a window other than the last counted one.
    void UpdateTargetProgress();
    /// With enableDebugLogs: "[RotatableObject] <name>: <message>".
    void LogDebug(const std::string& message);

    static void Describe(engine::Schema<RotatableObject>& s);

protected:
    void Awake() override;
    void OnEnable() override;

private:
    int currentTargetProgress_ = 0;
    std::string pickedSortingLayer_ = "Picked";
    int pickedSortingOrder_ = 100;
};

/// Member name of a zone ("Negative").
const char* RotationZoneName(RotationZone zone);
