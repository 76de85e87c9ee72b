/*
 * Drags one tool and presses a button when the finger comes close to it. Update passes the gesture
 * to MoveSingleTool, whose callbacks supply the clamped pointer and test the distance after a
 * move. A close finger starts PressTheButton, which turns input off and then runs the pose, the
 * light and the completion in order.
 */
#include "levels/drag/ButtonClick/ButtonPressManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "framework/events/EventsManager.h"
#include "framework/events/GameBase.h"
#include "levels/common/GameplaySfx.h"
#include "levels/common/InputGate.h"
#include "levels/common/SingleToolDrag.h"
#include "levels/common/StepCamera.h"

namespace Velmora::Trickset::ButtonClick {

namespace {
constexpr float kReturnSeconds = 0.25f;
constexpr float kMinY = -0.5f;  // world
constexpr float kMaxY = 6.5f;
const engine::Vector3 kPressPose{-1.0f, -0.5f, 0.0f};  // local
constexpr float kPoseSeconds = 0.25f;
constexpr float kLightDelay = 0.1f;
constexpr float kCompletionWait = 1.0f;  // seconds after the light
}  // namespace

engine::Camera* ButtonPressManager::stepCamera() const { return Common::StepCamera(); }

void ButtonPressManager::Update() {
    // A frame that returns here runs none of the drag callbacks, so no distance is tested and no
    // tool is sent home.
    if (Common::InputHeld()) return;
    MoveObject();
}

void ButtonPressManager::MoveObject() {
    // pick and release are given the same originalPosition, so the place kept at the pick is the
    // one the tool returns to.
    Common::MoveSingleTool(stepCamera(), componentsLayer, isDragging, selectedGameObject,
                           {.pick = Common::PickKeepingHome(originalPosition),
                            .pointer = [this] { return MousePos(); },
                            .moved = [this](engine::GameObject&) { CheckDistance(); },
                            .release = Common::ReleaseToHome(selectedGameObject, originalPosition, kReturnSeconds)});
}

engine::Vector3 ButtonPressManager::MousePos() const {
    engine::Vector3 p = Common::PrimaryPointerWorld(stepCamera());
    // Only the height is limited: a pointer at y 8 gives 6.5, while x stays free.
    p.y = std::clamp(p.y, kMinY, kMaxY);
    return p;
}

void ButtonPressManager::CheckDistance() {
    if (!finger || !button) return;
    // Measured in the plane from the finger, not from the dragged object's own position.
    const engine::Vector2 f(finger->transform()->position());
    const engine::Vector2 b(button->transform()->position());
    if (glm::distance(f, b) < kPressDistance) StartCoroutine(PressTheButton());
}

engine::Routine ButtonPressManager::PressTheButton() {
    EventsManager::onDisableUI();
    GameBase::isInputDisabled = true;  // so it starts only once
    // The move is not awaited, so the light changes at 0.1 s while the tool is still on its 0.25 s
    // way.
    if (engine::GameObject* picked = selectedGameObject.get())
        engine::tweens::LocalMove(picked->transform(), kPressPose, kPoseSeconds);
    Common::PlayGameplaySfx(Velmora::Core::AudioSources::gameplaySounds, "btnPress");
    co_await engine::WaitForSeconds(kLightDelay);
    // The button is tested again because it may have gone during the wait.
    if (engine::SpriteRenderer* renderer = button ? button->GetComponent<engine::SpriteRenderer>() : nullptr)
        renderer->sprite = onSprite;
    // Completion therefore comes about 1.1 s after the press.
    co_await engine::WaitForSeconds(kCompletionWait);
    EventsManager::onLevelComplete();
}

void ButtonPressManager::Describe(engine::Schema<ButtonPressManager>& s) {
    s.Base<engine::Behaviour>();
    s.Field("originalPosition", &ButtonPressManager::originalPosition);
    s.Field("finger", &ButtonPressManager::finger);
    s.Field("button", &ButtonPressManager::button);
    s.Field("onSprite", &ButtonPressManager::onSprite);
    s.Field("componentsLayer", &ButtonPressManager::componentsLayer);
    s.Field("isDragging", &ButtonPressManager::isDragging);
    s.Field("selectedGameObject", &ButtonPressManager::selectedGameObject);
}

}  // namespace Velmora::Trickset::ButtonClick
