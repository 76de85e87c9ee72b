#include "levels/rub/HairCutting/ScissorDragManager.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Haptics.h"
#include "engine/render/Camera.h"
#include "engine/render/fx/Animator.h"
#include "engine/tween/Tweens.h"
#include "framework/events/SessionState.h"
#include "framework/sound/AudioSources.h"
#include "framework/sound/ServiceSounds.h"
#include "framework/sound/SoundManager.h"
#include "levels/common/CameraPick.h"
#include "levels/common/GameplaySfx.h"
#include "levels/common/InputGate.h"
#include "levels/common/StepCamera.h"
#include "levels/rub/HairCutting/ScissorEventsHandler.h"
#include "levels/rub/HairCutting/ScissorInfo.h"
#include "levels/rub/scissors/ScissorSteps.h"

namespace Velmora::Trickset::HairCutting {

namespace {

namespace tw = engine::tweens;
using Velmora::Core::AudioSources;

constexpr float kPointerDepth = 10.0f;  // world units: the gameplay camera sits at z = -10
constexpr float kTurnBackSeconds = 0.25f;
constexpr float kGoBackSeconds = 0.5f;
constexpr float kSnapSeconds = 0.5f;
constexpr int kFramesPerTarget = 12;    // the solver's carry

bool IsLine(const engine::GameObject* go) { return go->name.find("Line") != std::string::npos; }

void PlayLoop(const char* clip) {
    if (Velmora::Core::SoundManager* sound = ServiceSounds())
        sound->PlaySound(AudioSources::gameplaySounds, "Sounds/Gameplay/", clip, true);
}

}  // namespace

void ScissorDragManager::Describe(engine::Schema<ScissorDragManager>& s) {
    AddSessionReset(&ScissorDragManager::ResetShared);
    s.Base<engine::Behaviour>();
    s.Field("activeRenderer", &ScissorDragManager::activeRenderer);
    s.Field("isDragging", &ScissorDragManager::isDragging);
    s.Field("selectedObject", &ScissorDragManager::selectedObject);
    s.Field("lastPosition", &ScissorDragManager::lastPosition);
    s.Field("originalRotation", &ScissorDragManager::originalRotation);
    s.Field("counter", &ScissorDragManager::counter);
    s.Field("lastLayerName", &ScissorDragManager::lastLayerName);
    s.Field("requiredDistance", &ScissorDragManager::requiredDistance);
    s.Field("componentsLayer", &ScissorDragManager::componentsLayer);
    s.Field("stepCamera", &ScissorDragManager::stepCamera);
    s.Field("scissorInfo", &ScissorDragManager::scissorInfo);
    s.Field("scAnimation", &ScissorDragManager::scAnimation);
    s.Field("scissorMove", &ScissorDragManager::scissorMove);
}

void ScissorDragManager::Awake() {
    if (scAnimation) scAnimation->speed = 0.0f;  // the cut stands still until the snap
}

void ScissorDragManager::Start() {
    isPlacable = false;
    if (!stepCamera) stepCamera = Common::StepCamera();
    const char* missing = !scissorInfo ? "scissorInfo"
                          : !scissorInfo->moveableScissor ? "scissorInfo.moveableScissor"
                          : !scAnimation ? "scAnimation"
                          : !scissorMove ? "scissorMove"
                                         : nullptr;
    if (missing) {
        dataMissing_ = true;
        engine::LogError("ScissorDragManager on '{}': no {}; the scissors stay put", gameObject()->name, missing);
    }
}

void ScissorDragManager::Update() {
    if (dataMissing_ || Common::InputHeld()) return;
    MoveObject();
}

engine::Vector3 ScissorDragManager::MousePos() const {
    return Common::PointerWorld(stepCamera.get(), engine::Input::PrimaryPointer().position, kPointerDepth);
}

void ScissorDragManager::MoveObject() {
    const engine::PointerState pointer = engine::Input::PrimaryPointer();
    if (pointer.down) Press();
    if (pointer.held && isDragging && selectedObject) {
        selectedObject->transform()->SetPosition(MousePos());
        CheckDistance();
    }
    if (pointer.up && selectedObject) Release();
}

void ScissorDragManager::Press() {
    engine::Collider2D* hit = Common::CameraPick(stepCamera.get(), engine::Input::PrimaryPointer().position,
                                                 componentsLayer.value);
    if (!hit) return;
    engine::GameObject* go = hit->gameObject();
    selectedObject = go;
    if (IsLine(go)) {
        if (counter >= 1) PlayLoop("cutting");
        return;
    }
    auto* info = go->GetComponent<ScissorInfo>();
    if (!info) {
        engine::LogError("ScissorDragManager: '{}' on componentsLayer is neither scissors nor a line", go->name);
        selectedObject = nullptr;
        return;
    }
    Common::PlayGameplaySfx(AudioSources::gameplaySounds, "pick");
    engine::Transform* t = go->transform();
    lastPosition = engine::Vector2(t->localPosition());
    originalRotation = t->eulerAngles();
    activeRenderer = info->moveableScissor;
    info->EnableDisableAnchorObject(false);
    lastLayerName = Scissors::SortingLayerOf(go);
    Scissors::SetSortingLayer(go, info->scessor2.get(), Scissors::kPickedLayer);
    isDragging = true;
}

void ScissorDragManager::Release() {
    isDragging = false;
    engine::GameObject* go = selectedObject.get();
    if (IsLine(go)) return;
    auto* info = go->GetComponent<ScissorInfo>();
    engine::Transform* blade = info ? info->scessor2.get() : nullptr;
    if (isPlacable) {
        PlaceItemOnRequiredPlace();
        Scissors::SetSortingLayer(go, blade, lastLayerName);
        selectedObject = nullptr;
        return;
    }
    Scissors::SetSortingLayer(go, blade, lastLayerName);
    engine::Transform* t = go->transform();
    tw::Kill(t);
    tw::Rotate(t, originalRotation, kTurnBackSeconds);
    const engine::Ref<ScissorDragManager> self(this);
    const engine::Ref<ScissorInfo> home(info);
    tw::LocalMove(t, engine::Vector3(lastPosition.x, lastPosition.y, 0.0f), kGoBackSeconds).OnComplete([self, home] {
        if (home) home->EnableDisableAnchorObject(true);
        if (self) self->selectedObject = nullptr;
    });
}

void ScissorDragManager::CheckDistance() {
    const auto d = Scissors::PlaneDistance(selectedObject ? selectedObject->transform() : nullptr, activeRenderer.get());
    if (!d) return;
    const auto crossed = Scissors::CrossRadius(isPlacable, *d, requiredDistance);
    if (crossed && scissorInfo) scissorInfo->RotateScissor2(*crossed);
}

void ScissorDragManager::PlaceItemOnRequiredPlace() {
    if (!isPlacable || !selectedObject || !activeRenderer) return;
    isDragging = false;
    engine::GameObject* go = selectedObject.get();
    engine::Transform* t = go->transform();
    t->SetParent(activeRenderer->transform()->parent(), true);
    engine::Haptics::Play(engine::HapticType::Medium);
    Common::PlayGameplaySfx(AudioSources::gameplaySounds, "drop1");
    if (auto* collider = go->GetComponent<engine::Collider2D>()) {
        collider->SetEnabled(false);  // gone at the end of the frame; nothing picks it meanwhile
        engine::Destroy(collider);
    }
    tw::Kill(t);
    const engine::Ref<ScissorDragManager> self(this);
    tw::LocalMove(t, scissorMove->transform()->localPosition(), kSnapSeconds)
        .SetEase(engine::Ease::OutBounce)
        .OnComplete([self] {
            if (!self) return;
            if (self->scissorMove) self->scissorMove->SetActive(true);
            if (self->scissorInfo) self->scissorInfo->gameObject()->SetActive(false);
            PlayLoop("cutting");
            if (self->scAnimation) self->scAnimation->speed = 1.0f;
        });
}

std::optional<SingleController::Stroke> ScissorDragManager::NextStroke() const {
    if (dataMissing_ || !scissorInfo || !scissorInfo->gameObject()->activeInHierarchy()) return std::nullopt;
    engine::GameObject* scissors = scissorInfo->gameObject();
    if (!scissors->GetComponent<engine::Collider2D>()) return std::nullopt;
    return SingleController::Stroke{.kind = SingleController::Stroke::Kind::Sweep,
                                    .targets = {engine::Ref<engine::GameObject>(scissors), scissorInfo->moveableScissor},
                                    .passes = 0,
                                    .seconds = 0.0f,
                                    .framesPerTarget = kFramesPerTarget};
}

bool ScissorDragManager::Completed() const {
    const auto* events = scAnimation ? scAnimation->gameObject()->GetComponent<ScissorEventsHandler>() : nullptr;
    return events && events->IsLevelCompleted();
}

}  // namespace Velmora::Trickset::HairCutting
