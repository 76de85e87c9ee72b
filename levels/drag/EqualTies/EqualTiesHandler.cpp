/*
 * Moves two linked ties in opposite directions from one pointer and ends the level when either
 * comes close to its target. Start prepares both rails, and Update then routes the pointer into
 * TryStartDrag, DragPair and EndDrag. Each drag step is computed from the heights recorded at the
 * press, so the pair keeps a constant height sum while it is held. A winning step calls
 * CompletePair from inside DragPair, which ends the drag, shuts off input and glides both ties
 * home. The completion request goes out when that glide finishes.
 */
#include "levels/drag/EqualTies/EqualTiesHandler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/data/Schema.h"
#include "engine/platform/Haptics.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "framework/events/EventsManager.h"
#include "framework/events/GameBase.h"
#include "framework/service/ServiceManager.h"
#include "levels/common/GameplaySfx.h"
#include "levels/common/InputGate.h"
#include "levels/common/StepCamera.h"
#include "levels/common/TouchFirstInput.h"

namespace Velmora::Trickset::EqualTies {

namespace {
constexpr int kNoFinger = -2;
// Start raises a smaller threshold to this; at zero, a win would need an exact float match.
constexpr float kLeastReach = 0.001f;  // parent-space units
}  // namespace

// The tie pointers, the glide handle and pairLanded are not listed here; they are set only while
// the level runs.
void EqualTiesHandler::Describe(engine::Schema<EqualTiesHandler>& s) {
    using H = EqualTiesHandler;
    s.Base<engine::Behaviour>();
    s.Field("firstTie", &H::firstTie);
    s.Field("secondTie", &H::secondTie);
    s.Field("targetReachThreshold", &H::targetReachThreshold);
    s.Field("snapDuration", &H::snapDuration);
    s.Field("snapEase", &H::snapEase);
    s.Field("dragLoopSfxName", &H::dragLoopSfxName);
    s.Field("completeSfxName", &H::completeSfxName);
    s.Field("levelCompleteDelay", &H::levelCompleteDelay);
    s.Field("onLevelCompleteStarted", &H::onLevelCompleteStarted);
    s.Field("dragStartMouseY", &H::dragStartMouseY);
    s.Field("activeStartY", &H::activeStartY);
    s.Field("otherStartY", &H::otherStartY);
    s.Field("isDragging", &H::isDragging);
    s.Field("isComplete", &H::isComplete);
    s.Field("isDragSfxPlaying", &H::isDragSfxPlaying);
    s.Field("activeFingerId", &H::activeFingerId);
}

void EqualTiesHandler::Start() {
    targetReachThreshold = std::max(targetReachThreshold, kLeastReach);
    snapDuration = std::max(snapDuration, 0.0f);
    levelCompleteDelay = std::max(levelCompleteDelay, 0.0f);
    // Both Init calls must precede SyncPairClamp, which measures the rails they set up.
    firstTie.Init();
    secondTie.Init();
    SyncPairClamp();
}

// Cuts the longer rail to the shorter one's length by moving its upper end; the lower ends stay.
// Rails 0..3 and 1..2.5 become 0..1.5 and 1..2.5.
void EqualTiesHandler::SyncPairClamp() {
    if (!IsSetupValid()) return;
    const float length = std::min(std::fabs(firstTie.maxY - firstTie.minY), std::fabs(secondTie.maxY - secondTie.minY));
    firstTie.SetMaxY(firstTie.minY + length);
    secondTie.SetMaxY(secondTie.minY + length);
}

engine::Camera* EqualTiesHandler::stepCamera() const { return Common::StepCamera(); }

void EqualTiesHandler::Update() {
    if (isComplete || Common::InputHeld() || !stepCamera()) return;
    Common::ReadTouchFirst(activeFingerId, {
                                               .begin = [this](engine::Vector2 p, int finger) { TryStartDrag(p, finger); },
                                               .update = [this](engine::Vector2 p) { DragPair(p); },
                                               .end = [this] { EndDrag(); },
                                               .holding = [this] { return isDragging; },
                                           });
}

engine::Vector3 EqualTiesHandler::GetWorldPoint(engine::Vector2 screenPos) const {
    engine::Camera* camera = stepCamera();
    if (!camera) return engine::Vector3(0.0f);
    // Uses the camera's distance from the z = 0 plane as depth: a camera at z = -10 gives 10. The
    // result is then flattened onto that plane.
    const float depth = std::fabs(camera->transform()->position().z);
    const engine::Vector3 p = camera->ScreenToWorldPoint(engine::Vector3(screenPos, depth));
    return engine::Vector3(p.x, p.y, 0.0f);
}

void EqualTiesHandler::TryStartDrag(engine::Vector2 screenPos, int fingerId) {
    if (isDragging || !IsSetupValid()) return;
    const engine::Vector3 world = GetWorldPoint(screenPos);
    // The first tie wins a press inside both.
    if (firstTie.Contains(world)) {
        activeTie = &firstTie;
        otherTie = &secondTie;
    } else if (secondTie.Contains(world)) {
        activeTie = &secondTie;
        otherTie = &firstTie;
    } else {
        return;
    }
    // The finger is claimed only after a hit, so a press outside both ties changes no drag state.
    activeFingerId = fingerId;
    // Running tweens are stopped before the heights are read; otherwise they could keep moving the
    // ties away from the recorded start.
    activeTie->StopMotion();
    otherTie->StopMotion();
    dragStartMouseY = activeTie->GetLocalMouseY(world);
    activeStartY = activeTie->GetCurrentY();
    otherStartY = otherTie->GetCurrentY();
    isDragging = true;
    StartDragLoopSfx();
}

// Turns both rails into limits on one offset; the partner moves by -delta, so its ends swap roles.
// With the active tie at 0.5 on 0..2 and the partner at 2 on 1..3, the range is -0.5..1, and a
// delta of 1.4 becomes 1.
float EqualTiesHandler::ClampDelta(float delta) const {
    if (!activeTie || !otherTie) return 0.0f;
    const float lower = std::max(activeTie->GetMinY() - activeStartY, otherStartY - otherTie->GetMaxY());
    const float upper = std::min(activeTie->GetMaxY() - activeStartY, otherStartY - otherTie->GetMinY());
    if (delta < lower) return lower;
    if (delta > upper) return upper;
    return delta;
}

void EqualTiesHandler::DragPair(engine::Vector2 screenPos) {
    if (!isDragging || !activeTie || !otherTie) return;
    // Measured from the press, not from the previous frame, so the tie does not jump to the
    // pointer and clamped movement does not accumulate.
    const float d = ClampDelta(activeTie->GetLocalMouseY(GetWorldPoint(screenPos)) - dragStartMouseY);
    activeTie->SetLocalY(activeStartY + d);
    otherTie->SetLocalY(otherStartY - d);
    // CompletePair clears activeTie and otherTie, so nothing after this call may use them.
    if (HasReachedTarget()) CompletePair();
}

// One tie within the threshold is enough, the boundary included; a null tie never counts.
bool EqualTiesHandler::HasReachedTarget() const {
    const auto near = [this](const TieData* tie) {
        return tie && std::fabs(tie->GetCurrentY() - tie->GetTargetY()) <= targetReachThreshold;
    };
    return near(activeTie) || near(otherTie);
}

// Serves both a release and a win. The ties stay at their current heights, as no return move is
// started.
void EqualTiesHandler::EndDrag() {
    isDragging = false;
    activeFingerId = kNoFinger;
    activeTie = nullptr;
    otherTie = nullptr;
    StopDragLoopSfx();
}

void EqualTiesHandler::CompletePair() {
    if (isComplete) return;
    isComplete = true;
    // Clears the drag and its loop sound before the glide takes over both transforms.
    EndDrag();
    GameBase::isInputDisabled = true;
    PlayCompleteSfx();
    engine::Haptics::Play(engine::HapticType::Medium);
    onLevelCompleteStarted.Invoke();
    EventsManager::onDisableUI();
    engine::SequenceHandle glide = engine::tweens::Sequence();
    // Joined moves run side by side, so the two ties share one duration and one completion
    // callback.
    glide.Join(firstTie.MoveToTarget(snapDuration, snapEase)).Join(secondTie.MoveToTarget(snapDuration, snapEase));
    pairTween = glide;
    pairTween.SetLink(gameObject()).OnComplete([self = engine::Ref<EqualTiesHandler>(this)] {
        if (!self) return;
        self->pairTween = {};
        // Set before the completion request, so RemainingSlides already returns nothing while that
        // request is handled.
        self->pairLanded = true;
        self->CompleteLevelFlow();
    });
}

void EqualTiesHandler::CompleteLevelFlow() {
    // A zero delay raises completion at once instead of scheduling it.
    if (levelCompleteDelay > 0.0f) EventsManager::ScheduleLevelComplete(this, levelCompleteDelay);
    else EventsManager::onLevelComplete();
}

void EqualTiesHandler::StartDragLoopSfx() {
    if (isDragSfxPlaying) return;
    // The flag follows the result of PlayLoop, so a loop that did not start is not stopped later.
    if (Rail::PlayLoop(Velmora::Core::AudioSources::gameplaySounds, dragLoopSfxName)) isDragSfxPlaying = true;
}

void EqualTiesHandler::StopDragLoopSfx() {
    if (!isDragSfxPlaying || !Velmora::Core::ServiceManager::instance()) return;
    Common::StopGameplaySfx(Velmora::Core::AudioSources::gameplaySounds);
    isDragSfxPlaying = false;
}

void EqualTiesHandler::PlayCompleteSfx() {
    Common::PlayGameplaySfx(Velmora::Core::AudioSources::gameplaySounds2, completeSfxName);
}

// Stops the sound, the shared glide and any tween on either tie, so none of them keeps driving the
// pair after disabling.
void EqualTiesHandler::OnDisable() {
    StopDragLoopSfx();
    pairTween.Kill();
    pairTween = {};
    firstTie.StopMotion();
    secondTie.StopMotion();
}

std::vector<RailSlide> EqualTiesHandler::RemainingSlides() const {
    // The pair finishes together, once its glide has landed; the first tie is the one to slide.
    if (pairLanded || !IsSetupValid() || !firstTie.tieTf) return {};
    // Signed world distance, unlike the parent-space win threshold: a tie at 1 with its target at
    // 3 gives +2.
    const float world = firstTie.targetTf->position().y - firstTie.tieTf->position().y;
    return {{engine::Ref<engine::GameObject>(firstTie.tieTf->gameObject()), engine::Vector2(0.0f, world)}};
}

}  // namespace Velmora::Trickset::EqualTies
