/*
 * Walks a pair of legs to a point, stamps there and carries the pair out of view, with one
 * sequence moving the body and separate tweens swinging the legs. WalkThrough starts the looping
 * step cycle and queues the approach, the step callback, a pause and the exit. At the step the
 * loops stop and PlayPlantAndCross takes over with a single long stride. Awake has to store the
 * rest poses first, since the leg poses are computed from them.
 */
#include "levels/tap/DryLeaf/WalkingLegs.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"

namespace Velmora::Trickset::DryLeaf {

namespace {

using engine::Vector3;
namespace tweens = engine::tweens;

constexpr float kPlantedLean = 0.45f;    // share of the swing a planted leg starts leaning back
constexpr float kTrailLean = 0.4f;       // share of the swing the trailing leg leans on the leaf
constexpr float kTrailShare = 0.65f;     // of the exit, for the trailing leg's swing
constexpr float kLiftShare = 0.4f;       // of the exit, for the leading leg's lift
constexpr float kStepPunch = 0.12f;      // scale
constexpr float kStepPunchSeconds = 0.22f;
constexpr int kStepPunchVibrato = 5;
constexpr float kStepPunchElasticity = 0.5f;

Vector3 WithZ(Vector3 euler, float z) { return Vector3(euler.x, euler.y, z); }

float HalfViewWidth(const engine::Camera* cam) { return cam ? cam->orthographicSize * cam->aspect() : 0.0f; }

}  // namespace

void WalkingLegs::Describe(engine::Schema<WalkingLegs>& s) {
    using C = WalkingLegs;
    s.Base<engine::Behaviour>();
    s.Field("leftLeg", &C::leftLeg);
    s.Field("rightLeg", &C::rightLeg);
    s.Field("renderers", &C::renderers);
    s.Field("moveSpeed", &C::moveSpeed);
    s.Field("minimumMoveDuration", &C::minimumMoveDuration);
    s.Field("stepCycleDuration", &C::stepCycleDuration);
    s.Field("footOffset", &C::footOffset);
    s.Field("screenExitMargin", &C::screenExitMargin);
    s.Field("legSwingAngle", &C::legSwingAngle);
    s.Field("stepStrideDistance", &C::stepStrideDistance);
    s.Field("stepLiftHeight", &C::stepLiftHeight);
    s.Field("plantPause", &C::plantPause);
    s.Field("crossSwingAngle", &C::crossSwingAngle);
}

// Taking the rest pose once, before a cycle moves the legs, keeps offsets from adding up from walk
// to walk.
void WalkingLegs::Awake() {
    if (leftLeg) {
        leftStartLocalPosition = leftLeg->localPosition();
        leftStartLocalEulerAngles = leftLeg->localEulerAngles();
    }
    if (rightLeg) {
        rightStartLocalPosition = rightLeg->localPosition();
        rightStartLocalEulerAngles = rightLeg->localEulerAngles();
    }
}

void WalkingLegs::WalkThrough(Vector3 stepWorldPos, bool travelingRight, std::function<void()> onStep) {
    engine::Camera* cam = engine::Camera::main();
    const float camX = cam ? cam->transform()->position().x : 0.0f;
    const float half = HalfViewWidth(cam);
    const float exitX = travelingRight ? camX + half + screenExitMargin : camX - half - screenExitMargin;
    isWalking_ = true;
    const Vector3 here = transform()->position();
    // The pair keeps its own z, so its depth in the scene does not change on the way.
    const Vector3 stepPoint(stepWorldPos.x + footOffset.x, stepWorldPos.y + footOffset.y, here.z);
    const Vector3 exitPoint(exitX, stepPoint.y, here.z);
    // The exit, not the leaf, decides the facing, so the pair does not turn round at the step.
    FaceTarget(exitPoint);
    StartWalkCycle(travelingRight);
    // At speed 8 a distance of 4 units takes 0.5 s; 1 unit would take 0.125 s and is raised to the
    // minimum of 0.18 s.
    const float approach = std::max(minimumMoveDuration, glm::length(stepPoint - here) / moveSpeed);
    const float exitDuration = std::max(minimumMoveDuration, glm::length(exitPoint - stepPoint) / moveSpeed);
    // A sequence left from an earlier walk would go on moving the same transform.
    moveSequence.Kill();
    const engine::Ref<WalkingLegs> self(this);
    engine::SequenceHandle seq = tweens::Sequence();
    seq.Append(tweens::Move(transform(), stepPoint, approach).SetEase(engine::Ease::OutQuad));
    seq.AppendCallback([self, travelingRight, exitDuration, step = std::move(onStep)] {
        if (!self) return;
        self->StopWalkCycle();
        // StopWalkCycle has just cleared the flag, but the pair still has to leave. Without this
        // line the manager could send it to another leaf in the middle of its exit.
        self->isWalking_ = true;
        if (step) step();
        tweens::PunchScale(self->transform(), Vector3(kStepPunch), kStepPunchSeconds, kStepPunchVibrato,
                           kStepPunchElasticity);
        self->PlayPlantAndCross(travelingRight, exitDuration);
    });
    // PlayPlantAndCross delays its tweens by the same pause, so body and legs set off together.
    seq.AppendInterval(plantPause);
    seq.Append(tweens::Move(transform(), exitPoint, exitDuration).SetEase(engine::Ease::Linear));
    seq.SetLink(gameObject()).OnComplete([self] {
        if (!self) return;
        // Reaching the exit is what frees the pair: from here the manager may pick it again.
        self->isWalking_ = false;
        if (self->leftLeg) tweens::Kill(self->leftLeg.get());
        if (self->rightLeg) tweens::Kill(self->rightLeg.get());
        self->gameObject()->SetActive(false);
    });
    moveSequence = seq;
}

void WalkingLegs::FaceTarget(Vector3 target) {
    const bool left = target.x < transform()->position().x;
    for (const auto& r : renderers)
        if (r) r->flipX = left;
}

// The legs run in opposite phases: the left starts on the ground while the right starts its swing,
// and they trade roles after each stepCycleDuration.
void WalkingLegs::StartWalkCycle(bool travelingRight) {
    StopWalkCycle();
    isWalking_ = true;
    if (leftLeg)
        leftLegCycleTween = CreateStepCycle(leftLeg.get(), leftStartLocalPosition, leftStartLocalEulerAngles,
                                            travelingRight, true);
    if (rightLeg)
        rightLegCycleTween = CreateStepCycle(rightLeg.get(), rightStartLocalPosition, rightStartLocalEulerAngles,
                                             travelingRight, false);
}

// Leaves the legs in whatever pose the loops had reached, for the caller to set anew. It also
// clears the walking flag, so a caller that goes on walking must set it again.
void WalkingLegs::StopWalkCycle() {
    isWalking_ = false;
    leftLegCycleTween.Kill();
    rightLegCycleTween.Kill();
    leftLegCycleTween = {};
    rightLegCycleTween = {};
}

// Builds the endless cycle of one leg in local space. On the ground the foot slides back against
// the travel while the body moves on; then it lifts over the peak and lands ahead. Both phases
// last stepCycleDuration, so 0.32 s makes a loop of 0.64 s.
engine::TweenHandle WalkingLegs::CreateStepCycle(engine::Transform* leg, Vector3 startPosition,
                                                 Vector3 startEulerAngles, bool travelingRight, bool startsPlanted) {
    const float d = travelingRight ? 1.0f : -1.0f;
    // Going right with a stride of 0.18, the foot lands 0.09 ahead of its rest position and lifts
    // off 0.09 behind it; d swaps the two ends for the other way.
    const Vector3 plantStart = startPosition + Vector3(d * stepStrideDistance * 0.5f, 0.0f, 0.0f);
    const Vector3 plantEnd = startPosition - Vector3(d * stepStrideDistance * 0.5f, 0.0f, 0.0f);
    const Vector3 swingPeak = startPosition + Vector3(0.0f, stepLiftHeight, 0.0f);
    const Vector3 forward = WithZ(startEulerAngles, startEulerAngles.z + d * legSwingAngle);
    const Vector3 back = WithZ(startEulerAngles, startEulerAngles.z - d * legSwingAngle);
    const float plant = stepCycleDuration;
    const float halfSwing = 0.5f * stepCycleDuration;

    // The lambdas capture locals by reference, so they must not outlive this call.
    const auto plantPhase = [&](engine::SequenceHandle& seq) {
        seq.Append(tweens::LocalMove(leg, plantEnd, plant).SetEase(engine::Ease::Linear));
        seq.Join(tweens::LocalRotate(leg, back, plant).SetEase(engine::Ease::InOutSine));
    };
    const auto swingPhase = [&](engine::SequenceHandle& seq) {
        seq.Append(tweens::LocalMove(leg, swingPeak, halfSwing).SetEase(engine::Ease::OutSine));
        seq.Join(tweens::LocalRotate(leg, startEulerAngles, halfSwing).SetEase(engine::Ease::OutSine));
        seq.Append(tweens::LocalMove(leg, plantStart, halfSwing).SetEase(engine::Ease::InSine));
        seq.Join(tweens::LocalRotate(leg, forward, halfSwing).SetEase(engine::Ease::InOutSine));
    };
    engine::SequenceHandle seq = tweens::Sequence();
    if (startsPlanted) {
        leg->SetLocalPosition(plantStart);
        // A swing of 35° starts this leg 15.75° back from its rest angle.
        leg->SetLocalEulerAngles(WithZ(startEulerAngles, startEulerAngles.z - d * legSwingAngle * kPlantedLean));
        plantPhase(seq);
        swingPhase(seq);
    } else {
        // This is also the pose in which the closing plant phase ends, so the loop restarts
        // without a jump.
        leg->SetLocalPosition(plantEnd);
        leg->SetLocalEulerAngles(back);
        swingPhase(seq);
        plantPhase(seq);
    }
    seq.SetLoops(-1, engine::LoopType::Restart).SetLink(gameObject());
    return seq;
}

// Replaces the stopped cycle with one stride spread over the exit. The left leg leads when the
// pair goes right, the right leg when it goes left. Both are first set to fixed poses, because the
// cycle may have stopped anywhere.
void WalkingLegs::PlayPlantAndCross(bool travelingRight, float exitDuration) {
    engine::Transform* leading = travelingRight ? leftLeg.get() : rightLeg.get();
    engine::Transform* trailing = travelingRight ? rightLeg.get() : leftLeg.get();
    const Vector3 leadPos = travelingRight ? leftStartLocalPosition : rightStartLocalPosition;
    const Vector3 leadEuler = travelingRight ? leftStartLocalEulerAngles : rightStartLocalEulerAngles;
    const Vector3 trailPos = travelingRight ? rightStartLocalPosition : leftStartLocalPosition;
    const Vector3 trailEuler = travelingRight ? rightStartLocalEulerAngles : leftStartLocalEulerAngles;
    if (trailing) {
        trailing->SetLocalPosition(trailPos);
        // From a rest angle of 0 and a swing of 35°, the trailing leg turns from 14° to -35°,
        // taking 0.325 s of an exit of 0.5 s.
        trailing->SetLocalEulerAngles(WithZ(trailEuler, trailEuler.z + legSwingAngle * kTrailLean));
        tweens::LocalRotate(trailing, WithZ(trailEuler, trailEuler.z - legSwingAngle), exitDuration * kTrailShare)
            .SetEase(engine::Ease::InQuad)
            .SetDelay(plantPause);
    }
    if (leading) {
        leading->SetLocalPosition(leadPos);
        leading->SetLocalEulerAngles(WithZ(leadEuler, leadEuler.z - legSwingAngle));
        engine::SequenceHandle cross = tweens::Sequence();
        cross.Append(tweens::LocalRotate(leading, WithZ(leadEuler, leadEuler.z + crossSwingAngle), exitDuration)
                         .SetEase(engine::Ease::InCubic));
        cross.Join(tweens::LocalMoveY(leading, leadPos.y + 2.0f * stepLiftHeight, exitDuration * kLiftShare)
                       .SetEase(engine::Ease::OutQuad));
        // Inserted at a set time because an append would wait for the rotation to finish. In an
        // exit of 0.5 s the leg rises for 0.2 s and comes down over the other 0.3 s.
        cross.Insert(exitDuration * kLiftShare,
                     tweens::LocalMoveY(leading, leadPos.y, exitDuration * (1.0f - kLiftShare))
                         .SetEase(engine::Ease::InQuad));
        cross.SetDelay(plantPause);
        cross.SetLink(gameObject());
    }
}

}  // namespace Velmora::Trickset::DryLeaf
