/*
 * Runs a level in which an ant is dragged up a road past walkers to a goal line. Each ungated
 * frame reads the pointer, animates the ant, moves the walkers, then tests for a hit and last for
 * the goal. A hit sets `isStunned`, which blocks dragging, further hits and the goal until the
 * shake, the wait and the glide back to the start are over. Reaching the goal sets `isComplete`,
 * ends the stun tweens and requests completion.
 */
#include "levels/drag/AntRoad/AntRoadLevelController.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "levels/drag/templates/controller/ControllerKit.h"

namespace Velmora::Trickset::AntRoad {

namespace {
constexpr float kBelowStart = 0.35f;  // world units the ant may be pulled below its start
constexpr float kAboveGoal = 0.2f;    // and above the goal line
constexpr float kShakeSeconds = 0.28f;
constexpr float kExitSeconds = 0.35f;
}  // namespace

void AntRoadLevelController::PlayGameplaySfx(const std::string& sfxName) { Controller::PlayGameplaySfx(sfxName); }

void AntRoadLevelController::Start() {
    gameplayCamera = Controller::ChooseCamera(Controller::CameraChoice::GameplayElseMain);
    InitializeAnt();
    InitializeWalkers();
}

// The ant's x and y from the scene are replaced by 0 and startY, and only its z is kept. The
// resulting position is also where a stun sends it back to.
void AntRoadLevelController::InitializeAnt() {
    if (dizzyRoot) dizzyRoot->SetActive(false);
    if (!antRoot) return;
    antStartPosition = engine::Vector3(0.0f, startY, antRoot->position().z);
    antRoot->SetPosition(antStartPosition);
    ShowBody(antStop);
}

void AntRoadLevelController::InitializeWalkers() {
    for (AntRoadWalker& w : walkers) w.Initialize();
}

void AntRoadLevelController::Update() {
    // Under the gate the whole road stands still, walkers included.
    if (Controller::Gated(isComplete) || Controller::OverInterface()) return;
    HandleInput();
    UpdateAntAnimation();
    UpdateWalkers();
    CheckFootHits();
    CheckGoal();
}

// The depth handed to the camera is its distance to the plane at z: a camera at z -10 and a plane
// at 0 give 10. Writing z back keeps the point exactly on that plane. Without a camera the result
// is the plane's origin.
engine::Vector3 AntRoadLevelController::GetPointerWorldPoint(float z) const {
    engine::Camera* camera = gameplayCamera ? gameplayCamera.get() : engine::Camera::main();
    if (!camera) return engine::Vector3(0.0f, 0.0f, z);
    const float depth = std::fabs(camera->transform()->position().z - z);
    engine::Vector3 p = camera->ScreenToWorldPoint(engine::Vector3(engine::Input::PrimaryPointer().position, depth));
    p.z = z;
    return p;
}

void AntRoadLevelController::HandleInput() {
    engine::Camera* camera = gameplayCamera ? gameplayCamera.get() : engine::Camera::main();
    // While stunned the pointer is not read, so a finger kept down through the stun does not take
    // the ant up again; that needs a new press.
    if (!camera || !antRoot || isStunned) return;
    const engine::PointerState pointer = engine::Input::PrimaryPointer();
    const engine::Vector3 p = GetPointerWorldPoint(antRoot->position().z);
    if (pointer.down && !Controller::OverInterface()) {
        const engine::Vector2 d = engine::Vector2(p) - engine::Vector2(antRoot->position());
        if (d.x * d.x + d.y * d.y <= antGrabRadius * antGrabRadius) {
            isDragging = true;
            // Keeping the offset from the press stops the ant from jumping so that its centre sits
            // under the finger.
            antDragOffset = antRoot->position() - p;
            engine::tweens::Kill(antRoot.get());
        }
    }
    if (pointer.held && isDragging) MoveAntTo(p + antDragOffset);
    if (pointer.up) isDragging = false;
}

// The upper limit lies a little beyond goalY, so the goal line is within reach of a drag. With
// startY -4 and goalY 4, y stays between -4.35 and 4.2.
void AntRoadLevelController::MoveAntTo(engine::Vector3 target) {
    const float x = std::clamp(target.x, minAntX, maxAntX);
    const float y = std::clamp(target.y, startY - kBelowStart, goalY + kAboveGoal);
    antRoot->SetPosition(engine::Vector3(x, y, antRoot->position().z));
}

// The walk pictures alternate for as long as the ant is held, even if the finger rests. The
// standing picture stays until the first period is over, and `antStepFlag` outlives the drag, so
// the next one carries on with the other picture.
void AntRoadLevelController::UpdateAntAnimation() {
    if (isStunned || !antBody) return;
    if (!isDragging) {
        antStepTimer = 0.0f;
        ShowBody(antStop);
        return;
    }
    antStepTimer += engine::Time::deltaTime();
    if (antStepTimer < antStepPeriod) return;
    // The timer restarts from zero instead of keeping the excess, so a long frame gives one step,
    // not several.
    antStepTimer = 0.0f;
    ShowBody(antStepFlag ? antWalk2 : antWalk1);
    antStepFlag = !antStepFlag;
}

void AntRoadLevelController::UpdateWalkers() {
    const float dt = engine::Time::deltaTime();
    for (AntRoadWalker& w : walkers) w.Tick(dt, walkerLoopLeftX, walkerLoopRightX, walkerBobAmount);
}

// Runs after the ant and the walkers have moved, so it compares this frame's positions. One
// touching walker is enough, and the rest are not tested.
void AntRoadLevelController::CheckFootHits() {
    if (isStunned || !antRoot) return;
    for (const AntRoadWalker& w : walkers) {
        if (!w.IsTouching(antRoot->position(), antHitRadius)) continue;
        TriggerStun();
        return;
    }
}

void AntRoadLevelController::KillStun() {
    resetTween.Kill();
    stunTween.Kill();
}

// Starts the shake and, beside it, a timer that leads to ResetAfterStun(). `isStunned` is cleared
// only at the end of the glide back, so the ant is out of play for stunDuration plus
// resetDuration, while the walkers keep moving.
void AntRoadLevelController::TriggerStun() {
    if (isStunned || isComplete) return;
    // The drag must end here, or the ant would follow the finger again once the stun is over.
    isDragging = false;
    isStunned = true;
    PlayGameplaySfx(interactSfxName);
    KillStun();
    ShowBody(antDead);
    if (dizzyRoot) dizzyRoot->SetActive(true);
    // Any other tween on the ant is ended first, so the shake is alone in moving it.
    engine::tweens::Kill(antRoot.get());
    stunTween = engine::tweens::ShakePosition(antRoot.get(), kShakeSeconds,
                                              engine::Vector3(stunShakeStrength.x, stunShakeStrength.y, 0.0f), 12, 70.0f,
                                              false, true);
    const engine::Ref<AntRoadLevelController> self(this);
    resetTween = engine::tweens::DelayedCall(stunDuration, [self] {
                     // The controller may be gone when the delay runs out, so the reference is
                     // tested before use.
                     if (self) self->ResetAfterStun();
                 }).SetTarget(this).SetLink(gameObject());
}

void AntRoadLevelController::ResetAfterStun() {
    // After a win the ant is on its way out and must not be pulled back to the start.
    if (isComplete) return;
    if (!antRoot) {
        // With no ant there is no glide whose end could clear the stun, so it is cleared at once.
        isStunned = false;
        return;
    }
    // A stunDuration shorter than the 0.28 second shake would leave the shake running into the
    // glide.
    engine::tweens::Kill(antRoot.get());
    const engine::Ref<AntRoadLevelController> self(this);
    engine::tweens::Move(antRoot.get(), antStartPosition, resetDuration)
        .SetEase(engine::Ease::OutQuad)
        .OnComplete([self] {
            if (!self) return;
            self->ShowBody(self->antStop);
            if (self->dizzyRoot) self->dizzyRoot->SetActive(false);
            self->isStunned = false;
        });
}

// Only the height counts, at any x. A hit found earlier in the same frame wins over the goal,
// because the ant is then already stunned.
void AntRoadLevelController::CheckGoal() {
    if (isStunned || !antRoot) return;
    if (antRoot->position().y >= goalY) TriggerComplete();
}

// Uses `antRoot` without a test, so a caller must have checked it, as CheckGoal() does.
void AntRoadLevelController::TriggerComplete() {
    if (isComplete) return;
    isComplete = true;
    isDragging = false;
    KillStun();
    if (dizzyRoot) dizzyRoot->SetActive(false);
    ShowBody(antStop);
    engine::tweens::Kill(antRoot.get());
    // This tween is not bound by the drag limits, so goalExitY may lie beyond them.
    engine::tweens::MoveY(antRoot.get(), goalExitY, kExitSeconds).SetEase(engine::Ease::OutQuad);
    Controller::RequestCompletion(*this, onLevelCompleteStarted, completeDelay, false, completeSfxName);
}

// KillStun() covers only the shake and the timer; the glide back and the exit move are reached
// through the ant's transform.
void AntRoadLevelController::OnDestroy() {
    KillStun();
    if (antRoot) engine::tweens::Kill(antRoot.get());
}

// An unset picture leaves the current one showing, so a level may do without some of them.
void AntRoadLevelController::ShowBody(const engine::AssetRef<engine::Sprite>& sprite) {
    if (antBody && sprite) antBody->sprite = sprite;
}

engine::GameObject* AntRoadLevelController::HeldPiece() const {
    return isDragging && antRoot ? antRoot->gameObject() : nullptr;
}

// Gives a single move while the level is open: the ant to x 0, halfway into the room above the
// goal line. With goalY 4 that is 4.1, past the line yet inside the drag limit of 4.2. Walkers on
// the way are not considered.
std::vector<ControllerMove> AntRoadLevelController::RemainingMoves() const {
    if (isComplete || !antRoot) return {};
    const engine::Vector3 goal(0.0f, goalY + kAboveGoal * 0.5f, antRoot->position().z);
    return {{engine::Ref<engine::GameObject>(antRoot->gameObject()), {}, goal, false}};
}

// State that changes during play, such as `isStunned` and `antStepTimer`, is registered along with
// the settings; the two tween handles are not.
void AntRoadLevelController::Describe(engine::Schema<AntRoadLevelController>& s) {
    s.Base<engine::Behaviour>();
    s.Field("antRoot", &AntRoadLevelController::antRoot);
    s.Field("antBody", &AntRoadLevelController::antBody);
    s.Field("antWalk1", &AntRoadLevelController::antWalk1);
    s.Field("antWalk2", &AntRoadLevelController::antWalk2);
    s.Field("antStop", &AntRoadLevelController::antStop);
    s.Field("antDead", &AntRoadLevelController::antDead);
    s.Field("dizzyRoot", &AntRoadLevelController::dizzyRoot);
    s.Field("antStepPeriod", &AntRoadLevelController::antStepPeriod);
    s.Field("antHitRadius", &AntRoadLevelController::antHitRadius);
    s.Field("antGrabRadius", &AntRoadLevelController::antGrabRadius);
    s.Field("goalY", &AntRoadLevelController::goalY);
    s.Field("startY", &AntRoadLevelController::startY);
    s.Field("minAntX", &AntRoadLevelController::minAntX);
    s.Field("maxAntX", &AntRoadLevelController::maxAntX);
    s.Field("goalExitY", &AntRoadLevelController::goalExitY);
    s.Field("walkers", &AntRoadLevelController::walkers);
    s.Field("walkerLoopLeftX", &AntRoadLevelController::walkerLoopLeftX);
    s.Field("walkerLoopRightX", &AntRoadLevelController::walkerLoopRightX);
    s.Field("walkerBobAmount", &AntRoadLevelController::walkerBobAmount);
    s.Field("stunDuration", &AntRoadLevelController::stunDuration);
    s.Field("resetDuration", &AntRoadLevelController::resetDuration);
    s.Field("stunShakeStrength", &AntRoadLevelController::stunShakeStrength);
    s.Field("completeDelay", &AntRoadLevelController::completeDelay);
    s.Field("interactSfxName", &AntRoadLevelController::interactSfxName);
    s.Field("completeSfxName", &AntRoadLevelController::completeSfxName);
    s.Field("onLevelCompleteStarted", &AntRoadLevelController::onLevelCompleteStarted);
    s.Field("gameplayCamera", &AntRoadLevelController::gameplayCamera);
    s.Field("isComplete", &AntRoadLevelController::isComplete);
    s.Field("isDragging", &AntRoadLevelController::isDragging);
    s.Field("isStunned", &AntRoadLevelController::isStunned);
    s.Field("antStepTimer", &AntRoadLevelController::antStepTimer);
    s.Field("antStepFlag", &AntRoadLevelController::antStepFlag);
    s.Field("antDragOffset", &AntRoadLevelController::antDragOffset);
    s.Field("antStartPosition", &AntRoadLevelController::antStartPosition);
}

}  // namespace Velmora::Trickset::AntRoad
