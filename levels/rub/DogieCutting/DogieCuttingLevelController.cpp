/*
 * Cuts tufts of hair along a finger swipe while a pair of scissors follows and snips. Update turns
 * the pointer into world points; each one moves the scissors and is tested for tufts by TryCutAt,
 * which starts a tuft's fall and counts it. The last tuft leads to TriggerComplete. The blades'
 * angles are the open pose stored in Start plus travel and snip offsets, which ApplyScissorPose
 * alone writes. HairChunk's fall and the solver's stroke are here too.
 */
#include "levels/rub/DogieCutting/DogieCuttingLevelController.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/fx/ParticleSystem.h"
#include "engine/tween/FloatValueTween.h"
#include "engine/tween/Tweens.h"
#include "framework/gameplay/GameManager.h"
#include "levels/rub/DogieCutting/HairChunk.h"
#include "levels/rub/templates/singlecontroller/ControllerConventions.h"

namespace Velmora::Trickset::DogieCutting {

namespace {

namespace SC = SingleController;
namespace tw = engine::tweens;

// Compared with a squared length, so it stands for a move of 0.01 world units in a frame.
constexpr float kStillSwipe = 0.0001f;   // squared world units: no new tilt below
constexpr float kTiltXFloor = 0.001f;    // keeps a vertical swipe's tilt finite
constexpr float kMinSampleSpacing = 0.05f;  // world units
constexpr float kDegreesPerRadian = 57.29577951f;
constexpr float kPunch = 0.08f;          // scale punch on each axis
constexpr float kPunchSeconds = 0.12f;
constexpr int kPunchVibrato = 4;
constexpr float kPunchElasticity = 0.55f;
constexpr float kFallenScale = 0.72f;
constexpr int kFramesPerTuft = 4;        // the solver's swipe

// Share of the remaining distance to cover this frame, independent of frame rate: at rate 10, one
// step of 0.1 s covers about 63 %, and two steps of 0.05 s at 39 % each leave the same rest. The
// clamp keeps a negative rate from moving away from the target.
float Follow(float rate) { return std::clamp(1.0f - std::exp(-rate * engine::Time::deltaTime()), 0.0f, 1.0f); }

}  // namespace

void HairChunk::Describe(engine::Schema<HairChunk>& s) {
    s.Base<engine::Behaviour>();
    s.Field("fallDuration", &HairChunk::fallDuration);
    s.Field("fallDistance", &HairChunk::fallDistance);
    s.Field("sideFallDistance", &HairChunk::sideFallDistance);
    s.Field("spinAmount", &HairChunk::spinAmount);
}

// Runs once for a tuft: a small punch, then a fall sideways and down with spin and shrinking. The
// object is deactivated at the end, not destroyed, so its entry in the controller's list stays
// valid.
void HairChunk::Remove(engine::Vector3 cut) {
    if (isRemoved_) return;
    isRemoved_ = true;
    // Off at once, so that the falling tuft does not catch later cut samples meant for hair
    // beneath it.
    if (auto* collider = gameObject()->GetComponent<engine::Collider2D>()) collider->SetEnabled(false);
    engine::Transform* t = transform();
    tw::Kill(t);
    const engine::Vector3 at = t->position();
    // A cut at x = 1.0 on a tuft at x = 1.2 sends it right; a cut exactly at its centre does too.
    const float side = cut.x <= at.x ? 1.0f : -1.0f;  // away from the cut
    engine::SequenceHandle fall = tw::Sequence();
    fall.Append(tw::PunchScale(t, engine::Vector3(kPunch), kPunchSeconds, kPunchVibrato, kPunchElasticity));
    // The move starts after the punch, and the joined spin and scale run alongside it, so the
    // whole takes 0.12 s plus fallDuration.
    fall.Append(tw::Move(t, {at.x + side * sideFallDistance, at.y - fallDistance, at.z}, fallDuration)
                    .SetEase(engine::Ease::InQuad));
    fall.Join(tw::Rotate(t, {0.0f, 0.0f, side * spinAmount}, fallDuration, engine::RotateMode::FullDifference));
    fall.Join(tw::Scale(t, kFallenScale, fallDuration).SetEase(engine::Ease::InQuad));
    const engine::Ref<engine::GameObject> self(gameObject());
    fall.SetTarget(t).SetLink(gameObject());
    fall.OnComplete([self] {
        if (self) self->SetActive(false);
    });
}

void DogieCuttingLevelController::Describe(engine::Schema<DogieCuttingLevelController>& s) {
    s.Base<engine::Behaviour>();
    s.Field("scissorsRenderer", &DogieCuttingLevelController::scissorsRenderer);
    s.Field("scissorsLowerBladeRenderer", &DogieCuttingLevelController::scissorsLowerBladeRenderer);
    s.Field("scissorsOpen", &DogieCuttingLevelController::scissorsOpen);
    s.Field("scissorsClosed", &DogieCuttingLevelController::scissorsClosed);
    s.Field("scissorSnapDuration", &DogieCuttingLevelController::scissorSnapDuration);
    s.Field("scissorPunchDuration", &DogieCuttingLevelController::scissorPunchDuration);
    s.Field("scissorCloseAngle", &DogieCuttingLevelController::scissorCloseAngle);
    s.Field("scissorSnipInterval", &DogieCuttingLevelController::scissorSnipInterval);
    s.Field("scissorMoveLerp", &DogieCuttingLevelController::scissorMoveLerp);
    s.Field("scissorTiltLerp", &DogieCuttingLevelController::scissorTiltLerp);
    s.Field("scissorMaxSwipeTilt", &DogieCuttingLevelController::scissorMaxSwipeTilt);
    s.Field("swipeSampleSpacing", &DogieCuttingLevelController::swipeSampleSpacing);
    s.Field("hairChunks", &DogieCuttingLevelController::hairChunks);
    s.Field("hairLayer", &DogieCuttingLevelController::hairLayer);
    s.Field("hairParticles", &DogieCuttingLevelController::hairParticles);
    s.Field("completeDelay", &DogieCuttingLevelController::completeDelay);
    s.Field("snipSfxName", &DogieCuttingLevelController::snipSfxName);
    s.Field("completeSfxName", &DogieCuttingLevelController::completeSfxName);
    s.Field("onLevelCompleteStarted", &DogieCuttingLevelController::onLevelCompleteStarted);
    s.Field("isComplete", &DogieCuttingLevelController::isComplete);
    s.Field("hasSwipePoint", &DogieCuttingLevelController::hasSwipePoint);
    s.Field("removedChunks", &DogieCuttingLevelController::removedChunks);
}

void DogieCuttingLevelController::Start() {
    GameManager* gm = GameManager::instance.get();
    cam = gm && gm->mainCamera ? gm->mainCamera.get() : engine::Camera::main();
    // A missing tuft could never be cut, and the count of the list would never be reached.
    const auto missing = std::remove_if(hairChunks.begin(), hairChunks.end(), [](const auto& c) { return !c; });
    if (missing != hairChunks.end()) {
        engine::LogError("{}: DogieCuttingLevelController.hairChunks has {} missing entries; they are left out",
                         gameObject()->name, std::distance(missing, hairChunks.end()));
        hairChunks.erase(missing, hairChunks.end());
    }
    if (engine::SpriteRenderer* upper = scissorsRenderer.get(); upper && scissorsOpen) {
        upper->gameObject()->SetActive(true);
        upper->SetEnabled(true);
        upper->sprite = scissorsOpen;
        // The open scale and angles are taken before any snip or tilt, since later poses are built
        // from them and stopping the loop restores this scale.
        scissorsOpenScale = upper->transform()->localScale();
        upperBladeOpenEuler = upper->transform()->localEulerAngles();
    }
    if (engine::SpriteRenderer* lower = scissorsLowerBladeRenderer.get()) {
        lower->gameObject()->SetActive(true);
        lower->SetEnabled(true);
        if (scissorsClosed) lower->sprite = scissorsClosed;
        engine::Transform* t = lower->transform();
        const bool onScissors = scissorsRenderer && t->parent() == scissorsRenderer->transform();
        // A lower blade placed directly under the scissors, or with no parent, turns about itself;
        // under any other parent, that parent is the pivot and is turned instead.
        lowerBladePivot = onScissors || !t->parent() ? t : t->parent();
        lowerBladeOpenEuler = lowerBladePivot->localEulerAngles();
    }
}

void DogieCuttingLevelController::OnDisable() { StopScissorSnipLoop(); }

engine::Vector3 DogieCuttingLevelController::GetMouseWorld() {
    const engine::Camera* c = cam.get();
    if (!c) return engine::Vector3(0.0f);
    // Distance along z from the camera to this object, so the finger is projected at the
    // controller's depth.
    const float depth = std::abs(c->transform()->position().z - transform()->position().z);
    return SC::PlanePoint(c, engine::Input::PrimaryPointer().position, depth);
}

void DogieCuttingLevelController::Update() {
    if (isComplete) return;
    if (SC::FrameGated()) return;
    const engine::PointerState pointer = engine::Input::PrimaryPointer();
    if (pointer.down) {
        if (SC::PressOverUI()) {
            // Clearing the flag makes the held frames after a press on the UI do nothing, so a
            // drag from a button onto the hair cuts nothing.
            hasSwipePoint = false;
            return;
        }
        const engine::Vector3 p = GetMouseWorld();
        MoveScissors(p, true);
        hasSwipePoint = true;
        lastSwipeWorldPosition = p;
        TryCutAt(p);
        StartScissorSnipLoop();
    } else if (pointer.held && hasSwipePoint) {
        const engine::Vector3 p = GetMouseWorld();
        MoveScissors(p, false);
        TryCutAlongSwipe(lastSwipeWorldPosition, p);
        // Must stay last: both calls above need the previous point, one for the swipe's direction
        // and the other for the start of the segment.
        lastSwipeWorldPosition = p;
    } else if (pointer.up) {
        hasSwipePoint = false;
        StopScissorSnipLoop();
    }
}

void DogieCuttingLevelController::MoveScissors(engine::Vector3 p, bool instant) {
    engine::SpriteRenderer* upper = scissorsRenderer.get();
    if (!upper) return;
    engine::Transform* t = upper->transform();
    const engine::Vector3 at = t->position();
    if (instant) {
        t->SetPosition({p.x, p.y, at.z});
        targetScissorTravelAngle = 0.0f;
        scissorTravelAngle = 0.0f;
    } else {
        const float k = Follow(scissorMoveLerp);
        // The scissors lag behind the finger, but cuts are tested at the finger's own points, so
        // this smoothing changes only the look.
        t->SetPosition({at.x + (p.x - at.x) * k, at.y + (p.y - at.y) * k, at.z});
        const engine::Vector3 v = p - lastSwipeWorldPosition;
        // The absolute x makes left and right strokes tilt alike: a move of (-0.3, 0.3) gives
        // about 45 degrees, then limited to scissorMaxSwipeTilt. A nearly still finger keeps the
        // last target, as so short a move gives no reliable direction.
        if (v.x * v.x + v.y * v.y > kStillSwipe)
            targetScissorTravelAngle = std::clamp(std::atan2(v.y, std::abs(v.x) + kTiltXFloor) * kDegreesPerRadian,
                                                  -scissorMaxSwipeTilt, scissorMaxSwipeTilt);
        scissorTravelAngle += (targetScissorTravelAngle - scissorTravelAngle) * Follow(scissorTiltLerp);
    }
    ApplyScissorPose();
}

// Sets each angle afresh from the open pose, so repeated calls in a frame do no harm and no error
// builds up. The travel tilt goes to the upper blade only.
void DogieCuttingLevelController::ApplyScissorPose() {
    if (scissorsRenderer)
        scissorsRenderer->transform()->SetLocalEulerAngles(
            upperBladeOpenEuler + engine::Vector3(0.0f, 0.0f, scissorTravelAngle + upperBladeSnipOffset));
    if (lowerBladePivot)
        lowerBladePivot->SetLocalEulerAngles(lowerBladeOpenEuler + engine::Vector3(0.0f, 0.0f, lowerBladeSnipOffset));
}

void DogieCuttingLevelController::StartScissorSnipLoop() {
    if (!scissorsRenderer) return;
    if (scissorSnipSequence.IsActive()) return;  // a second press keeps the loop running
    upperBladeSnipOffset = lowerBladeSnipOffset = 0.0f;
    ApplyScissorPose();
    const engine::Ref<DogieCuttingLevelController> self(this);
    const auto snip = [self](float v) {
        if (self) self->SetScissorSnipAmount(v);
    };
    // One cycle closes the blades, opens them and pauses, and it repeats without end, so only a
    // kill or the linked object's end stops it.
    scissorSnipSequence = tw::Sequence();
    scissorSnipSequence.Append(tw::Float(0.0f, 1.0f, scissorSnapDuration, snip).SetEase(engine::Ease::InQuad));
    scissorSnipSequence.Append(tw::Float(1.0f, 0.0f, scissorPunchDuration, snip).SetEase(engine::Ease::OutBack));
    scissorSnipSequence.AppendInterval(scissorSnipInterval);
    scissorSnipSequence.SetLoops(-1, engine::LoopType::Restart);
    scissorSnipSequence.SetLink(gameObject());
}

void DogieCuttingLevelController::SetScissorSnipAmount(float a) {
    // With a close angle of 20, an amount of 0.5 turns the blades to +10 and -10. The clamp also
    // cuts off the OutBack overshoot below 0, so the blades do not open past their rest pose.
    const float c = std::clamp(a, 0.0f, 1.0f) * scissorCloseAngle;
    upperBladeSnipOffset = c;
    lowerBladeSnipOffset = -c;
    ApplyScissorPose();
}

void DogieCuttingLevelController::StopScissorSnipLoop() {
    // Killed before the offsets are cleared, or a later tick would write a half-closed pose again.
    // The offsets go to zero but the travel tilt stays until the next press.
    scissorSnipSequence.Kill();
    scissorSnipSequence = {};
    if (scissorsRenderer) {
        engine::Transform* t = scissorsRenderer->transform();
        tw::Kill(t);
        t->SetLocalScale(scissorsOpenScale);
    }
    upperBladeSnipOffset = lowerBladeSnipOffset = 0.0f;
    ApplyScissorPose();
}

// Tests a single point and reports whether a tuft was cut there. No collider on the hair layer, a
// collider without a HairChunk, or a tuft already removed gives false and leaves the count alone.
bool DogieCuttingLevelController::TryCutAt(engine::Vector3 p) {
    engine::Collider2D* hit = engine::Physics2D::OverlapPoint(engine::Vector2(p.x, p.y), hairLayer.value);
    if (!hit) return false;
    auto* chunk = hit->gameObject()->GetComponent<HairChunk>();
    if (!chunk || chunk->IsRemoved()) return false;
    chunk->Remove(p);
    ++removedChunks;
    PlayGameplaySfx(snipSfxName);
    if (engine::ParticleSystem* burst = hairParticles.get()) {
        burst->transform()->SetPosition(p);
        burst->Play();
    }
    // The list keeps its length while tufts are cut, which is why Start drops empty entries first:
    // with 12 tufts and one empty slot, the count would stop at 12 of 13.
    if (removedChunks >= static_cast<int>(hairChunks.size())) TriggerComplete();
    return true;
}

// Samples the segment between two frames, so a fast swipe does not jump over tufts.
bool DogieCuttingLevelController::TryCutAlongSwipe(engine::Vector3 a, engine::Vector3 b) {
    const float length = std::hypot(b.x - a.x, b.y - a.y);
    // A swipe of 0.5 at a spacing of 0.2 gives 3 samples, at one third, two thirds and the end.
    // The start is left out because the previous frame tested it. At least one sample is taken for
    // a still finger, and the spacing floor prevents a division by zero.
    const int n = std::max(1, static_cast<int>(std::ceil(length / std::max(swipeSampleSpacing, kMinSampleSpacing))));
    bool any = false;
    for (int i = 1; i <= n; ++i) {
        const float f = std::clamp(static_cast<float>(i) / static_cast<float>(n), 0.0f, 1.0f);
        // The call stands left of the "or" so that it runs for each sample; the other way round,
        // the first cut would end the testing for the rest of the segment.
        any = TryCutAt(a + (b - a) * f) || any;
    }
    return any;
}

void DogieCuttingLevelController::TriggerComplete() {
    if (isComplete) return;
    hasSwipePoint = false;
    // Stopped here because Update returns early once isComplete is true and would not reach the
    // release branch that normally stops the loop.
    StopScissorSnipLoop();
    SC::TriggerCompleteOnce(this, {isComplete, completeSfxName, onLevelCompleteStarted, completeDelay});
}

void DogieCuttingLevelController::PlayGameplaySfx(const std::string& name) { SC::PlayControllerSfx(name); }

// Builds one sweep through the tufts still uncut, in list order, at 4 frames each. It reads the
// current state on each call, so a tuft missed by one stroke is offered again in the next; with
// none left there is no stroke.
std::optional<SingleController::Stroke> DogieCuttingLevelController::NextStroke() const {
    if (isComplete) return std::nullopt;
    SingleController::Stroke s;
    s.kind = SingleController::Stroke::Kind::Sweep;
    s.framesPerTarget = kFramesPerTuft;
    for (const engine::Ref<HairChunk>& chunk : hairChunks)
        if (chunk && !chunk->IsRemoved()) s.targets.emplace_back(chunk->gameObject());
    if (s.targets.empty()) return std::nullopt;
    return s;
}

}  // namespace Velmora::Trickset::DogieCutting
