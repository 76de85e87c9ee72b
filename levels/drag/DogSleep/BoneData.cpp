/*
 * Keeps one bone on a straight segment and decides when it locks. Init fixes the segment from the
 * scene's positions, then DragTo projects the pointer onto it, CanSnap tests the release point,
 * and SnapToTarget runs the slide whose end marks the bone placed. The segment lives in parent
 * space, while the snap test and the slide use world positions. Init must therefore run before any
 * drag.
 */
#include <algorithm>
#include <cmath>

#include "engine/data/Schema.h"
#include "engine/tween/Tweens.h"
#include "levels/drag/DogSleep/DopSleepHandler.h"

namespace Velmora::Trickset::DogSleep {

namespace {
constexpr float kLeastDirection = 0.0001f;  // squared parent-space units: a target on the start
constexpr float kLeastLength = 0.00001f;    // parent-space units
}  // namespace

using BoneData = DopSleepHandler::BoneData;

// For a bone with boneTf and targetTf, Init overwrites startLocalPos, moveDir, maxTravelDistance
// and isPlaced, so scene values for these do not last. parentTf is not listed, as Init takes it
// from the bone.
void BoneData::Describe(engine::Schema<BoneData>& s) {
    s.Field("boneTf", &BoneData::boneTf);
    s.Field("boneCol", &BoneData::boneCol);
    s.Field("targetTf", &BoneData::targetTf);
    s.Field("snapDistance", &BoneData::snapDistance);
    s.Field("maxTravelDistanceOverride", &BoneData::maxTravelDistanceOverride);
    s.Field("startLocalPos", &BoneData::startLocalPos);
    s.Field("moveDir", &BoneData::moveDir);
    s.Field("maxTravelDistance", &BoneData::maxTravelDistance);
    s.Field("isPlaced", &BoneData::isPlaced);
}

// The order matters: TargetOffset needs parentTf and startLocalPos, and the length is measured
// along moveDir.
void BoneData::Init() {
    if (!boneTf || !targetTf) return;
    parentTf = boneTf->parent();
    startLocalPos = boneTf->localPosition();
    ResolveMoveDirection();
    ResolveMaxTravelDistance();
    isPlaced = false;
    if (boneCol) boneCol->SetEnabled(true);
}

engine::Vector2 BoneData::TargetOffset() const {
    const engine::Vector3 target = GetLocalMousePoint(targetTf->position());
    return {target.x - startLocalPos.x, target.y - startLocalPos.y};
}

void BoneData::ResolveMoveDirection() {
    const engine::Vector2 d = TargetOffset();
    const float squared = glm::dot(d, d);
    // The limit is on the squared length, so a target within 0.01 units of the start falls back to
    // the x axis instead of dividing by almost nothing. Otherwise an offset of (3, 4) gives 25,
    // length 5 and direction (0.6, 0.8).
    if (squared <= kLeastDirection) {
        moveDir = {1.0f, 0.0f};
        return;
    }
    const float length = std::sqrt(squared);
    moveDir = length <= kLeastLength ? engine::Vector2(0.0f) : d / length;
}

void BoneData::ResolveMaxTravelDistance() {
    if (maxTravelDistanceOverride > 0.0f) {
        maxTravelDistance = maxTravelDistanceOverride;
        return;
    }
    // With a normal direction this is the plain distance: (3, 4) on (0.6, 0.8) gives 5. The floor
    // of 0 matters for the x axis fallback, where a target slightly to the left would give a
    // negative length and an invalid range for the clamp in DragTo.
    maxTravelDistance = std::max(glm::dot(TargetOffset(), moveDir), 0.0f);
}

bool BoneData::Contains(engine::Vector3 worldPoint) const {
    return !isPlaced && boneCol && boneCol->isActiveAndEnabled() && boneCol->OverlapPoint(engine::Vector2(worldPoint));
}

engine::Vector3 BoneData::GetLocalMousePoint(engine::Vector3 worldPoint) const {
    return parentTf ? parentTf->InverseTransformPoint(worldPoint) : worldPoint;
}

void BoneData::DragTo(engine::Vector3 localMousePoint, engine::Vector3 localOffset) {
    if (!IsReady() || isPlaced) return;
    // Start (0, 0), direction (0.6, 0.8), length 5: a wanted point of (2, 1) gives t = 1.2 + 0.8 =
    // 2, so the bone goes to (1.2, 1.6). The start's z is kept.
    const float t = std::clamp((localMousePoint.x + localOffset.x - startLocalPos.x) * moveDir.x +
                                   (localMousePoint.y + localOffset.y - startLocalPos.y) * moveDir.y,
                               0.0f, maxTravelDistance);
    boneTf->SetLocalPosition(
        engine::Vector3(startLocalPos.x + moveDir.x * t, startLocalPos.y + moveDir.y * t, startLocalPos.z));
}

bool BoneData::CanSnap() const {
    return IsReady() && glm::distance(boneTf->position(), targetTf->position()) <= snapDistance;
}

// When not ready, onPlaced is never called. The completion holds a raw pointer to this entry of
// the handler's list, so the list must not be resized or reordered during a slide.
engine::TweenHandle BoneData::SnapToTarget(float duration, engine::Ease ease, std::function<void()> onPlaced) {
    if (!IsReady()) return {};
    StopMotion();
    // The slide belongs to the bone: it dies with it, and with a pick that kills its tweens.
    return engine::tweens::Move(boneTf.get(), targetTf->position(), duration)
        .SetEase(ease)
        .OnComplete([this, alive = engine::Ref<engine::Transform>(boneTf), onPlaced = std::move(onPlaced)] {
            if (!alive) return;
            MarkPlaced();
            if (onPlaced) onPlaced();
        });
}

void BoneData::StopMotion() {
    if (boneTf) engine::tweens::Kill(boneTf.get());
}

// Locks at the end of the slide, not at the release, so a sliding bone can still be picked up
// again.
void BoneData::MarkPlaced() {
    isPlaced = true;
    if (boneCol) boneCol->SetEnabled(false);
}

}  // namespace Velmora::Trickset::DogSleep
