/*
 * Turns one press on the light switch into a fixed chain of light, meow and completion. Update
 * polls the pointer each frame and hands over to MoveObject, which needs the press to hit a
 * collider on componentsLayer, then shuts input off and starts the ShowCat coroutine. From there
 * ShowCat alone drives the level through its two waits and reports to the game through the events
 * manager.
 */
#include "levels/tap/CatEyesOpen/CatEyesOpenHandler.h"

#include "engine/core/GameObject.h"
#include "engine/data/Schema.h"
#include "engine/input/Input.h"
#include "engine/platform/Haptics.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/events/EventsManager.h"
#include "framework/events/GameBase.h"
#include "levels/common/CameraPick.h"
#include "levels/common/GameplaySfx.h"
#include "levels/common/InputGate.h"
#include "levels/common/StepCamera.h"

namespace Velmora::Trickset::CatEyesOpen {

namespace {
using Velmora::Core::AudioSources;

constexpr float kMeowAfter = 0.2f;      // seconds after the light
constexpr float kCompleteAfter = 1.5f;  // seconds after the meow
}  // namespace

void CatEyesOpenHandler::Describe(engine::Schema<CatEyesOpenHandler>& s) {
    s.Base<engine::Behaviour>();
    s.Field("componentsLayer", &CatEyesOpenHandler::componentsLayer);
    s.Field("blackBg", &CatEyesOpenHandler::blackBg);
    s.Field("lightBtn", &CatEyesOpenHandler::lightBtn);
    s.Field("lightRays", &CatEyesOpenHandler::lightRays);
}

engine::Camera* CatEyesOpenHandler::stepCamera() const { return Common::StepCamera(); }

void CatEyesOpenHandler::Update() {
    if (Common::InputHeldOrOverUI()) return;
    MoveObject();
}

void CatEyesOpenHandler::MoveObject() {
    const engine::PointerState pointer = engine::Input::PrimaryPointer();
    if (!pointer.down) return;
    if (!Common::CameraPick(stepCamera(), pointer.position, componentsLayer.value)) return;
    // Set in the frame of the hit, before the coroutine starts, because this class keeps no flag
    // of its own that the switch was used.
    GameBase::isInputDisabled = true;
    Common::PlayGameplaySfx(AudioSources::gameplaySounds, "swithcClick");
    engine::Haptics::Play(engine::HapticType::Medium);
    StartCoroutine(ShowCat());
}

engine::Routine CatEyesOpenHandler::ShowCat() {
    EventsManager::onDisableUI();
    if (lightRays) lightRays->SetActive(true);
    if (blackBg) blackBg->SetActive(false);
    if (lightBtn)
        if (auto* r = lightBtn->GetComponent<engine::SpriteRenderer>()) r->flipY = false;
    co_await engine::WaitForSeconds(kMeowAfter);
    Common::PlayGameplaySfx(AudioSources::gameplaySounds2, "catSound");
    // The waits add up: the meow comes 0.2 s after the light, the completion 0.2 + 1.5 = 1.7 s
    // after it.
    co_await engine::WaitForSeconds(kCompleteAfter);
    EventsManager::onLevelComplete();
}

}  // namespace Velmora::Trickset::CatEyesOpen
