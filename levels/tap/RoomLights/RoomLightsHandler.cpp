/*
 * Flips a room's lights on a tap and completes the level when every room is in its desired state.
 * Start caches the lights; then a press runs from Update to TryHandleTap, which toggles one room,
 * re-reads them all and tests for completion. A room's state is derived from its lights' active
 * flags, so it has to be refreshed after a change and before TryCompleteLevel compares it. That
 * test is made only after a tap on a room.
 */
#include "levels/tap/RoomLights/RoomLightsHandler.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "framework/events/EventsManager.h"
#include "framework/events/GameBase.h"
#include "levels/common/CameraPick.h"
#include "levels/common/GameplaySfx.h"
#include "levels/common/InputGate.h"
#include "levels/common/StepCamera.h"

namespace Velmora::Trickset::RoomLights {

namespace {
using Velmora::Core::AudioSources;

// An empty string counts as blank too, since the search finds no character in it.
bool Blank(const std::string& s) { return s.find_first_not_of(" \t\r\n") == std::string::npos; }
}  // namespace

// ---- a room ----

void RoomLightsHandler::RoomLightItem::Describe(engine::Schema<RoomLightItem>& s) {
    s.Field("targetCollider", &RoomLightItem::targetCollider);
    s.Field("desiredState", &RoomLightItem::desiredState);
    s.Field("state", &RoomLightItem::state);
    s.Field("childObjects", &RoomLightItem::childObjects);
}

// Rebuilds the list from the collider's direct children, replacing whatever it held. A room
// without a collider has no lights and counts as dark.
void RoomLightsHandler::RoomLightItem::CacheChildren() {
    childObjects.clear();
    if (!targetCollider) {
        state = RoomLightState::Disabled;
        return;
    }
    for (engine::Transform* child : targetCollider->transform()->children()) childObjects.emplace_back(child->gameObject());
    RefreshState();
}

void RoomLightsHandler::RoomLightItem::RefreshState() {
    for (const auto& light : childObjects)
        if (light && light->activeSelf()) {
            // One lit light is enough to make the room Enabled; a room with no lights falls
            // through to Disabled.
            state = RoomLightState::Enabled;
            return;
        }
    state = RoomLightState::Disabled;
}

void RoomLightsHandler::RoomLightItem::ToggleChildren() {
    // Decided once for the whole room, so mixed lights fall into step: with one of three lit the
    // room is Enabled, the first tap turns all off and the next turns all on.
    const bool on = state == RoomLightState::Disabled;
    for (const auto& light : childObjects)
        if (light) light->SetActive(on);
    // Read back from the lights instead of assumed, so a room without lights stays Disabled after
    // a toggle.
    RefreshState();
}

// ---- the level ----

void RoomLightsHandler::Describe(engine::Schema<RoomLightsHandler>& s) {
    s.Base<engine::Behaviour>();
    s.Field("tappableLayer", &RoomLightsHandler::tappableLayer);
    s.Field("roomLightItems", &RoomLightsHandler::roomLightItems);
    s.Field("completionSoundName", &RoomLightsHandler::completionSoundName);
    s.Field("completionFadeDelay", &RoomLightsHandler::completionFadeDelay);
    s.Field("isLevelCompleted", &RoomLightsHandler::isLevelCompleted);
}

void RoomLightsHandler::Start() {
    for (RoomLightItem& room : roomLightItems) room.CacheChildren();
}

void RoomLightsHandler::Update() {
    if (isLevelCompleted || Common::InputHeld()) return;
    // The camera test also protects GetMouseWorldPoint, which uses the camera without checking it.
    if (!Common::StepCamera() || !engine::Input::PrimaryPointer().down || EventsManager::IsPointerOverUI()) return;
    TryHandleTap();
}

engine::Vector3 RoomLightsHandler::GetMouseWorldPoint() const {
    engine::Camera* cam = Common::StepCamera();
    // The camera's distance from the z = 0 plane, where the rooms are tested: a camera at z = -10
    // gives a depth of 10.
    const float depth = std::abs(cam->transform()->position().z);
    engine::Vector3 p = Common::PointerWorld(cam, engine::Input::PrimaryPointer().position, depth);
    p.z = 0.0f;
    return p;
}

void RoomLightsHandler::TryHandleTap() {
    const engine::Vector3 p = GetMouseWorldPoint();
    // A ray of zero length with no direction tests just the point under the pointer.
    const engine::RaycastHit2D hit = engine::Physics2D::Raycast(engine::Vector2(p), engine::Vector2(0.0f), 0.0f,
                                                                Common::MaskOrEveryLayer(tappableLayer));
    engine::Collider2D* collider = hit.collider.get();
    if (!collider) return;
    for (RoomLightItem& room : roomLightItems) {
        if (room.targetCollider.get() != collider) continue;
        PlaySwitchSound();
        room.ToggleChildren();
        // All rooms are re-read because two colliders on one object share the same children, so
        // flipping one room can change another.
        RefreshAllStates();
        TryCompleteLevel();
        return;  // a later room on the same collider is not toggled
    }
}

void RoomLightsHandler::PlaySwitchSound() { Common::PlayGameplaySfx(AudioSources::gameplaySounds2, "doubleclick"); }

void RoomLightsHandler::RefreshAllStates() {
    for (RoomLightItem& room : roomLightItems) room.RefreshState();
}

void RoomLightsHandler::TryCompleteLevel() {
    if (isLevelCompleted) return;
    for (const RoomLightItem& room : roomLightItems)
        if (room.state != room.desiredState) return;
    CompleteLevel();
}

void RoomLightsHandler::CompleteLevel() {
    // Set first, so Update stops taking taps and completion runs once.
    isLevelCompleted = true;
    GameBase::isInputDisabled = true;
    PlayCompletionSound();
    EventsManager::onDisableUI();
    EventsManager::ScheduleLevelComplete(this, completionFadeDelay);
}

void RoomLightsHandler::PlayCompletionSound() {
    // A blank name means the level completes without a sound.
    if (Blank(completionSoundName)) return;
    Common::PlayGameplaySfx(AudioSources::gameplaySounds, completionSoundName);
}

}  // namespace Velmora::Trickset::RoomLights
