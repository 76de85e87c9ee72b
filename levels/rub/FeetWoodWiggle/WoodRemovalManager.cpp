/*
 * Turns a press on the stuck wood and a sideways wiggle into a tilt, and decides when the wiggling
 * was enough to pull the wood out. Update waits for the startup guard, then reads the pointer: a
 * press that lands on the wood resets the drag counters, a held drag goes through Wiggle and a
 * release through StopDragging. Once the swipe rule is met, removeWood sets hasCompleted, which
 * shuts Update down, drops the wood and hands the limb to onActivityComplete for the swap and the
 * completion. Drag distances are screen pixels; the fall is in world units.
 */
#include "levels/rub/FeetWoodWiggle/WoodRemovalManager.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "framework/events/EventsManager.h"
#include "framework/events/GameBase.h"
#include "framework/gameplay/GameManager.h"
#include "levels/common/CameraPick.h"
#include "levels/common/GameplaySfx.h"
#include "levels/rub/templates/swipeguard/SwipeGuard.h"

namespace Velmora::Trickset::FeetWood {

namespace {
using Channel = Velmora::Core::AudioSources;
constexpr float kEaseBackSeconds = 0.25f;
constexpr float kFallDistance = 30.0f, kFallSeconds = 3.5f;  // world units down, seconds
constexpr int kFallOrderRaise = 10;
constexpr float kHealAfter = 1.0f, kCompleteAfter = 1.5f;    // s after the wood comes out
}  // namespace

// Prefers the game manager's camera and falls back to the engine's main camera when there is no
// manager or it has no camera set.
engine::Camera* WoodRemovalManager::stepCamera() const {
    if (GameManager* gm = GameManager::instance.get(); gm && gm->mainCamera) return gm->mainCamera.get();
    return engine::Camera::main();
}

void WoodRemovalManager::Awake() {
    // Starts the guard whose state lives in these fields; Update ignores the pointer until
    // StartupGuardOpen returns true.
    SwipeGuard::BeginStartupGuard(inputAllowedTime, lastStartupPointerHeldTime, startupInputDelay);
}

void WoodRemovalManager::Update() {
    if (hasCompleted || SwipeGuard::FrameHeld()) return;
    if (!SwipeGuard::StartupGuardOpen(startupPointerSettled, lastStartupPointerHeldTime, inputAllowedTime,
                                      startupPointerQuietDuration))
        return;
    const engine::PointerState pointer = engine::Input::PrimaryPointer();
    // Handled before the drag test, so a release eases the wood and marker back even if no drag
    // was running, and the movement of that frame is not counted.
    if (pointer.up) {
        StopDragging();
        return;
    }
    // Only the frame of a press picks a collider, so a finger that goes down beside the wood and
    // slides onto it starts no drag.
    if (!pointer.held || !(pointer.down || isDragging)) return;
    const engine::Vector3 p(pointer.position, 0.0f);
    if (pointer.down &&
        IsWoodHit(Common::CameraPick(stepCamera(), pointer.position, Common::MaskOrEveryLayer(componentsLayer)))) {
        isDragging = true;
        lastMouseX = p.x;
        lastMouseTime = dragStartTime = engine::Time::time();
        // The counters restart with each press on the wood, so several short drags do not add up
        // to a removal.
        dragSamples = 0;
        startDragPosition = p;
        totalDragDistance = 0.0f;
    }
    if (isDragging) Wiggle(p);
}

void WoodRemovalManager::Wiggle(const engine::Vector3& p) {
    const float now = engine::Time::time();
    const float dt = now - lastMouseTime;
    if (dt <= 0.0f) return;  // never in the frame of the press
    const float dx = p.x - lastMouseX;
    lastMouseX = p.x;
    lastMouseTime = now;
    ++dragSamples;
    engine::Transform* wood = WoodObject ? WoodObject->transform() : nullptr;
    if (wood) {
        // A swipe to the right tilts it clockwise, by about 0.1 degree a pixel.
        const engine::Vector3 e = engine::math::ToEuler(wood->localRotation());
        // With 30 pixels in a frame of 0.02 s the speed is 1500 pixels per second; times 0.1 and
        // 0.02 that takes 3 degrees off z.
        float z = e.z - (dx / dt) * baseRotationSpeed * engine::Time::deltaTime();
        // The angle is brought into -180..180 before the clamp: 350 becomes -10, whereas clamped
        // as it stands it would jump to maxRotationZ.
        z = std::fmod(z, 360.0f);
        if (z > 180.0f) z -= 360.0f;
        if (z <= -180.0f) z += 360.0f;
        z = std::clamp(z, minRotationZ, maxRotationZ);
        wood->SetLocalRotation(engine::math::Euler({e.x, e.y, z}));
        MoveSignal(z);
    }
    // Left and right both count, so wiggling back and forth keeps adding here, while the distance
    // from the press point handed to the rule shrinks again on the way back.
    totalDragDistance += std::abs(dx);
    const SwipeGuard::SwipeRule rule{dragThreshold, minDragSamples, minDragDisplacement, minDragDuration};
    if (SwipeGuard::SwipeComplete(rule, totalDragDistance, dragSamples, glm::distance(startDragPosition, p),
                                  now - dragStartTime))
        removeWood();
}

// Walks up from the collider through its parents, so a collider on a child of the wood counts as
// the wood.
bool WoodRemovalManager::IsWoodHit(const engine::Collider2D* hit) const {
    if (!hit || !WoodObject) return false;
    for (engine::Transform* t = hit->transform(); t; t = t->parent())
        if (t->gameObject() == WoodObject.get()) return true;
    return false;
}

// Maps the tilt range linearly onto the marker's local x: with the default limits -30 degrees
// gives 2.0, 0 gives 2.2 and 30 gives 2.4. Equal limits would divide by zero, so they give
// signalMinX.
void WoodRemovalManager::MoveSignal(float zRotation) {
    engine::Transform* marker = woodBone ? woodBone->transform() : nullptr;
    if (!marker) return;
    const float span = maxRotationZ - minRotationZ;
    const float t = span == 0.0f ? 0.0f : std::clamp((zRotation - minRotationZ) / span, 0.0f, 1.0f);
    engine::Vector3 p = marker->localPosition();
    p.x = signalMinX + t * (signalMaxX - signalMinX);
    marker->SetLocalPosition(p);
}

void WoodRemovalManager::StopDragging() {
    isDragging = false;
    if (engine::Transform* marker = woodBone ? woodBone->transform() : nullptr)
        engine::tweens::LocalMoveX(marker, kSignalRestX, kEaseBackSeconds).SetLink(marker->gameObject());
    if (engine::Transform* wood = WoodObject ? WoodObject->transform() : nullptr)
        engine::tweens::LocalRotateQuaternion(wood, engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f), kEaseBackSeconds)
            .SetLink(wood->gameObject());
}

