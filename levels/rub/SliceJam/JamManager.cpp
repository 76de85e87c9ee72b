/*
 * Runs the jam level from setup to completion. SetUp prepares the card and the shared gates,
 * Update drags the knife and switches the card's input with it, and the progress meter calls
 * OnProgress, which starts the spreading sound and notes when enough is covered. The release then
 * calls Complete, which leads through AfterFade and PlaySlice to the level's completion event.
 * isReadyToComplete and isCompleting keep that chain from starting early or twice.
 */
#include "levels/rub/SliceJam/JamManager.h"

#include <memory>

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
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "framework/events/EventsManager.h"
#include "framework/events/GameBase.h"
#include "levels/common/CameraPick.h"
#include "levels/common/GameplaySfx.h"
#include "levels/common/InputGate.h"
#include "levels/common/StepCamera.h"
#include "levels/rub/SliceJam/JamCollision.h"
#include "levels/rub/discovering/EraseProgress.h"
#include "levels/rub/discovering/ScratchCard.h"
#include "levels/rub/discovering/ScratchCardManager.h"
#include "levels/rub/templates/rub/RubKit.h"

namespace Velmora::Trickset::SliceJam {

namespace {
using Velmora::Core::AudioSources;
using DiscoveringItem::ScratchMode;
// A device reporting 4096 still gets low quality, one reporting 4097 does not.
constexpr int kLowQualityBelowMb = 4097;
constexpr float kTurnSeconds = 0.25f;
constexpr float kReturnSeconds = 0.5f;
constexpr float kSliceAfter = 1.0f;     // s, unscaled, after the knife starts back
constexpr float kFrameSeconds = 0.1f;
constexpr float kKnifeDepth = 10.0f;    // world units in front of the camera
constexpr float kHapticTop = 0.9f, kHapticStep = 0.1f;
// The knife tilts by 10 degrees while held and turns back to 90 at rest.
const engine::Vector3 kHeld{0.0f, 0.0f, 80.0f}, kRest{0.0f, 0.0f, 90.0f};  // degrees
}  // namespace

void JamManager::Start() { StartCoroutine(SetUp()); }

engine::Routine JamManager::SetUp() {
    DiscoveringItem::ScratchCardManager* manager = scratchCardManager.get();
    // The quality is set before the manager's object is switched on below.
    if (DiscoveringItem::ScratchCard* card = manager ? manager->Card.get() : nullptr;
        card && engine::SystemInfo::systemMemorySize() < kLowQualityBelowMb) {
        card->RenderTextureQuality = DiscoveringItem::Quality::Low;
        engine::Log::Info("Scratch Card Quality is Low");
    }
    engine::Log::Info("Jam Level");
    GameBase::isInputDisabled = true;
    engine::Log::Info("he");
    if (!manager) {
        const auto* first = gameObject()->GetComponentInChildren<DiscoveringItem::ScratchCardManager>(true);
        engine::LogError("ScratchCard is null {}", first ? first->name() : std::string());
        // Ends the setup with input still disabled and the jam gates not set.
        co_return;
    }
    manager->gameObject()->SetActive(true);
    GameBase::isInputDisabled = false;
    co_await engine::WaitForEndOfFrame();
    // Records the home of the knife's root in its parent's space; AfterFade moves the knife back
    // there with LocalMove.
    if (engine::GameObject* side = jamSide.get(); side && side->transform()->parent())
        lastPosition = side->transform()->parent()->localPosition();
    if (!stepCamera) stepCamera = Common::StepCamera();
    IsJamSlicer = true;
    isJamApplicable = false;
}

void JamManager::OnEnable() {
    // Registered under `this`, the key with which OnDisable removes it.
    if (DiscoveringItem::EraseProgress* meter = scratchCardManager ? scratchCardManager->Progress.get() : nullptr)
        meter->OnProgress.Add(this, [this](float p) { OnProgress(p); });
}

void JamManager::OnDisable() {
    if (DiscoveringItem::EraseProgress* meter = scratchCardManager ? scratchCardManager->Progress.get() : nullptr)
        meter->OnProgress.Remove(this);
    IsJamSlicer = false;
    StopLoop();
}

void JamManager::OnProgress(float p) {
    // The sound starts on real progress during a drag. The first report after a press is compared
    // with zero, later ones with the previous report: from 0.400, a report of 0.4005 stays silent
    // and 0.402 starts the loop.
    if (isDragging && selected_ && !isCompleting &&
        ((!hasScratchProgressSample && p > scratchProgressEpsilon) ||
         (hasScratchProgressSample && std::fabs(p - lastScratchProgress) > scratchProgressEpsilon)))
        StartLoop();
    lastScratchProgress = p;
    hasScratchProgressSample = true;
    // Stays set if progress later drops; completion itself waits for the release.
    if (p >= requiredProgress) isReadyToComplete = true;
}

void JamManager::StartLoop() {
    // Progress reports arrive repeatedly during a stroke; without this check each could restart
    // the clip.
    if (isScratchLoopPlaying) return;
    Rub::PlayClip(AudioSources::gameplaySounds, scratchLoopSoundName.empty() ? "spreadJam0" : scratchLoopSoundName, true);
    isScratchLoopPlaying = true;
}

void JamManager::StopLoop() {
    // Leaves the channel alone unless this class started the loop, so another clip is not cut off.
    if (!isScratchLoopPlaying) return;
    Common::StopGameplaySfx(AudioSources::gameplaySounds);
    isScratchLoopPlaying = false;
}

// As designed: pulses when progress falls through a tenth, which an Erase surface never does.
void JamManager::Haptics(float p) {
    for (float t = kHapticTop; t > 0.0f; t -= kHapticStep)
        if (p <= t && previousProgress > t) {
            engine::Haptics::Play(engine::HapticType::Soft);
            break;
        }
    previousProgress = p;
}

void JamManager::Update() {
    if (Common::InputHeldOrOverUI()) return;
    const engine::PointerState pointer = engine::Input::PrimaryPointer();
    const engine::Camera* camera = stepCamera ? stepCamera.get() : Common::StepCamera();
    const engine::Vector3 screen(pointer.position, 0.0f);
    DiscoveringItem::ScratchCardManager* manager = scratchCardManager.get();
    if (pointer.down && camera)
        if (engine::Collider2D* hit = Common::CameraPick(camera, pointer.position, componentsLayer.value)) {
            selected_ = hit->gameObject();
            // Stops the turn back from an earlier release, which would work against the new one.
            engine::tweens::Kill(selected_->transform());
            engine::tweens::Rotate(selected_->transform(), kHeld, kTurnSeconds).SetLink(selected_.get());
            isDragging = true;
            hasScratchProgressSample = false;
            // Without this the first held frame would measure its movement from where the previous
            // drag ended.
            lastMousePosition = screen;
            if (manager) manager->SetInputEnabled(true);
        }
    if (pointer.held && isDragging && selected_) {
        if (glm::distance(screen, lastMousePosition) <= stationaryThreshold) {
            stationaryTime += engine::Time::deltaTime();
            // At 0.02 s a frame, about 50 still frames in a row reach the default 1 s and silence
            // the loop. One moving frame restarts the count, and new progress starts the sound
            // again through OnProgress.
            if (stationaryTime >= stationaryDuration) {
                engine::Log::Info("Stationary phase detected");
                StopLoop();
                stationaryTime = 0.0f;
            }
        } else {
            stationaryTime = 0.0f;
        }
        lastMousePosition = screen;
        if (camera) {
            selected_->transform()->SetPosition(Common::PointerWorld(camera, pointer.position, kKnifeDepth));
            // Taken after the knife has moved, so the shared screen position belongs to this
            // frame.
            if (jamSide) jamSlicePos = camera->WorldToScreenPoint(jamSide->transform()->position());
        }
        const DiscoveringItem::EraseProgress* meter = manager ? manager->Progress.get() : nullptr;
        // Without a meter the old value is passed back, so no tenth counts as crossed.
        Haptics(meter ? meter->GetProgress() : previousProgress);
    }
    if (pointer.up) {
        if (engine::GameObject* knife = selected_.get()) {
            StopLoop();
            engine::tweens::Rotate(knife->transform(), kRest, kTurnSeconds).SetLink(knife);
            selected_ = nullptr;
        }
        // Outside the knife check, so the drag ends even if the knife object has gone. Complete
        // refuses while this is set, which is why it is called last.
        isDragging = false;
        if (manager) manager->SetInputEnabled(false);
        hasScratchProgressSample = false;
        if (isReadyToComplete) Complete();
    }
}

void JamManager::Complete() {
    // The two flags set below make a second call return here.
    if (!isReadyToComplete || isCompleting || engine::Input::PrimaryPointer().held || isDragging) return;
    isReadyToComplete = false;
    isCompleting = true;
    GameBase::isInputDisabled = true;
    IsJamSlicer = false;
    DiscoveringItem::ScratchCardManager* manager = scratchCardManager.get();
    if (manager) manager->SetInputEnabled(false);
    StopLoop();
    EventsManager::onDisableUI();
    const bool restore = manager && manager->Mode == ScratchMode::Restore;
    // Restore mode fades the target in to full, the other case fades it out; the jam on the knife
    // goes to the same alpha.
    const float alpha = restore ? 1.0f : 0.0f;
    engine::SpriteRenderer* target = manager && manager->SpriteRendererCard ? manager->SpriteRendererCard.get() : jamSprite.get();
    if (JamCollision* knifeJam = gameObject()->GetComponentInChildren<JamCollision>(true))
        knifeJam->FadeChildren(alpha, scratchCompletionFadeDuration);
    if (restore) {
        manager->ClearScratchCard();
        // Starts from invisible so that the fade to 1 can be seen.
        if (target) target->SetAlpha(0.0f);
    }
    // With nothing to fade, the ending goes on at once instead of waiting for a tween.
    if (!target) {
        AfterFade();
        return;
    }
    engine::tweens::Kill(target);
    engine::tweens::Fade(target, alpha, scratchCompletionFadeDuration)
        .SetEase(engine::Ease::OutQuad)
        .SetLink(gameObject())
        .OnComplete([self = engine::Ref<JamManager>(this)] {
            // Checked when the fade ends, as the manager may be gone by then.
            if (self) self->AfterFade();
        });
}

void JamManager::AfterFade() {
    DiscoveringItem::ScratchCardManager* manager = scratchCardManager.get();
    // Comes after the fade, when a faded target is already at alpha 0.
    if (manager && manager->Mode == ScratchMode::Erase) manager->FillScratchCard();
    if (engine::Transform* knife = jamSide ? jamSide->transform()->parent() : nullptr) {
        engine::tweens::Rotate(knife, kRest, kTurnSeconds).SetLink(knife->gameObject());
        engine::tweens::LocalMove(knife, lastPosition, kReturnSeconds).SetLink(knife->gameObject());
    }
    // The knife needs 0.5 s to get home, so the slice begins to fold about half a second after it
    // arrives.
    engine::tweens::DelayedCall(kSliceAfter, [self = engine::Ref<JamManager>(this)] {
        if (self) self->PlaySlice();
    }).SetLink(gameObject());
}

void JamManager::PlaySlice() {
    // The jar recorded by JamCollision at the dip; without a dip there may be none to hide.
    if (engine::GameObject* jar = collidedObject.get()) jar->SetActive(false);
    engine::SequenceHandle frames = engine::tweens::Sequence();
    // Starts at the second sprite. With four sprites, numbers 1, 2 and 3 show at 0, 0.1 and 0.2 s
    // and the level completes at 0.3 s; with none or one it completes after 0.1 s.
    for (size_t i = 1; i < sliceSprites.size(); ++i) {
        if (i > 1) frames.AppendInterval(kFrameSeconds);
        frames.AppendCallback([self = engine::Ref<JamManager>(this), i] {
            // A missing renderer skips the pictures but not the completion, which has its own
            // callback.
            if (!self || !self->sliceSp) return;
            self->sliceSp->sprite = self->sliceSprites[i];
            self->sliceSp->SetEnabled(true);
        });
    }
    frames.AppendInterval(kFrameSeconds);
    frames.AppendCallback([] { EventsManager::onLevelComplete(); });
    frames.SetUnscaled(true);
    frames.SetLink(gameObject());
}

void JamManager::Describe(engine::Schema<JamManager>& s) {
    using C = JamManager;
    // Scene settings are listed here; run state such as isDragging or lastPosition is left out.
    s.Base<engine::Behaviour>();
    s.Field("scratchCardManager", &C::scratchCardManager);
    s.Field("scratchCard", &C::scratchCard);
    s.Field("jamSprite", &C::jamSprite);
    s.Field("jamSide", &C::jamSide);
    s.Field("componentsLayer", &C::componentsLayer);
    s.Field("stepCamera", &C::stepCamera);
    s.Field("sliceSprites", &C::sliceSprites);
    s.Field("sliceSp", &C::sliceSp);
    s.Field("stationaryThreshold", &C::stationaryThreshold);
    s.Field("stationaryDuration", &C::stationaryDuration);
    s.Field("requiredProgress", &C::requiredProgress);
    s.Field("scratchCompletionFadeDuration", &C::scratchCompletionFadeDuration);
    s.Field("scratchLoopSoundName", &C::scratchLoopSoundName);
    s.Field("scratchProgressEpsilon", &C::scratchProgressEpsilon);
}

}  // namespace Velmora::Trickset::SliceJam
