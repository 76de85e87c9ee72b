/*
 * Tips the cereal box on a tap and, once the special piece is in the bowl, sets it upright and
 * completes the level. The two halves are not chained in code: stickMove starts the tip, physics
 * carries the pieces, and CerealCollision calls StartCompletion when the right one lands. Input is
 * already off by then, so the ending depends on that call or on a scene event reaching
 * onActivityComplete.
 */
#include "levels/tap/CerealPour/CerealController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "framework/events/EventsManager.h"
#include "framework/events/GameBase.h"
#include "levels/common/CameraPick.h"
#include "levels/common/GameplaySfx.h"
#include "levels/common/InputGate.h"
#include "levels/common/StepCamera.h"

namespace Velmora::Trickset::CerealPour {

namespace {
constexpr float kTipAngle = 120.0f;  // degrees about z
constexpr float kTipSeconds = 1.0f;
constexpr float kUprightDelay = 1.0f;
constexpr float kUprightSeconds = 0.65f;
constexpr float kCompleteDelay = 2.5f;  // after the box starts back
}  // namespace

void CerealController::Describe(engine::Schema<CerealController>& s) {
    s.Base<engine::Behaviour>();
    s.Field("stick", &CerealController::stick);
    s.Field("componentsLayer", &CerealController::componentsLayer);
    // Registered by name so that scene data can call it; the string has to match what the scene
    // uses.
    s.Method("onActivityComplete", &CerealController::onActivityComplete);
}

void CerealController::Start() {
    if (!stick) engine::LogError("{}: CerealController.stick is missing; the box cannot tip", gameObject()->name);
}

void CerealController::Update() {
    if (Common::InputHeld()) return;
    MoveObject();
}

void CerealController::MoveObject() {
    if (!engine::Input::PrimaryPointer().down) return;
    if (Common::CameraPick(Common::StepCamera(), engine::Input::PrimaryPointer().position, componentsLayer.value))
        stickMove();
}

void CerealController::stickMove() {
    GameBase::isInputDisabled = true;
    Common::PlayGameplaySfx(Velmora::Core::AudioSources::gameplaySounds, "cerealDrop");
    if (!stick) return;
    engine::tweens::LocalRotate(stick->transform(), engine::Vector3(0.0f, 0.0f, kTipAngle), kTipSeconds)
        .SetLink(stick.get());
}

void CerealController::onActivityComplete() { StartCompletion(); }

void CerealController::StartCompletion() {
    // Completion is requested once per run, however many special pieces reach the bowl.
    if (completing_) return;
    // Set before the coroutine starts, so a second call returns above whether it comes from the
    // bowl or from a scene event.
    completing_ = true;
    StartCoroutine(LevelComplete());
}

engine::Routine CerealController::LevelComplete() {
    EventsManager::onDisableUI();
    // As long as the tip itself, so even a piece landing during the tip does not start the turn
    // back while the box is still tipping. Together with the second wait this gives 1.0 + 2.5 =
    // 3.5 s from landing to completion.
    co_await engine::WaitForSeconds(kUprightDelay);
    if (stick)
        engine::tweens::LocalRotate(stick->transform(), engine::Vector3(0.0f), kUprightSeconds).SetLink(stick.get());
    co_await engine::WaitForSeconds(kCompleteDelay);
    EventsManager::onLevelComplete();
}

}  // namespace Velmora::Trickset::CerealPour
