/*
 * Runs a rubbing level from set-up to completion: a tool picked under the pointer is dragged over
 * scratch cards until one is done, and the release ends the level. SetUp activates the cards and
 * then opens the level to rubbing, Update drives the drag and latches isReadyToComplete, and
 * Completion fades the surfaces, sends the tool away and raises onLevelComplete. Progress comes
 * from the cards' EraseProgress meters, which measure in LateUpdate. Derived levels swap the flag,
 * pointer, clip and end through the virtual hooks, so the code here goes through those rather than
 * the static members.
 */
#include "levels/rub/WindowClean/WindowCleanHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/SystemInfo.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTweens.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "framework/events/EventsManager.h"
#include "framework/events/GameBase.h"
#include "levels/common/CameraPick.h"
#include "levels/common/GameplaySfx.h"
#include "levels/common/InputGate.h"
#include "levels/common/StepCamera.h"
#include "levels/rub/discovering/EraseProgress.h"
#include "levels/rub/discovering/ScratchCard.h"
#include "levels/rub/discovering/ScratchCardManager.h"
#include "levels/rub/templates/rub/RubKit.h"

namespace Velmora::Trickset::WindowClean {

namespace {
using Velmora::Core::AudioSources;
using DiscoveringItem::ScratchMode;
// Compared with a strict less-than: 4096 still gets low quality, 4097 does not.
constexpr int kLowQualityBelowMb = 4097;
constexpr float kShowSeconds = 0.1f;       // unscaled, after a surface is activated
constexpr float kCleanableAfter = 0.2f;    // s
constexpr float kStepTop = 0.95f, kStepSize = 0.025f;
constexpr float kToolExitSeconds = 0.5f;
constexpr float kCompleteAfter = 1.0f;     // s after the tool leaves
constexpr float kToolDepth = 10.0f;        // world units in front of the camera
const engine::Vector3 kToolExit{-20.0f, 0.0f, 0.0f};  // local position
}  // namespace

void WindowCleanHandler::Start() { StartCoroutine(SetUp()); }

// The cards go active at once, the dirt shows and input opens after 0.1 s, and Cleanable() turns
// true after 0.2 s, so each card has been cleared before rubbing counts.
engine::Routine WindowCleanHandler::SetUp() {
    if (engine::SystemInfo::systemMemorySize() < kLowQualityBelowMb)
        for (const auto& m : scratchCardManager)
            if (DiscoveringItem::ScratchCard* card = m ? m->Card.get() : nullptr) {
                card->RenderTextureQuality = DiscoveringItem::Quality::Low;
                engine::Log::Info("Scratch Card Quality is Low");
            }
    GameBase::isInputDisabled = true;
    for (size_t i = 0; i < scratchCardManager.size(); ++i) {
        ScratchCardManager* manager = scratchCardManager[i].get();
        if (!manager) {
            engine::LogError("{}: scratchCardManager[{}] is missing", name(), i);
            continue;
        }
        manager->gameObject()->SetActive(true);
        engine::Ref<ScratchCardManager> m(manager);
        // Cards and dirt pictures are paired by index; a dirtySprite list that is too short gives
        // a null here, which is logged while the card is still set up.
        engine::Ref<engine::SpriteRenderer> dirt(i < dirtySprite.size() ? dirtySprite[i].get() : nullptr);
        if (!dirt) engine::LogError("{}: dirtySprite[{}] is missing", name(), i);
        engine::tweens::DelayedCall(kShowSeconds, [m, dirt] {
            // Runs after SetUp has moved on, so both references are tested again before use.
            if (!m) return;
            if (DiscoveringItem::ScratchCard* card = m->Card.get()) card->Clear(true);
            if (dirt) dirt->SetEnabled(true);
            GameBase::isInputDisabled = false;
            if (const DiscoveringItem::EraseProgress* meter = m->Progress.get())
                engine::Log::Info(fmt::format("Scratch progress {}", meter->GetProgress()));
        }).SetLink(gameObject());
    }
    AfterSurfacesActivated();
    co_await engine::WaitForSeconds(kCleanableAfter);
    Cleanable() = true;
    OnCleanable();
}

// The flag behind Cleanable() is static and outlives this object; left set, it would still tell
// its readers that the level accepts rubbing.
void WindowCleanHandler::OnDisable() { Cleanable() = false; }

void WindowCleanHandler::SetInput(bool on) {
    for (const auto& m : scratchCardManager)
        if (ScratchCardManager* manager = m.get()) manager->SetInputEnabled(on);
}

// Done in the card's own mode: erased to at least the fraction, or restored to at most 1 - it.
bool WindowCleanHandler::AnySurfaceDone() const {
    for (const auto& m : scratchCardManager) {
        const DiscoveringItem::EraseProgress* meter = m ? m->Progress.get() : nullptr;
        if (!meter) continue;
        const float p = meter->GetProgress();
        // With requiredProgress at 0.9, an Erase card is done at 0.92 and a Restore card at 0.08,
        // because restoring drives progress down towards 0 and the limit there is 0.1.
        if (m->Mode == ScratchMode::Restore ? p <= 1.0f - requiredProgress : p >= requiredProgress) return true;
    }
    return false;
}

void WindowCleanHandler::Update() {
    if (Common::InputHeldOrOverUI()) return;
    // Stays set until Completion clears it. The test precedes the release handling below, while
    // isDragging still holds, so a surface found done in the release frame itself counts.
    if (isDragging && AnySurfaceDone()) isReadyToComplete = true;
    const engine::PointerState pointer = engine::Input::PrimaryPointer();
    const engine::Camera* camera = Common::StepCamera();
    const engine::Vector3 screen(pointer.position, 0.0f);
    if (pointer.down && camera)
        if (engine::Collider2D* hit = Common::CameraPick(camera, pointer.position, componentsLayer.value)) {
            selected_ = hit->gameObject();
            isDragging = true;
            lastMousePosition = screen;
            SetInput(true);
        }
    if (pointer.held && isDragging && selected_) {
        if (glm::distance(screen, lastMousePosition) <= stationaryThreshold) {
            stationaryTime += engine::Time::deltaTime();
            if (stationaryTime >= stationaryDuration) {
                engine::Log::Info("Stationary phase detected");
                Common::StopGameplaySfx(AudioSources::gameplaySounds);
                stationaryTime = 0.0f;
            }
        } else {
            stationaryTime = 0.0f;
        }
        lastMousePosition = screen;
        if (camera) selected_->transform()->SetPosition(Common::PointerWorld(camera, pointer.position, kToolDepth));
        SlicePos() = screen;
        WhileDragging();
        // Step feedback follows the first surface alone, though any surface can make the level
        // ready. Without a meter previousProgress is passed back, which crosses no threshold.
        const ScratchCardManager* first = scratchCardManager.empty() ? nullptr : scratchCardManager[0].get();
        const DiscoveringItem::EraseProgress* meter = first ? first->Progress.get() : nullptr;
        Steps(meter ? meter->GetProgress() : previousProgress);
    }
    if (pointer.up) {
        if (selected_) {
            Common::StopGameplaySfx(AudioSources::gameplaySounds);
            selected_ = nullptr;
        }
        SetInput(false);
        // Has to be cleared before Completion starts, since that returns at once while a drag is
        // on.
        isDragging = false;
        if (isReadyToComplete) StartCoroutine(Completion());
    }
}

// One threshold a frame, the highest crossed: a sound when the channel is silent, a pulse always.
void WindowCleanHandler::Steps(float progress) {
    // Going from 0.10 to 0.16 crosses 0.125 and 0.15; the downward scan meets 0.15 first and
    // breaks, so a fast wipe gives one pulse, not two. The lower step is not made up later, as
    // previousProgress then becomes 0.16.
    for (float t = kStepTop; t > 0.0f; t -= kStepSize) {
        if (progress >= t && previousProgress < t) {
            if (!Rub::ChannelPlaying(AudioSources::gameplaySounds))
                Common::PlayGameplaySfx(AudioSources::gameplaySounds, StepClip());
            engine::Haptics::Play(engine::HapticType::Soft);
            break;
        }
    }
    previousProgress = progress;
}

engine::Routine WindowCleanHandler::Completion() {
    // isCompleting is never reset, so the sequence runs once however many releases follow.
    if (!isReadyToComplete || isCompleting || engine::Input::PrimaryPointer().held || isDragging) co_return;
    isReadyToComplete = false;
    isCompleting = true;
    GameBase::isInputDisabled = true;
    Cleanable() = false;
    SetInput(false);
    EventsManager::onDisableUI();
    for (const auto& m : scratchCardManager) {
        ScratchCardManager* manager = m.get();
        engine::SpriteRenderer* r = manager ? manager->SpriteRendererCard.get() : nullptr;
        if (!r) continue;
        const bool restore = manager->Mode == ScratchMode::Restore;
        // A Restore surface is cleared and made transparent, then fades in as the whole picture;
        // an Erase surface fades out from its present alpha. Older tweens on the renderer are
        // killed first so that they don't compete for the alpha.
        if (restore) {
            manager->ClearScratchCard();
            r->SetAlpha(0.0f);
        }
        engine::tweens::Kill(r);
        engine::tweens::Fade(r, restore ? 1.0f : 0.0f, scratchCompletionFadeDuration)
            .SetEase(engine::Ease::OutQuad)
            .SetLink(gameObject());
    }
    co_await engine::WaitForSeconds(scratchCompletionFadeDuration);
    if (engine::GameObject* tool = jamSide.get())
        engine::tweens::LocalMove(tool->transform(), kToolExit, kToolExitSeconds).SetEase(engine::Ease::InBack).SetLink(tool);
    // Called as the tool's move begins, not when it ends. The 1 s wait below starts at the same
    // moment and so outlasts the 0.5 s move before the cards are switched off.
    AfterToolExit();
    co_await engine::WaitForSeconds(kCompleteAfter);
    for (const auto& m : scratchCardManager)
        if (ScratchCardManager* manager = m.get()) manager->gameObject()->SetActive(false);
    EventsManager::onLevelComplete();
}

void WindowCleanHandler::AfterToolExit() {
    Common::StopGameplaySfx(AudioSources::gameplaySounds);
    FillErased();
}

void WindowCleanHandler::FillErased() {
    // Restore cards are left out: Completion has already cleared them to show their full picture.
    for (const auto& m : scratchCardManager)
        if (ScratchCardManager* manager = m.get(); manager && manager->Mode == ScratchMode::Erase) manager->FillScratchCard();
}

void WindowCleanHandler::Describe(engine::Schema<WindowCleanHandler>& s) {
    using C = WindowCleanHandler;
    // The strings are the keys looked up in scene data, so renaming one cuts it off from stored
    // values. Drag and completion state is left out and starts from the header's defaults.
    s.Base<engine::Behaviour>();
    s.Field("scratchCardManager", &C::scratchCardManager);
    s.Field("scratchCard", &C::scratchCard);
    s.Field("dirtySprite", &C::dirtySprite);
    s.Field("componentsLayer", &C::componentsLayer);
    s.Field("jamSide", &C::jamSide);
    s.Field("stationaryThreshold", &C::stationaryThreshold);
    s.Field("stationaryDuration", &C::stationaryDuration);
    s.Field("requiredProgress", &C::requiredProgress);
    s.Field("scratchCompletionFadeDuration", &C::scratchCompletionFadeDuration);
}

}  // namespace Velmora::Trickset::WindowClean
