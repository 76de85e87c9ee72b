/*
 * Lets the player drag the scissors, which glide and turn towards the finger. OnMouseDown sets
 * isTapped and switches on the animation, sound and collider; while it is set, Update reads the
 * pointer into targetPosition and targetRotation, and isDragging lets the scissors move towards
 * them. Release clears both flags and switches everything off again, so the collider can strike
 * buttons only between press and lift.
 */
#include "levels/rub/ButtonRipping/ScissorsManager.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/LookRotation.h"
#include "engine/core/RotateTowards.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/fx/Animator.h"
#include "levels/common/InputGate.h"
#include "levels/common/OwnLoop.h"

namespace Velmora::Trickset::ButtonRipping {

namespace {
constexpr float kTurnDistanceSq = 0.01f;  // world units squared: closer moves keep the facing
constexpr float kStill = 0.00001f;        // world units: no direction below this
}  // namespace

void ScissorsManager::Describe(engine::Schema<ScissorsManager>& s) {
    s.Base<engine::Behaviour>();
    s.Field("maxMoveSpeed", &ScissorsManager::maxMoveSpeed);
    s.Field("maxRotationSpeed", &ScissorsManager::maxRotationSpeed);
    s.Field("smoothingFactor", &ScissorsManager::smoothingFactor);
    s.Field("animator", &ScissorsManager::animator);
    s.Field("soundFX", &ScissorsManager::soundFX);
    s.Field("collider2D", &ScissorsManager::collider2D);
    s.Field("targetPosition", &ScissorsManager::targetPosition);
    s.Field("targetRotation", &ScissorsManager::targetRotation);
    s.Field("isDragging", &ScissorsManager::isDragging);
    s.Field("isTapped", &ScissorsManager::isTapped);
    s.Field("isGameComplete", &ScissorsManager::isGameComplete);
}

void ScissorsManager::Start() {
    // The targets start at the present pose, replacing any scene values, so a drag does not pull
    // the scissors away before the finger has moved.
    targetPosition = transform()->position();
    targetRotation = transform()->rotation();
    if (collider2D) collider2D->SetEnabled(false);
    if (soundFX) soundFX->mute = true;
}

void ScissorsManager::OnMouseDown() {
    if (Common::InputHeld() || isGameComplete) return;
    isTapped = true;
    if (animator) animator->SetBool("isCutting", true);
    if (soundFX) soundFX->mute = false;
    if (collider2D) collider2D->SetEnabled(true);
    // Taken at the press so that the press position itself does not count as a move in ReadTouch.
    lastScreen_ = engine::Input::PrimaryPointer().position;
}

void ScissorsManager::Update() {
    // The no-network notice holds the drag too, as it holds the press.
    if (isTapped && !Common::InputHeld()) ReadTouch();
    // Runs even while input is held: no new target is read then, but scissors already in a drag
    // still close on the last one.
    if (isDragging) {
        MoveScissor();
        RotateScissor();
    }
    // The loop runs all along, muted while idle, and stops while the sound switch is off.
    Common::HoldOwnLoop(soundFX.get(), soundFX ? soundFX->volume : 0.0f, soundFX ? soundFX->pitch : 1.0f);
}

void ScissorsManager::ReadTouch() {
    const engine::PointerState touch = engine::Input::PrimaryPointer();
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    // The distance from the camera to the plane z = 0: a camera at z -10 gives 10.
    const float depth = -camera->transform()->position().z;
    const engine::Vector3 w = camera->ScreenToWorldPoint(engine::Vector3(touch.position, depth));
    // The lift is tested first, so a press and lift within one frame ends released.
    if (touch.up) {
        Release();
    } else if (touch.down) {
        // A press that lands on something in front of the scissors starts no drag.
        if (TouchesScissors(w)) isDragging = true;
    } else if (touch.held && touch.position != lastScreen_ && isDragging) {
        targetPosition = w;
        const engine::Vector3 v = w - transform()->position();
        // Near the finger the direction jitters, so the facing is kept: an offset of (0.05, 0.05)
        // gives 0.005 and is ignored, while (0.1, 0.1) gives 0.02 and turns the scissors' up axis
        // towards the finger.
        if (glm::dot(v, v) > kTurnDistanceSq)
            targetRotation = engine::math::LookRotation(engine::Vector3(0.0f, 0.0f, 1.0f), v);
    }
    lastScreen_ = touch.position;
}

// Movement stops where it is, short of the target if need be, because Update moves the scissors
// only while isDragging.
void ScissorsManager::Release() {
    isDragging = false;
    isTapped = false;
    StopCutting();
    if (collider2D) collider2D->SetEnabled(false);
}

void ScissorsManager::StopCutting() {
    if (soundFX) soundFX->mute = true;
    if (animator) animator->SetBool("isCutting", false);
}

// Of all colliders under the point the one with the lowest z counts as in front, and on a tie the
// first found is kept. It may sit on a child of the scissors; with none under the point the answer
// is false.
bool ScissorsManager::TouchesScissors(engine::Vector3 world) const {
    const engine::Collider2D* nearest = nullptr;
    for (engine::Collider2D* c : engine::Physics2D::OverlapPointAll(engine::Vector2(world), engine::LayerMask::Everything))
        if (!nearest || c->transform()->position().z < nearest->transform()->position().z) nearest = c;
    return nearest && nearest->transform()->IsChildOf(transform());
}

void ScissorsManager::MoveScissor() {
    // The finger is closed on by smoothingFactor of the gap a second, never faster than
    // maxMoveSpeed: the same glide at any frame rate.
    const float dt = engine::Time::deltaTime();
    const engine::Vector3 p = transform()->position();
    const engine::Vector3 v = targetPosition - p;
    const float d = glm::length(v);
    // Avoids dividing by a zero distance, and does nothing in a frame without elapsed time.
    if (d <= kStill || dt <= 0.0f) return;
    // With a gap of 2, dt 0.02 and smoothingFactor 5 the step is 0.2; a maxMoveSpeed of 8 would
    // cut it to 0.16. Clamping the fraction to 1 keeps a long frame from overshooting the target.
    const float step = std::min(d * std::clamp(dt * smoothingFactor, 0.0f, 1.0f), maxMoveSpeed * dt);
    transform()->SetPosition(p + v / d * step);
}

// Turns at a steady rate rather than by a share of the gap, and goes on turning after the position
// has been reached.
void ScissorsManager::RotateScissor() {
    transform()->SetRotation(
        engine::math::RotateTowards(transform()->rotation(), targetRotation, maxRotationSpeed * engine::Time::deltaTime()));
}

}  // namespace Velmora::Trickset::ButtonRipping
