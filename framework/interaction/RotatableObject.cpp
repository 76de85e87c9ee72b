/*
 * Turns vertical pointer travel into a z rotation and counts alternating visits to two angle
 * windows. OnPick caches the angle, the first OnDrag records a baseline, and later ones change
 * currentRotationZ, apply it to the target and pass it to UpdateTargetProgress. The angle is
 * accumulated in currentRotationZ, not read back from the transform between drag steps. Progress
 * outlasts a single hold and returns to zero in Awake and OnEnable.
 */
#include "framework/interaction/RotatableObject.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/render/SpriteRenderer.h"

const char* RotationZoneName(RotationZone zone) {
    switch (zone) {
        case RotationZone::None: return "None";
        case RotationZone::Negative: return "Negative";
        case RotationZone::Positive: return "Positive";
    }
    // Reached only for a value outside the enum, such as one cast from an integer.
    return "None";
}

engine::Transform* RotatableObject::DragTarget() const {
    engine::Transform* t = rotationTarget.get();
    return t ? t : transform();
}

engine::SpriteRenderer* RotatableObject::SortingRenderer() const {
    engine::SpriteRenderer* r = sortingRenderer.get();
    return r ? r : GetComponent<engine::SpriteRenderer>();
}

void RotatableObject::Awake() {
    CacheRotation();
    ResetTargetProgress();
}

void RotatableObject::OnEnable() {
    // Enabling also makes the present angle the new initial angle.
    CacheRotation();
    ResetTargetProgress();
}

void RotatableObject::OnPick(const engine::RaycastHit2D& /*hit*/) {
    CacheRotation();  // a cancel returns to the angle at which this hold began
    hasDragBaseline = false;
}

void RotatableObject::OnDrag(engine::Vector3 worldPosition) {
    // Without a baseline the first step would measure from the y of an earlier hold and the part
    // would jump.
    if (!hasDragBaseline) {
        lastDragWorldY = worldPosition.y;
        hasDragBaseline = true;
        return;
    }
    // At a sensitivity of 180, a rise of 0.1 units turns the part by about -18 degrees. From 0
    // that lands in the default negative window, -25 to -15.
    currentRotationZ -= (worldPosition.y - lastDragWorldY) * rotationSensitivity;
    // Stored even when the clamp below stops the turn, so reversing the pointer at a limit turns
    // the part back at once.
    lastDragWorldY = worldPosition.y;
    // std::clamp requires low <= high. The inner max ensures it: with limits 30 and 10 the angle
    // is held at 30.
    if (clampRotation) currentRotationZ = std::clamp(currentRotationZ, minRotationZ, std::max(minRotationZ, maxRotationZ));
    ApplyRotation(currentRotationZ);
    UpdateTargetProgress();
}

void RotatableObject::OnDrop(const engine::RaycastHit2D& /*hit*/) { hasDragBaseline = false; }

void RotatableObject::OnCancel() {
    hasDragBaseline = false;
    // Only the angle goes back; visits counted during the hold and lastCountedZone stay.
    if (resetToInitialRotationOnCancel) {
        currentRotationZ = initialRotationZ;
        ApplyRotation(currentRotationZ);
    }
}

// The lower bound of 1 keeps a targetCount of 0 from counting as reached while the progress is 0.
bool RotatableObject::HasReachedTargetCount() const { return currentTargetProgress_ >= std::max(targetCount, 1); }

// With the default centres the windows are -25 to -15 and 40 to 50. If they are set to overlap,
// the negative one wins.
RotationZone RotatableObject::GetCurrentZone(float rotationZ) const {
    if (IsWithinTargetWindow(rotationZ, negativeTargetZ)) return RotationZone::Negative;
    if (IsWithinTargetWindow(rotationZ, positiveTargetZ)) return RotationZone::Positive;
    return RotationZone::None;
}

bool RotatableObject::IsWithinTargetWindow(float rotationZ, float targetZ) const {
    return rotationZ >= targetZ - TargetWindowHalfSize && rotationZ <= targetZ + TargetWindowHalfSize;
}

// Brings a 0 to 360 angle into the signed range of the limits and targets: 340 becomes -20, while
// 180 stays 180. At most one turn is removed.
float RotatableObject::NormalizeAngle(float angle) const { return angle > 180.0f ? angle - 360.0f : angle; }

