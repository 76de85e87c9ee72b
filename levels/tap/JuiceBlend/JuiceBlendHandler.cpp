/*
 * Runs a blender for as long as its button is held. A press that hits a collider starts
 * JuicerActivate, which begins the shaking loops and sets isJuicerBlend after a short warm-up;
 * from then on each Update passes blending time to ChangeJuicerSprites. A release cancels the
 * routine and resets the visuals through StopBlender, but leaves counter and time alone, so the
 * next press continues from the same point. When counter reaches the number of pictures,
 * levelCompleted shuts everything down and schedules the completion.
 */
#include "levels/tap/JuiceBlend/JuiceBlendHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Haptics.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "framework/events/EventsManager.h"
#include "framework/events/GameBase.h"
#include "framework/service/ServiceManager.h"
#include "framework/sound/SoundManager.h"
#include "levels/common/CameraPick.h"
#include "levels/common/GameplaySfx.h"
#include "levels/common/InputGate.h"
#include "levels/common/StepCamera.h"
#include "levels/common/ChannelState.h"

namespace Velmora::Trickset::JuiceBlend {

namespace {

using Velmora::Core::AudioSources;

constexpr float kStepSeconds = 0.4f;
constexpr float kWarmUpSeconds = 0.25f;  // game time before blending counts
constexpr float kShakeStrength = 10.0f;  // canvas units

}  // namespace

void JuiceBlendHandler::Describe(engine::Schema<JuiceBlendHandler>& s) {
    s.Base<engine::Behaviour>();
    s.Field("Juicer", &JuiceBlendHandler::Juicer);
    s.Field("stepCanvas", &JuiceBlendHandler::stepCanvas);
    s.Field("juicerButton", &JuiceBlendHandler::juicerButton);
    s.Field("onSprite", &JuiceBlendHandler::onSprite);
    s.Field("offSprite", &JuiceBlendHandler::offSprite);
    s.Field("counter", &JuiceBlendHandler::counter);
    s.Field("time", &JuiceBlendHandler::time);
    s.Field("juicerRenderer", &JuiceBlendHandler::juicerRenderer);
    s.Field("selectedObject", &JuiceBlendHandler::selectedObject);
    s.Field("requiredSprites", &JuiceBlendHandler::requiredSprites);
    s.Field("componentsLayer", &JuiceBlendHandler::componentsLayer);
    s.Field("isJuicerBlend", &JuiceBlendHandler::isJuicerBlend);
}

engine::Camera* JuiceBlendHandler::stepCamera() const { return Common::StepCamera(); }

engine::Image* JuiceBlendHandler::ButtonImage() const {
    return juicerButton ? juicerButton->GetComponent<engine::Image>() : nullptr;
}

void JuiceBlendHandler::Start() {
    if (stepCanvas) stepCanvas->worldCamera = stepCamera();
    // Replaces any offSprite from the scene data, so a release restores the picture the button
    // really started with.
    if (engine::Image* image = ButtonImage()) offSprite = image->sprite;
    if (requiredSprites.empty())
        engine::LogError("{}: JuiceBlendHandler.requiredSprites: no jug pictures", gameObject()->name);
}

void JuiceBlendHandler::Update() {
    if (Common::InputHeldOrOverUI()) return;
    MoveObject();
}

void JuiceBlendHandler::MoveObject() {
    const engine::PointerState pointer = engine::Input::PrimaryPointer();
    if (pointer.down) {
        if (engine::Collider2D* hit = Common::CameraPick(stepCamera(), pointer.position, componentsLayer.value)) {
            selectedObject = hit->gameObject();
            Common::PlayGameplaySfx(AudioSources::gameplaySounds, "blenderstart");
            StartCoroutine(JuicerActivate());
            if (juicerButton) engine::tweens::Scale(juicerButton->transform(), 1.1f, 0.35f).SetEase(engine::Ease::OutQuad);
            if (engine::Image* image = ButtonImage()) image->sprite = onSprite;
        }
    }
    if (pointer.up && juicerButton) {
        // Cancels a warm-up still waiting in JuicerActivate. Without this, a tap shorter than 0.25
        // s would set isJuicerBlend after the finger had gone.
        StopAllCoroutines();
        isJuicerBlend = false;
        // Any release reaches this branch; selectedObject limits the stop sound to presses that
        // hit something.
        if (selectedObject) Common::PlayGameplaySfx(AudioSources::gameplaySounds, "blenderend");
        selectedObject = nullptr;
        StopBlender();
    }
    if (isJuicerBlend) {
        // The hum waits for the start clip to leave the channel, then is played again each time it
        // runs out.
        if (!Common::GameplayChannelPlaying(AudioSources::gameplaySounds))
            Common::PlayGameplaySfx(AudioSources::gameplaySounds, "blendermiddle");
        ChangeJuicerSprites();
    }
}

engine::Routine JuiceBlendHandler::JuicerActivate() {
    // Both loops repeat without end, so their handles are kept for StopBlender to finish them.
    if (Juicer)
        juicerTween = engine::tweens::ShakePosition(Juicer->transform(), 0.5f,
                                                    engine::Vector3(kShakeStrength, kShakeStrength, 0.0f), 25, 90.0f,
                                                    false, false)
                          .SetEase(engine::Ease::InOutQuad)
                          .SetLoops(-1, engine::LoopType::Yoyo);
    if (juicerRenderer)
        blendedTween = engine::tweens::Scale(juicerRenderer->transform(), engine::Vector3(1.0f, 1.1f, 0.0f), 0.1f)
                           .SetLoops(-1, engine::LoopType::Yoyo)
                           .SetEase(engine::Ease::OutQuad);
    co_await engine::WaitForSeconds(kWarmUpSeconds);
    isJuicerBlend = true;
}

// Advances the jug by one picture per step. With three pictures, counter 0 shows the first from
// the first blending frame, steps one and two show the second and third, and step three makes
// counter 3, which completes the level. An empty list completes on the first blending frame.
void JuiceBlendHandler::ChangeJuicerSprites() {
    const int pictures = static_cast<int>(requiredSprites.size());
    // Completion leaves counter one above the number of pictures, so later calls stop here and the
    // level cannot complete twice.
    if (counter > pictures) return;
    time += engine::Time::deltaTime();
    if (time > kStepSeconds) {
        engine::Haptics::Play(engine::HapticType::Soft);
        ++counter;
        // The excess over 0.4 s is dropped, so a step lasts slightly longer than 0.4 s, rounded up
        // to a whole frame.
        time = 0.0f;
    }
    if (counter < pictures && juicerRenderer) juicerRenderer->sprite = requiredSprites[static_cast<size_t>(counter)];
    if (counter == pictures) {
        isJuicerBlend = false;
        Common::PlayGameplaySfx(AudioSources::gameplaySounds, "blenderend");
        // Moves counter past the equality test above; the level's solution also reads counter >
        // pictures as the sign that blending is done.
        ++counter;
        levelCompleted();
        GameBase::isInputDisabled = true;
    }
}

void JuiceBlendHandler::StopBlender() {
    if (juicerButton) engine::tweens::Scale(juicerButton->transform(), 1.0f, 0.25f);
    if (engine::Image* image = ButtonImage()) image->sprite = offSprite;
    // Back to the blender's and jug's rest pose, so the next press shakes from rest.
    juicerTween.Rewind();
    // Kill comes after Rewind because a killed tween can no longer be rewound, and the blender
    // would stay at its last shake offset.
    juicerTween.Kill();
    blendedTween.Rewind();
    blendedTween.Kill();
}

void JuiceBlendHandler::levelCompleted() {
    StopAllCoroutines();
    isJuicerBlend = false;
    StopBlender();
    if (stepCanvas) stepCanvas->renderMode = engine::RenderMode::WorldSpace;
    EventsManager::onDisableUI();
    EventsManager::ScheduleLevelComplete(this, 1.0f);
}

}  // namespace Velmora::Trickset::JuiceBlend
