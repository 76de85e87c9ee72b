/*
 * Lets the player roll paint over a wall by restoring a scratch card, then fades in a full sprite
 * and completes the level. SetUp prepares the card behind a closed input gate and opens play after
 * FillInstantly; Update moves the roller with the pointer and sends progress to Feedback for sound
 * and haptics. Progress runs down from 1 as paint goes on. The meter's OnProgress event only marks
 * the level ready, and Complete runs when the pointer is released.
 */
#include "levels/common/InputGate.h"
#include "levels/rub/WallPaint/PaintonWallHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/input/Input.h"
#include "engine/platform/Haptics.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTweens.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "framework/events/EventsManager.h"
#include "framework/events/GameBase.h"
#include "levels/rub/scratch/EraseProgress.h"
#include "levels/rub/scratch/ScratchCard.h"
#include "levels/rub/scratch/ScratchCardManager.h"
#include "levels/rub/templates/rub/RubKit.h"

namespace Velmora::Trickset::WallPaint {

namespace {
using Velmora::Core::AudioSources;
constexpr float kRollerDepth = 10.0f;         // world units in front of the camera
constexpr float kMaskOffSeconds = 0.15f;      // the set-up mask stays this long after the fill
constexpr float kCompleteAfterFade = 0.2f;    // seconds, unscaled
constexpr float kThresholdTop = 0.95f, kThresholdStep = 0.025f;
}  // namespace

void PaintonWallHandler::Start() { StartCoroutine(SetUp()); }

engine::Routine PaintonWallHandler::SetUp() {
    ScratchCardManager* manager = scratchCardManager.get();
    Rub::LowerQualityOnSmallDevices(manager ? manager->Card.get() : nullptr);
    GameBase::isInputDisabled = true;
    // A failed set-up ends the coroutine here, with input still closed.
    if (!Rub::SetUpSpriteCard(*this, manager, paintSprite.get(), Rubwick::Core::ScratchMode::Restore)) co_return;
    if (EraseProgress* meter = manager->Progress.get()) meter->currentProgress = 1.0f;
    // Feedback compares against this, so it starts at the meter's value; a gap between them would
    // count as crossed thresholds on the first drag.
    previousProgress = 1.0f;
    co_await engine::WaitForEndOfFrame();
    co_await engine::WaitForEndOfFrame();
    // The card is looked up again because references may have been cleared during the two awaited
    // frames.
    if (ScratchCard* card = scratchCardManager ? scratchCardManager->Card.get() : nullptr) card->FillInstantly();
    if (paintSprite) paintSprite->SetEnabled(true);
    GameBase::isInputDisabled = false;
    IsRollerMove = true;
    co_await engine::WaitForSeconds(kMaskOffSeconds);
    if (paintSprite) paintSprite->maskInteraction = engine::SpriteMaskInteraction::None;
    GameBase::isInputDisabled = false;
    if (paintMask) paintMask->SetActive(false);
}

void PaintonWallHandler::OnEnable() {
    // Registered with this component as the key, which is how RemoveProgressHandler finds it. The
    // lambda holds a raw pointer, so it must be removed before the component goes.
    if (EraseProgress* meter = scratchCardManager ? scratchCardManager->Progress.get() : nullptr)
        meter->OnProgress.Add(this, [this](float p) { OnProgress(p); });
}

void PaintonWallHandler::OnDisable() {
    RemoveProgressHandler();
    IsRollerMove = false;
}

void PaintonWallHandler::OnDestroy() { IsRollerMove = false; }

void PaintonWallHandler::RemoveProgressHandler() {
    if (EraseProgress* meter = scratchCardManager ? scratchCardManager->Progress.get() : nullptr)
        meter->OnProgress.Remove(this);
}

void PaintonWallHandler::OnProgress(float progress) {
    // The flag latches: with requiredProgress at 0.9 it sets at 0.1 or below, and later progress
    // does not clear it. Completion still waits for the release in Update.
    if (progress <= 1.0f - requiredProgress) isReadyToComplete = true;
}

void PaintonWallHandler::Update() {
    if (Common::InputHeldOrOverUI()) return;
    const engine::PointerState pointer = engine::Input::PrimaryPointer();
    const engine::Vector3 screen(pointer.position, 0.0f);
    engine::Camera* camera = Rub::GameplayCamera();
    if (pointer.down) {
        // A press anywhere off the UI takes hold of the roller; there is no hit test.
        selected_ = roller;
        isDragging = true;
        lastMousePosition = screen;
    }
    if (pointer.held && isDragging) {
        // Compares with the previous frame, not the press point, so a slow enough drag also counts
        // as stationary.
        if (glm::distance(screen, lastMousePosition) <= stationaryThreshold) {
            stationaryTime += engine::Time::deltaTime();
            if (stationaryTime >= stationaryDuration) {
                engine::Log::Info("Stationary phase detected");
                Rub::StopChannel(AudioSources::gameplaySounds);
                stationaryTime = 0.0f;
            }
        } else {
            stationaryTime = 0.0f;
        }
        lastMousePosition = screen;
        if (camera && selected_) {
            selected_->transform()->SetPosition(camera->ScreenToWorldPoint({screen.x, screen.y, kRollerDepth}));
            if (rollerPaintArea) rollerAreaPos = camera->WorldToScreenPoint(rollerPaintArea->transform()->position());
        }
        const EraseProgress* meter = scratchCardManager ? scratchCardManager->Progress.get() : nullptr;
        // Without a meter the previous value is passed back, which crosses no threshold.
        Feedback(meter ? meter->currentProgress : previousProgress);
    }
    if (pointer.up && selected_) {
        Rub::StopChannel(AudioSources::gameplaySounds);
        selected_ = nullptr;
        // Must be cleared before Complete, which refuses to run during a drag.
        isDragging = false;
        if (isReadyToComplete) Complete();
    }
}

void PaintonWallHandler::Feedback(float progress) {
    // Thresholds 0.95, 0.925, ... down by single-precision steps while above 0; the first one
    // crossed since the last frame gives the one pulse of the frame.
    for (float t = kThresholdTop; t > 0.0f; t -= kThresholdStep) {
        // A fall from 0.96 to 0.91 passes 0.95 and 0.925 but pulses once, at 0.95; rising progress
        // never matches.
        if (progress <= t && previousProgress > t) {
            if (!Rub::ChannelPlaying(AudioSources::gameplaySounds)) Rub::PlayClip(AudioSources::gameplaySounds, "rollerMove");
            engine::Haptics::Play(engine::HapticType::Soft);
            break;
        }
    }
    previousProgress = progress;
}

void PaintonWallHandler::Complete() {
    if (!isReadyToComplete || isCompleting || engine::Input::PrimaryPointer().held || isDragging) return;
    isReadyToComplete = false;
    isCompleting = true;
    GameBase::isInputDisabled = true;
    Rub::StopChannel(AudioSources::gameplaySounds);
    Rub::StopChannel(AudioSources::gameplaySounds2);
    IsRollerMove = false;
    ScratchCardManager* manager = scratchCardManager.get();
    if (ScratchCard* card = manager ? manager->Card.get() : nullptr) card->InputEnabled = false;
    EventsManager::onDisableUI();

    // Runs after the fade, or at once when there is no fill sprite, so the card stays visible
    // until the fill is opaque.
    const auto finish = [self = engine::Ref<PaintonWallHandler>(this)] {
        if (!self) return;
        if (self->scratchCardManager) self->scratchCardManager->gameObject()->SetActive(false);
        engine::tweens::DelayedCall(kCompleteAfterFade, [self] {
            if (!self) return;
            EventsManager::onLevelComplete();
            self->RemoveProgressHandler();
        }).SetLink(self->gameObject());
    };
    engine::SpriteRenderer* fill = fillSprite.get();
    if (!fill) {
        finish();
        return;
    }
    if (paintSprite) {
        fill->sortingLayerName = paintSprite->sortingLayerName;
        // One order above the paint in the same layer, so the fill draws over it.
        fill->sortingOrder = paintSprite->sortingOrder + 1;
    }
    // Zero alpha has to come before activation, or the full sprite could show for a frame.
    fill->SetAlpha(0.0f);
    fill->gameObject()->SetActive(true);
    engine::tweens::Fade(fill, 1.0f, scratchCompletionFadeDuration)
        .SetEase(engine::Ease::OutQuad)
        .SetLink(gameObject())
        .OnComplete(finish);
}

// Registers the scene references and tuning values only; running state such as isDragging,
// stationaryTime and previousProgress is not listed.
void PaintonWallHandler::Describe(engine::Schema<PaintonWallHandler>& s) {
    s.Base<engine::Behaviour>();
    s.Field("scratchCardManager", &PaintonWallHandler::scratchCardManager);
    s.Field("paintSprite", &PaintonWallHandler::paintSprite);
    s.Field("paintMask", &PaintonWallHandler::paintMask);
    s.Field("roller", &PaintonWallHandler::roller);
    s.Field("rollerPaintArea", &PaintonWallHandler::rollerPaintArea);
    s.Field("fillSprite", &PaintonWallHandler::fillSprite);
    s.Field("stationaryThreshold", &PaintonWallHandler::stationaryThreshold);
    s.Field("stationaryDuration", &PaintonWallHandler::stationaryDuration);
    s.Field("requiredProgress", &PaintonWallHandler::requiredProgress);
    s.Field("scratchCompletionFadeDuration", &PaintonWallHandler::scratchCompletionFadeDuration);
}

}  // namespace Velmora::Trickset::WallPaint
