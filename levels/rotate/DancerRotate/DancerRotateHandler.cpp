/*
 * Turns the picked object after the pointer, frame by frame in Update, until it tilts far enough
 * to win or the pointer lets go. A press stores the object and a reference angle, and while the
 * pointer is held PointerAngle is measured against that reference to get the tilt. A release hands
 * over to SwingBack, which keeps Update idle through isMoving until its tween ends. A win sets
 * GameBase::isInputDisabled and leaves the rest to WinRoutine.
 */
#include "levels/rotate/DancerRotate/DancerRotateHandler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Haptics.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "framework/events/EventsManager.h"
#include "framework/events/GameBase.h"
#include "levels/common/CameraPick.h"
#include "levels/common/GameplaySfx.h"
#include "levels/common/InputGate.h"
#include "levels/common/StepCamera.h"

namespace Velmora::Trickset::DancerRotate {

namespace {

using Velmora::Core::AudioSources;

constexpr float kSwingBackSeconds = 0.25f;
constexpr float kCompleteDelay = 0.5f;  // seconds from the win to the completion

// Sound, pulse and the UI event come at once; only the completion event waits. It uses no member
// of the handler.
engine::Routine WinRoutine() {
    Common::PlayGameplaySfx(AudioSources::gameplaySounds, "DanceWin");
    engine::Haptics::Play(engine::HapticType::Heavy);
    EventsManager::onDisableUI();
    co_await engine::WaitForSeconds(kCompleteDelay);
    EventsManager::onLevelComplete();
}

}  // namespace

void DancerRotateHandler::Describe(engine::Schema<DancerRotateHandler>& s) {
    s.Base<engine::Behaviour>();
    s.Field("dancer", &DancerRotateHandler::dancer);
    s.Field("startMousePosition", &DancerRotateHandler::startMousePosition);
    s.Field("currentMousePosition", &DancerRotateHandler::currentMousePosition);
    s.Field("isDragging", &DancerRotateHandler::isDragging);
    s.Field("componentsLayer", &DancerRotateHandler::componentsLayer);
    s.Field("selectedObject", &DancerRotateHandler::selectedObject);
    s.Field("initialAngle", &DancerRotateHandler::initialAngle);
    s.Field("isMoving", &DancerRotateHandler::isMoving);
}

engine::Camera* DancerRotateHandler::stepCamera() { return Common::StepCamera(); }

void DancerRotateHandler::Update() {
    if (Common::InputHeldOrOverUI() || isMoving) return;
    const engine::PointerState pointer = engine::Input::PrimaryPointer();
    if (pointer.down) {
        Common::PlayGameplaySfx(AudioSources::gameplaySounds, "DancePress");
        const engine::Collider2D* hit = Common::CameraPick(stepCamera(), pointer.position, componentsLayer.value);
        if (hit) {
            // Must be set before the next PointerAngle call, which measures to selectedObject and
            // gives 0 without one.
            selectedObject = engine::Ref<engine::GameObject>(hit->gameObject());
            startMousePosition = pointer.position;
            // Taking off the current turn lets a drag go on from the tilt the object already has,
            // without a jump.
            initialAngle = PointerAngle(pointer.position) - selectedObject->transform()->eulerAngles().z;
            isDragging = true;
        }
    }
    if (pointer.held && isDragging && selectedObject) {
        currentMousePosition = pointer.position;
        // Wrapped, so a pointer crossing the left of the dancer does not jump a whole turn.
        const float a = std::clamp(engine::math::DeltaAngle(initialAngle, PointerAngle(pointer.position)), kMinTilt,
                                   kMaxTilt);
        engine::Transform* turned = selectedObject->transform();
        turned->SetEulerAngles(engine::Vector3(0.0f, 0.0f, a));
        // For a pure z turn this is sin(a/2): at -40 degrees about -0.34, no win yet; at -42 about
        // -0.36, a win.
        if (turned->rotation().z <= kWinQuaternionZ) {
            GameBase::isInputDisabled = true;
            turned->SetEulerAngles(engine::Vector3(0.0f, 0.0f, a));
            Win();
            // Skips the release branch below, so a win on the very frame of the release is not
            // swung back.
            return;
        }
    }
    if (pointer.up) {
        isDragging = false;
        SwingBack();
    }
}

// Measured from pointer to object, at the press as in the drag, so the reversed direction cancels
// out in the difference: a reference of -90 and an angle of -130 now give a tilt of -40.
float DancerRotateHandler::PointerAngle(engine::Vector2 pointer) const {
    const engine::Camera* camera = stepCamera();
    if (!camera || !selectedObject) return 0.0f;
    const engine::Vector3 at = camera->WorldToScreenPoint(selectedObject->transform()->position());
    return std::atan2(at.y - pointer.y, at.x - pointer.x) * engine::math::Rad2Deg;
}

// Without a dancer it returns before isMoving is set; otherwise no tween would ever clear the flag
// and Update would stay blocked.
void DancerRotateHandler::SwingBack() {
    if (!dancer) return;
    isMoving = true;
    dancerTween.Kill();
    const engine::Ref<DancerRotateHandler> self(this);
    dancerTween = engine::tweens::Rotate(dancer->transform(), engine::Vector3(0.0f), kSwingBackSeconds)
                      .SetLink(dancer.get())
                      .OnComplete([self] {
                          if (self) self->isMoving = false;
                      });
}

void DancerRotateHandler::Win() {
    won_ = true;
    StartCoroutine(WinRoutine());
}

}  // namespace Velmora::Trickset::DancerRotate