void WoodRemovalManager::removeWood() {
    if (hasCompleted) return;
    // Both flags change before anything else happens, so neither Update nor NextSwipe offers the
    // wood again.
    isDragging = false;
    hasCompleted = true;
    Common::PlayGameplaySfx(Channel::gameplaySounds, "woodRemove");
    engine::Transform* wood = WoodObject ? WoodObject->transform() : nullptr;
    if (!wood) return;
    if (const engine::Camera* camera = stepCamera()) {
        const engine::Vector2 pointer = engine::Input::PrimaryPointer().position;
        const engine::Vector3 w = camera->ScreenToWorldPoint({pointer.x, pointer.y, 0.0f});
        // The wood drops from under the finger but keeps its own depth.
        wood->SetPosition({w.x, w.y, wood->position().z});
    }
    GameBase::isInputDisabled = true;
    // The limb must be read before the wood is moved to its new parent; afterwards parent() would
    // be this component's own transform. The move matters too: the limb is hidden after 1 s, and
    // the wood, falling for 3.5 s, would vanish with it.
    engine::Transform* limb = wood->parent();
    onActivityComplete(limb ? limb->gameObject() : nullptr);
    // Off the limb, but kept under the level object so it leaves with the level.
    wood->SetParent(transform(), true);
    engine::tweens::MoveY(wood, wood->position().y - kFallDistance, kFallSeconds).SetLink(wood->gameObject());
    if (auto* r = wood->gameObject()->GetComponent<engine::SpriteRenderer>()) r->sortingOrder += kFallOrderRaise;
}

void WoodRemovalManager::onActivityComplete(engine::GameObject* limb) {
    EventsManager::onDisableUI();
    // The delayed call holds a reference and tests it when it runs, as the limb may be null from
    // the start or gone by then.
    engine::Ref<engine::GameObject> injured(limb);
    engine::tweens::DelayedCall(kHealAfter,
                                [this, injured] {
                                    if (injured) injured->SetActive(false);
                                    Common::PlayGameplaySfx(Channel::gameplaySounds2, "trunkSound");
                                    if (newArm) newArm->SetActive(true);
                                })
        .SetTarget(this)
        .SetLink(gameObject());
    EventsManager::ScheduleLevelComplete(this, kCompleteAfter);
}

std::optional<SwipeGuard::Swipe> WoodRemovalManager::NextSwipe() const {
    if (hasCompleted || !WoodObject) return std::nullopt;
    return SwipeGuard::Swipe{SwipeGuard::Swipe::Kind::Wiggle, WoodObject};
}

// Registers the tunable fields for scene data; the state of a running drag, such as dragSamples,
// is left out.
void WoodRemovalManager::Describe(engine::Schema<WoodRemovalManager>& s) {
    using C = WoodRemovalManager;
    s.Base<engine::Behaviour>();
    s.Field("WoodObject", &C::WoodObject);
    s.Field("woodBone", &C::woodBone);
    s.Field("newArm", &C::newArm);
    s.Field("baseRotationSpeed", &C::baseRotationSpeed);
    s.Field("minRotationZ", &C::minRotationZ);
    s.Field("maxRotationZ", &C::maxRotationZ);
    s.Field("dragThreshold", &C::dragThreshold);
    s.Field("startupInputDelay", &C::startupInputDelay);
    s.Field("startupPointerQuietDuration", &C::startupPointerQuietDuration);
    s.Field("minDragDuration", &C::minDragDuration);
    s.Field("minDragDisplacement", &C::minDragDisplacement);
    s.Field("minDragSamples", &C::minDragSamples);
    s.Field("signalMinX", &C::signalMinX);
    s.Field("signalMaxX", &C::signalMaxX);
    s.Field("componentsLayer", &C::componentsLayer);
}

}  // namespace Velmora::Trickset::FeetWood
