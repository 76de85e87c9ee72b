/*
 * Turns a press on a listed piece into a drag, measures how far the finger has risen and asks the
 * level to pull the piece off once the swipe test passes. Update drives this each frame, behind
 * the completion flag, the input gate and the start-up guard. The derived level supplies the
 * records, the visual and the pull-off through hooks; its visual can call MeasureHeld, which also
 * counts the samples the test needs, and its pull-off can call CountPulledOff. NextSwipe reads the
 * same pieces to tell the solver what is left.
 */
#include "levels/rub/templates/swipeguard/SwipePuller.h"

#include <algorithm>
#include <limits>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "framework/events/GameBase.h"
#include "framework/gameplay/GameManager.h"
#include "levels/common/CameraPick.h"
#include "levels/common/ChannelState.h"
#include "levels/common/GameplaySfx.h"
#include "levels/rub/templates/swipeguard/SwipeGuard.h"

namespace Velmora::Trickset::SwipeGuard {

namespace {
using Channel = Velmora::Core::AudioSources;
}  // namespace

engine::Camera* SwipePuller::stepCamera() const {
    if (GameManager* gm = GameManager::instance.get(); gm && gm->mainCamera) return gm->mainCamera.get();
    return engine::Camera::main();
}

// A level that overrides Awake must still call this one, or the guard is never armed and the
// records are not built through it.
void SwipePuller::Awake() {
    BeginStartupGuard(inputAllowedTime, lastStartupPointerHeldTime, startupInputDelay);
    InitializeHairStates();
}

void SwipePuller::Update() {
    if (hasCompleted || FrameHeld()) return;
    if (!StartupGuardOpen(startupPointerSettled, lastStartupPointerHeldTime, inputAllowedTime,
                          startupPointerQuietDuration))
        return;
    const engine::PointerState pointer = engine::Input::PrimaryPointer();
    if (pointer.up) {
        StopDragging();
        return;
    }
    if (!pointer.held) return;
    const engine::Vector3 p(pointer.position, 0.0f);
    if (pointer.down) {
        engine::Collider2D* hit =
            Common::CameraPick(stepCamera(), pointer.position, Common::MaskOrEveryLayer(componentsLayer));
        if (hit && ResolveHairObject(hit->gameObject())) BeginDragging(hit->gameObject(), p);
    }
    if (!isDragging) return;
    const float u = UpdateHairVisual(p);
    const SwipeRule rule{dragThreshold, minDragSamples, minDragDisplacement, minDragDuration};
    // The upward swipe serves as both measure and displacement, so with the default limits of 50
    // and 80 pixels a rise of 70 passes the first and fails the second. Time and samples both
    // matter: 0.25 s is about 15 frames at 60 per second but only 3 at 10 per second, where the
    // five samples decide.
    if (SwipeComplete(rule, u, dragSamples, u, engine::Time::time() - dragStartTime)) RemoveHair(p);
}

engine::GameObject* SwipePuller::ResolveHairObject(engine::GameObject* clicked) const {
    // The list order decides, not the nearest ancestor: if a piece and its child are both listed,
    // parent first, a click on the child gives the parent. A null click finds nothing.
    for (const auto& piece : hairObjects)
        for (engine::Transform* t = clicked ? clicked->transform() : nullptr; piece && t; t = t->parent())
            if (t->gameObject() == piece.get()) return piece.get();
    return nullptr;
}

void SwipePuller::BeginDragging(engine::GameObject* clicked, engine::Vector3 screenPoint) {
    engine::GameObject* piece = ResolveHairObject(clicked);
    if (!piece || !HasState(piece)) return;
    activeHair = piece;
    isDragging = true;
    dragStartTime = engine::Time::time();
    dragSamples = 0;
    startDragPosition = lastPointerScreenPosition = screenPoint;
    // A piece grabbed while still easing home would otherwise be moved by its tweens and the drag
    // at once.
    engine::tweens::Kill(piece->transform());
}

void SwipePuller::UpdateStretchHairSound(engine::Vector3 screenPoint) {
    if (glm::distance(screenPoint, lastPointerScreenPosition) > swipeMovementThreshold) {
        // A clip still running is left alone, and one that has ended starts again as long as the
        // finger moves.
        if (!Common::GameplayChannelPlaying(Channel::gameplaySounds))
            Common::PlayGameplaySfx(Channel::gameplaySounds, StretchClip());
    } else {
        StopStretchHairSound();
    }
    lastPointerScreenPosition = screenPoint;
}

void SwipePuller::StopStretchHairSound() { Common::StopGameplaySfx(Channel::gameplaySounds); }

engine::Vector3 SwipePuller::GetPointerWorldPosition(engine::Vector3 reference, engine::Vector3 screenPoint) const {
    return PointerWorldAt(stepCamera(), reference, screenPoint);
}

// Needs a held piece, as activeHair is used unchecked. The sound is updated before the early
// returns, so the last pointer position stays current even when nothing is measured. Without a
// camera the pivot itself comes back as the finger's position, the offset is zero and the piece
// goes to rest.
std::optional<SwipePuller::Held> SwipePuller::MeasureHeld(engine::Vector3 screenPoint) {
    engine::Transform* t = activeHair->transform();
    const engine::Vector3 d = GetPointerWorldPosition(t->position(), screenPoint) - t->position();
    UpdateStretchHairSound(screenPoint);
    if (glm::dot(d, d) <= std::numeric_limits<float>::denorm_min()) {  // exactly on the pivot
        ResetHairPoseInstant();
        return std::nullopt;
    }
    // Counted before the upward test, so frames at or below the press height are samples too; only
    // those on the pivot are not.
    ++dragSamples;
    const float u = std::max(0.0f, screenPoint.y - startDragPosition.y);
    if (u == 0.0f) {
        ResetHairPoseInstant();
        return std::nullopt;
    }
    return Held{d, u};
}

bool SwipePuller::CountPulledOff() {
    ++removedHairCount;
    // StateCount has to go on counting pieces already pulled: if their records were dropped, a
    // level of four would complete at the second pull, with 2 removed and 2 left.
    if (removedHairCount < StateCount()) return false;
    hasCompleted = true;
    GameBase::isInputDisabled = true;
    return true;
}

std::optional<Swipe> SwipePuller::NextSwipe() const {
    for (const auto& piece : hairObjects) {
        if (!piece || !HasState(piece.get())) continue;
        // An enabled collider marks a piece as still to be pulled, so a level's RemoveHair must
        // disable it or the solver is given the same piece again.
        if (auto* c = piece->GetComponent<engine::Collider2D>(); c && c->enabled()) return Swipe{Swipe::Kind::Up, piece};
    }
    return std::nullopt;
}

void SwipePuller::Describe(engine::Schema<SwipePuller>& s) {
    using C = SwipePuller;
    s.Base<engine::Behaviour>();
    s.Field("hairObjects", &C::hairObjects);
    s.Field("dragThreshold", &C::dragThreshold);
    s.Field("stretchPerWorldUnit", &C::stretchPerWorldUnit);
    s.Field("maxStretchMultiplier", &C::maxStretchMultiplier);
    s.Field("stretchSmoothSpeed", &C::stretchSmoothSpeed);
    s.Field("swipeMovementThreshold", &C::swipeMovementThreshold);
    s.Field("startupInputDelay", &C::startupInputDelay);
    s.Field("startupPointerQuietDuration", &C::startupPointerQuietDuration);
    s.Field("minDragDuration", &C::minDragDuration);
    s.Field("minDragDisplacement", &C::minDragDisplacement);
    s.Field("minDragSamples", &C::minDragSamples);
    s.Field("componentsLayer", &C::componentsLayer);
}

void SwipePuller::EaseHeldHome(const engine::Quaternion& rotation, engine::Vector3 scale, float seconds) {
    engine::Transform* t = activeHair ? activeHair->transform() : nullptr;
    if (!t) return;
    // Ends any earlier ease first, so two never drive the same rotation and scale. Position is not
    // eased here.
    engine::tweens::Kill(t);
    engine::tweens::LocalRotateQuaternion(t, rotation, seconds).SetLink(t->gameObject());
    engine::tweens::Scale(t, scale, seconds).SetLink(t->gameObject());
}

}  // namespace Velmora::Trickset::SwipeGuard