void RotatableObject::CacheRotation() {
    const float z = NormalizeAngle(DragTarget()->localEulerAngles().z);
    currentRotationZ = z;
    initialRotationZ = z;
}

void RotatableObject::ResetTargetProgress() {
    currentTargetProgress_ = 0;
    // With no zone counted, the next visit to either window counts.
    lastCountedZone = RotationZone::None;
    LogDebug("Progress reset.");
}

void RotatableObject::ApplyRotation(float rotationZ) {
    DragTarget()->SetLocalEulerAngles(engine::Vector3(0.0f, 0.0f, rotationZ));
}

void RotatableObject::UpdateTargetProgress() {
    if (targetCount <= 0) {
        LogDebug("Skipped progress update because targetCount is 0.");
        return;
    }
    // Tests only the angle at the end of the drag step.
    const RotationZone zone = GetCurrentZone(currentRotationZ);
    // Leaving a window does not clear lastCountedZone. Negative, None, Negative, Positive
    // therefore gives two visits, not three.
    if (zone == RotationZone::None) return;
    if (zone == lastCountedZone) {
        LogDebug(fmt::format("Zone {0} reached again at {1:.2f}. Progress unchanged: {2}/{3}.", RotationZoneName(zone),
                             currentRotationZ, currentTargetProgress_, targetCount));
        return;
    }
    // Zone and progress are updated before the event, so listeners read the new count.
    lastCountedZone = zone;
    // The cap limits the number, not the event: with a targetCount of 1, a second window leaves
    // progress at 1 but still invokes onTargetAchieved.
    currentTargetProgress_ = std::min(currentTargetProgress_ + 1, targetCount);
    onTargetAchieved.Invoke();
    LogDebug(fmt::format("Progress increased in zone {0} at {1:.2f}. Progress: {2}/{3}.", RotationZoneName(zone),
                         currentRotationZ, currentTargetProgress_, targetCount));
}

void RotatableObject::LogDebug(const std::string& message) {
    if (!enableDebugLogs) return;
    engine::Log::Info("[RotatableObject] " + gameObject()->name + ": " + message);
}

void RotatableObject::Describe(engine::Schema<RotatableObject>& s) {
    s.Base<engine::Behaviour>();
    s.Field("rotationTarget", &RotatableObject::rotationTarget);
    s.Field("sortingRenderer", &RotatableObject::sortingRenderer);
    s.Field("rotationSensitivity", &RotatableObject::rotationSensitivity);
    s.Field("clampRotation", &RotatableObject::clampRotation);
    s.Field("minRotationZ", &RotatableObject::minRotationZ);
    s.Field("maxRotationZ", &RotatableObject::maxRotationZ);
    s.Field("resetToInitialRotationOnCancel", &RotatableObject::resetToInitialRotationOnCancel);
    s.Field("targetCount", &RotatableObject::targetCount);
    s.Field("negativeTargetZ", &RotatableObject::negativeTargetZ);
    s.Field("positiveTargetZ", &RotatableObject::positiveTargetZ);
    s.Field("enableDebugLogs", &RotatableObject::enableDebugLogs);
    s.Field("onTargetAchieved", &RotatableObject::onTargetAchieved);
    s.Field("currentRotationZ", &RotatableObject::currentRotationZ);
    s.Field("hasDragBaseline", &RotatableObject::hasDragBaseline);
    s.Field("initialRotationZ", &RotatableObject::initialRotationZ);
    s.Field("lastCountedZone", &RotatableObject::lastCountedZone);
    s.Field("lastDragWorldY", &RotatableObject::lastDragWorldY);
    // Registered through getter and setter because the values behind these properties are private.
    s.Property("CurrentTargetProgress", &RotatableObject::CurrentTargetProgress,
               &RotatableObject::SetCurrentTargetProgress);
    s.Property("PickedSortingLayer", &RotatableObject::PickedSortingLayer, &RotatableObject::SetPickedSortingLayer);
    s.Property("PickedSortingOrder", &RotatableObject::PickedSortingOrder, &RotatableObject::SetPickedSortingOrder);
    s.Method("CacheRotation", &RotatableObject::CacheRotation);
    s.Method("ResetTargetProgress", &RotatableObject::ResetTargetProgress);
    s.Method("ApplyRotation", &RotatableObject::ApplyRotation);
    s.Method("UpdateTargetProgress", &RotatableObject::UpdateTargetProgress);
    s.Method("LogDebug", &RotatableObject::LogDebug);
}
