/*
 * Turns an upward drag of the pointer into one-way travel of a hand along a vertical line, and
 * wins when the hand comes close enough to the top point. Awake records where the hand stands and
 * where the rail ends, then Start plays the intro, and Update ignores the pointer until EndIntro
 * has run. From then on Update passes presses, moves and releases to TryStartDrag, DragHand and
 * EndDrag. DragHand calls CompleteLevel at the top, which blocks input, sends the hand back to its
 * recorded start and then asks for level completion. Rail heights are kept in the space of the
 * hand's parent, so pointer positions are converted before they are compared.
 */
#include "levels/drag/Sindoor/SindoorHandler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/data/Schema.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "framework/events/EventsManager.h"
#include "framework/events/GameBase.h"
#include "framework/service/ServiceManager.h"
#include "levels/common/CameraPick.h"
#include "levels/common/GameplaySfx.h"
#include "levels/common/InputGate.h"
#include "levels/common/StepCamera.h"
#include "levels/common/TouchFirstInput.h"

namespace Velmora::Trickset::Sindoor {

namespace {
// Must equal the initial activeFingerId in the header, since both mean that nothing drags.
constexpr int kNoFinger = -2;
// A small positive floor lets HasReachedTop succeed when rounding leaves a tiny gap to the target
// height.
constexpr float kLeastReach = 0.001f;  // parent-space units
}  // namespace

// Binds names to fields, run state such as isDragging as well as settings. Renaming a string
// breaks the match with data that uses the old one.
void SindoorHandler::Describe(engine::Schema<SindoorHandler>& s) {
    using H = SindoorHandler;
    s.Base<engine::Behaviour>();
    s.Field("handTf", &H::handTf);
    s.Field("introTargetTf", &H::introTargetTf);
    s.Field("topTargetTf", &H::topTargetTf);
    s.Field("inputCol", &H::inputCol);
    s.Field("componentsLayer", &H::componentsLayer);
    s.Field("introMoveDuration", &H::introMoveDuration);
    s.Field("introMoveEase", &H::introMoveEase);
    s.Field("reachThreshold", &H::reachThreshold);
    s.Field("completeSnapDuration", &H::completeSnapDuration);
    s.Field("completeSnapEase", &H::completeSnapEase);
    s.Field("dragStartHaptic", &H::dragStartHaptic);
    s.Field("completeHaptic", &H::completeHaptic);
    s.Field("dragLoopSfxName", &H::dragLoopSfxName);
    s.Field("completeSfxName", &H::completeSfxName);
    s.Field("levelCompleteDelay", &H::levelCompleteDelay);
    s.Field("onIntroCompleted", &H::onIntroCompleted);
    s.Field("onLevelCompleteStarted", &H::onLevelCompleteStarted);
    s.Field("isIntroPlaying", &H::isIntroPlaying);
    s.Field("isDragging", &H::isDragging);
    s.Field("isComplete", &H::isComplete);
    s.Field("isDragSfxPlaying", &H::isDragSfxPlaying);
    s.Field("activeFingerId", &H::activeFingerId);
}

void SindoorHandler::Awake() {
    introMoveDuration = std::max(introMoveDuration, 0.0f);
    completeSnapDuration = std::max(completeSnapDuration, 0.0f);
    levelCompleteDelay = std::max(levelCompleteDelay, 0.0f);
    reachThreshold = std::max(reachThreshold, kLeastReach);
    // Has to come before PlayIntro moves the hand, because the position stored here is the one the
    // win returns it to.
    CacheHandState();
}

void SindoorHandler::Start() { PlayIntro(); }

void SindoorHandler::CacheHandState() {
    if (!handTf) return;
    handParent = handTf->parent();
    handStartLocalPos = handTf->localPosition();
    lockedLocalX = handStartLocalPos.x;
    lockedLocalZ = handStartLocalPos.z;
    if (introTargetTf && topTargetTf) {
        // The ends are sorted because std::clamp in DragHand needs its lower bound first. Ends at
        // 2 and -1 give a rail from -1 to 2.
        const float bottom = GetLocalY(introTargetTf->position()), top = GetLocalY(topTargetTf->position());
        minLocalY = std::min(bottom, top);
        maxLocalY = std::max(bottom, top);
    } else {
        // Without both ends the rail shrinks to the start height, and no drag can lift the hand
        // above it.
        minLocalY = maxLocalY = handStartLocalPos.y;
    }
}

void SindoorHandler::PlayIntro() {
    // With nothing to move or nowhere to go the intro still has to end, or isIntroPlaying would
    // keep Update from reading the pointer.
    if (!handTf || !introTargetTf) {
        EndIntro();
        return;
    }
    engine::tweens::Kill(handTf.get());
    const engine::Vector3 destination = GetLocalPoint(introTargetTf->position());
    if (introMoveDuration <= 0.0f) {
        handTf->SetLocalPosition(destination);
        EndIntro();
        return;
    }
    // The callback holds a Ref and tests it, as the handler may be gone when the glide ends. It
    // empties the finished handle before EndIntro calls any listener.
    introTween = engine::tweens::LocalMove(handTf.get(), destination, introMoveDuration)
                     .SetEase(introMoveEase)
                     .SetLink(gameObject())
                     .OnComplete([self = engine::Ref<SindoorHandler>(this)] {
                         if (!self) return;
                         self->introTween = {};
                         self->EndIntro();
                     });
}

void SindoorHandler::EndIntro() {
    isIntroPlaying = false;
    // The glide may have changed x and z too, so the values locked in CacheHandState are replaced
    // by those of the place where the hand now stands.
    LockHandToCurrentAxis();
    onIntroCompleted.Invoke();
}

void SindoorHandler::LockHandToCurrentAxis() {
    if (!handTf) return;
    lockedLocalX = handTf->localPosition().x;
    lockedLocalZ = handTf->localPosition().z;
}

engine::Camera* SindoorHandler::StepCamera() const { return Common::StepCamera(); }

void SindoorHandler::Update() {
    // The camera test also protects the calls below: without a camera GetWorldPoint would return
    // the origin, and a drag would measure its rise from there.
    if (isComplete || isIntroPlaying || Common::InputHeld() || !StepCamera()) return;
    Common::ReadTouchFirst(activeFingerId, {
                                               .begin = [this](engine::Vector2 p, int finger) { TryStartDrag(p, finger); },
                                               .update = [this](engine::Vector2 p) { DragHand(p); },
                                               .end = [this] { EndDrag(); },
                                               .holding = [this] { return isDragging; },
                                           });
}

void SindoorHandler::TryStartDrag(engine::Vector2 screenPos, int fingerId) {
    if (isDragging || !handTf || !inputCol || !inputCol->isActiveAndEnabled()) return;
    // A pick that hits nothing is refused here as well, because inputCol is known to be set.
    if (Common::CameraPick(StepCamera(), screenPos, componentsLayer.value) != inputCol.get()) return;
    activeFingerId = fingerId;
    isDragging = true;
    // Both heights are stored so that the hand moves by the pointer's rise and does not jump to
    // the pointer itself.
    dragStartLocalMouseY = GetLocalY(GetWorldPoint(screenPos));
    dragStartLocalHandY = handTf->localPosition().y;
    engine::Haptics::Play(dragStartHaptic);
    StartDragLoopSfx();
}

void SindoorHandler::DragHand(engine::Vector2 screenPos) {
    if (!isDragging || !handTf) return;
    // Say the press was at height 0.4 with the hand at 1.0 on a rail up to 3. Pointer height 0.9
    // gives a rise of 0.5 and puts the hand at 1.5. Back at 0.6 the wanted height is 1.2, but the
    // hand stays at 1.5. A pointer below 0.4 counts as no rise.
    const float rise = std::max(GetLocalY(GetWorldPoint(screenPos)) - dragStartLocalMouseY, 0.0f);
    const float wanted = std::clamp(dragStartLocalHandY + rise, minLocalY, maxLocalY);
    // Never down: a finger that drops back leaves the hand where it got to.
    const float y = std::max(wanted, handTf->localPosition().y);
    handTf->SetLocalPosition(engine::Vector3(lockedLocalX, y, lockedLocalZ));
    if (HasReachedTop()) CompleteLevel();
}

// The hand stays at the height it reached, and the next press measures its rise from there.
void SindoorHandler::EndDrag() {
    isDragging = false;
    activeFingerId = kNoFinger;
    StopDragLoopSfx();
}

engine::Vector3 SindoorHandler::GetWorldPoint(engine::Vector2 screenPos) const {
    engine::Camera* camera = StepCamera();
    if (!camera) return engine::Vector3(0.0f);
    // The depth is the camera's distance from the plane z = 0, where the point is wanted: a camera
    // at z = -10 gives 10.
    const float depth = std::fabs(camera->transform()->position().z);
    const engine::Vector3 p = camera->ScreenToWorldPoint(engine::Vector3(screenPos, depth));
    return engine::Vector3(p.x, p.y, 0.0f);
}

float SindoorHandler::GetLocalY(engine::Vector3 worldPoint) const { return GetLocalPoint(worldPoint).y; }

engine::Vector3 SindoorHandler::GetLocalPoint(engine::Vector3 worldPoint) const {
    return handParent ? handParent->InverseTransformPoint(worldPoint) : worldPoint;
}

// The top point's height is read anew here, while DragHand clamps to the maxLocalY stored in
// Awake. The point must therefore keep its height relative to the hand's parent, or the clamp
// could stop the hand short of it.
bool SindoorHandler::HasReachedTop() const {
    return handTf && topTargetTf &&
           std::fabs(handTf->localPosition().y - GetLocalY(topTargetTf->position())) <= reachThreshold;
}

void SindoorHandler::CompleteLevel() {
    if (isComplete || !handTf || !topTargetTf) return;
    isDragging = false;
    // Set before any event goes out, so a listener that leads back here returns at the guard, and
    // further DragHand calls end at isDragging.
    isComplete = true;
    activeFingerId = kNoFinger;
    StopDragLoopSfx();
    GameBase::isInputDisabled = true;
    engine::Haptics::Play(completeHaptic);
    PlayCompleteSfx();
    // Listeners run while the hand is still at the top, before its return begins.
    onLevelCompleteStarted.Invoke();
    EventsManager::onDisableUI();
    engine::tweens::Kill(handTf.get());
    if (completeSnapDuration <= 0.0f) {
        handTf->SetLocalPosition(handStartLocalPos);
        CompleteLevelFlow();
        return;
    }
    completeTween = engine::tweens::LocalMove(handTf.get(), handStartLocalPos, completeSnapDuration)
                        .SetEase(completeSnapEase)
                        .SetLink(gameObject())
                        .OnComplete([self = engine::Ref<SindoorHandler>(this)] {
                            if (!self) return;
                            self->completeTween = {};
                            self->CompleteLevelFlow();
                        });
}

void SindoorHandler::CompleteLevelFlow() {
    // With the header's defaults the request comes 0.12 + 0.2 = 0.32 seconds after the win.
    // CompletionSeconds reports the same sum, so a change to this timing has to be made there too.
    if (levelCompleteDelay > 0.0f) EventsManager::ScheduleLevelComplete(this, levelCompleteDelay);
    else EventsManager::onLevelComplete();
}

void SindoorHandler::StartDragLoopSfx() {
    if (isDragSfxPlaying) return;
    // The flag is set only when PlayLoop returns true, so StopDragLoopSfx leaves the source alone
    // if no loop was started here.
    if (Rail::PlayLoop(Velmora::Core::AudioSources::gameplaySounds, dragLoopSfxName)) isDragSfxPlaying = true;
}

void SindoorHandler::StopDragLoopSfx() {
    if (!isDragSfxPlaying || !Velmora::Core::ServiceManager::instance()) return;
    Common::StopGameplaySfx(Velmora::Core::AudioSources::gameplaySounds);
    isDragSfxPlaying = false;
}

// Uses the second source, apart from the one whose drag loop CompleteLevel has just stopped.
void SindoorHandler::PlayCompleteSfx() { Common::PlayGameplaySfx(Velmora::Core::AudioSources::gameplaySounds2, completeSfxName); }

// Ends what could outlast the handler's active time: the loop and the tweens that move the hand.
void SindoorHandler::OnDisable() {
    StopDragLoopSfx();
    if (handTf) engine::tweens::Kill(handTf.get());
    introTween.Kill();
    completeTween.Kill();
    introTween = {};
    completeTween = {};
}

std::vector<RailSlide> SindoorHandler::RemainingSlides() const {
    if (isComplete || !handTf || !topTargetTf) return {};
    const engine::Vector3 hand = handTf->position(), top = topTargetTf->position();
    // The offset is in world units, unlike the rail's heights, and has no sideways part because
    // the hand's x is locked. A hand at y = -1 under a top at 2.5 gives (0, 3.5).
    return {{engine::Ref<engine::GameObject>(handTf->gameObject()), engine::Vector2(0.0f, top.y - hand.y)}};
}

}  // namespace Velmora::Trickset::Sindoor
