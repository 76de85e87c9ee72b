/*
 * Turns taps on the pump into strokes that inflate the tyre. Update closes the shared input gate
 * and moves the handle; when the handle reaches the bottom, PlayTyreAnim plays the hose frames,
 * counts the pump, advances the tyre and opens the gate again. The sixth pump closes the gate for
 * good and completes the level after a delay. Input thus passes back and forth between the tap and
 * the coroutine, and each path that closes the gate depends on the other to open it.
 */
#include "levels/tap/TyrePressure/TyrePressureHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "framework/events/EventsManager.h"
#include "framework/events/GameBase.h"
#include "framework/state/PlayerPrefsManager.h"
#include "levels/common/CameraPick.h"
#include "levels/common/GameplaySfx.h"
#include "levels/common/InputGate.h"
#include "levels/common/StepCamera.h"

namespace Velmora::Trickset::TyrePressure {

namespace {

using Velmora::Core::AudioSources;

constexpr float kStrokeSeconds = 0.125f;  // down, and as long back up
constexpr float kFrameSeconds = 0.025f;   // per hose frame
constexpr float kHoseTwist = 2.0f;        // degrees per stage
constexpr float kNeedleTurn = 20.0f;      // degrees per stage
constexpr float kNeedleSeconds = 0.25f;
constexpr int kPumps = 6;
constexpr float kCompleteDelay = 1.0f;

}  // namespace

void TyrePressureHandler::Describe(engine::Schema<TyrePressureHandler>& s) {
    s.Base<engine::Behaviour>();
    s.Field("wireSprites", &TyrePressureHandler::wireSprites);
    s.Field("wireInflator", &TyrePressureHandler::wireInflator);
    s.Field("tyreSprites", &TyrePressureHandler::tyreSprites);
    s.Field("tyreInflator", &TyrePressureHandler::tyreInflator);
    s.Field("componentsLayer", &TyrePressureHandler::componentsLayer);
    s.Field("selectedGameObject", &TyrePressureHandler::selectedGameObject);
    s.Field("needlePart", &TyrePressureHandler::needlePart);
    s.Field("loopCount", &TyrePressureHandler::loopCount);
    s.Field("tyreSpriteCounter", &TyrePressureHandler::tyreSpriteCounter);
    s.Field("tyreUpCounter", &TyrePressureHandler::tyreUpCounter);
}

engine::Camera* TyrePressureHandler::stepCamera() const { return Common::StepCamera(); }

void TyrePressureHandler::Start() { StartCoroutine(OpenInput()); }

engine::Routine TyrePressureHandler::OpenInput() {
    // Opens the gate only at the end of the frame, so a value set earlier in the same frame does
    // not stand.
    co_await engine::WaitForEndOfFrame();
    GameBase::isInputDisabled = false;
}

void TyrePressureHandler::Update() {
    if (Common::InputHeldOrOverUI()) return;
    const engine::PointerState pointer = engine::Input::PrimaryPointer();
    if (!pointer.down) return;
    engine::Collider2D* hit = Common::CameraPick(stepCamera(), pointer.position, componentsLayer.value);
    if (!hit) return;
    Common::PlayGameplaySfx(AudioSources::gameplaySounds, "airpump");
    selectedGameObject = hit->gameObject();
    // Closed before the stroke starts, and opened again by PlayTyreAnim, not by the handle's own
    // tween.
    GameBase::isInputDisabled = true;
    const engine::Ref<TyrePressureHandler> self(this);
    // Two yoyo steps of 0.125 s each make a stroke of 0.25 s. loopCount is 0 when the first step
    // ends, which starts the hose, and 1 when the second ends, which resets it for the next
    // stroke.
    engine::tweens::LocalMove(selectedGameObject->transform(), engine::Vector3(0.0f, -1.0f, 0.0f), kStrokeSeconds)
        .SetEase(engine::Ease::InOutQuad)
        .SetLoops(2, engine::LoopType::Yoyo)
        .OnStepComplete([self] {
            TyrePressureHandler* pump = self.get();
            if (!pump) return;
            // The first step ends with the handle at the bottom; the second back at rest.
            if (pump->loopCount++ == 0) pump->StartCoroutine(pump->PlayTyreAnim());
            else pump->loopCount = 0;
        });
}

engine::Routine TyrePressureHandler::PlayTyreAnim() {
    // One hose animation at a time: a call made while one runs returns without counting a pump.
    if (animationROutine) co_return;
    animationROutine = StartCoroutine(WireBubbleAnimation(wireInflator, wireSprites, kFrameSeconds));
    const engine::Coroutine hose = *animationROutine;
    co_await hose;
    // The value before the increment picks the strokes that inflate. Counts 0, 2, 4 and 5 add a
    // stage, while 1 and 3, the second and fourth strokes, only play the hose. Six pumps give four
    // stages, so the hose twists 8 degrees and the needle turns 80 in total.
    const int pumpsBefore = tyreSpriteCounter++;
    if (pumpsBefore != 1 && pumpsBefore != 3) {
        ++tyreUpCounter;
        // When the pictures run out the last one stays, while the hose and needle still turn.
        if (tyreInflator && tyreUpCounter < static_cast<int>(tyreSprites.size()))
            tyreInflator->sprite = tyreSprites[static_cast<size_t>(tyreUpCounter)];
        if (wireInflator) {
            engine::Transform* hoseTransform = wireInflator->transform();
            const engine::Vector3 e = hoseTransform->eulerAngles();
            hoseTransform->SetEulerAngles(engine::Vector3(0.0f, 0.0f, e.z - kHoseTwist));
        }
        if (needlePart)
            engine::tweens::Rotate(needlePart.get(),
                                   engine::Vector3(0.0f, 0.0f, needlePart->eulerAngles().z - kNeedleTurn),
                                   kNeedleSeconds);
    }
    // On the sixth pump the gate closes again below with no await in between, so no tap can slip
    // in.
    GameBase::isInputDisabled = false;
    Common::PlayGameplaySfx(AudioSources::gameplaySounds2, "aironly");
    // Without this reset the check at the top would turn away every later pump.
    animationROutine.reset();
    if (tyreSpriteCounter != kPumps) co_return;
    engine::LogInfo("Level Completed{}", PlayerPrefsManager::levelPrefs());
    GameBase::isInputDisabled = true;
    EventsManager::onDisableUI();
    // The gate and the UI are already shut here, so nothing can be tapped during the wait.
    co_await engine::WaitForSeconds(kCompleteDelay);
    EventsManager::onLevelComplete();
}

// The parameters are taken by value because the coroutine outlives the call expression; its own
// copies stay valid across each wait.
engine::Routine TyrePressureHandler::WireBubbleAnimation(engine::Ref<engine::SpriteRenderer> spriteToAnimate,
                                                         std::vector<engine::AssetRef<engine::Sprite>> animationSprites,
                                                         float waitTime) {
    // With nothing to animate it ends at once, and the caller still counts the pump.
    if (!spriteToAnimate || animationSprites.empty()) co_return;
    // Frame 0 is the rest picture, so it is skipped here and restored at the end: 9 frames run for
    // 8 x 0.025 = 0.2 s. The renderer is tested again on each pass because it may vanish during a
    // wait.
    for (size_t i = 1; i < animationSprites.size(); ++i) {
        if (!spriteToAnimate) co_return;
        spriteToAnimate->sprite = animationSprites[i];
        co_await engine::WaitForSeconds(waitTime);
    }
    if (spriteToAnimate) spriteToAnimate->sprite = animationSprites[0];
}

}  // namespace Velmora::Trickset::TyrePressure
