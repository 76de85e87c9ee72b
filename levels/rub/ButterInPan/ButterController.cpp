/*
 * Slides the butter against the pan's movement and turns the scratch card's progress into butter
 * size, frying sounds and the end of the level. Each Update derives a target from how far the pan
 * moved, eases the butter towards it and publishes its screen position in butterPosition, where
 * the scratch engine erases while IsScratching is set. That progress runs from 1 down to 0 and
 * comes back through OnProgress, which ignores it until the delayed fill in Start has set
 * cardFilled.
 */
#include "levels/rub/ButterInPan/ButterController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTweens.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "framework/events/EventsManager.h"
#include "framework/events/GameBase.h"
#include "framework/gameplay/GameManager.h"
#include "levels/common/GameplaySfx.h"
#include "levels/common/StepCamera.h"
#include "levels/rub/discovering/EraseProgress.h"
#include "levels/rub/discovering/ScratchCard.h"
#include "levels/rub/discovering/ScratchCardManager.h"
#include "levels/rub/templates/rub/RubKit.h"

namespace Velmora::Trickset::ButterInPan {

namespace {
using Velmora::Core::AudioSources;
constexpr float kFillAfter = 0.1f;       // s, unscaled
constexpr float kEase = 0.2f;            // of the way a frame
constexpr float kSmallest = 0.8f;        // butter scale with nothing melted in
constexpr float kScaleSeconds = 0.1f;
constexpr float kAppliedAt = 0.05f;      // progress left on the Restore card
constexpr float kLayerFade = 0.2f;
constexpr float kCompleteAfter = 1.0f;
constexpr float kStepTop = 0.9f, kStepSize = 0.1f;
}  // namespace

void ButterController::Start() {
    if (!panTransform) {
        engine::Log::Warning("Pan reference is missing!");
        return;
    }
    // Both start from the current placement: with lastPanPosition left at zero, the first Update
    // would take the pan's whole position for movement and throw the butter aside.
    lastPanPosition = panTransform->position();
    targetLocalPos = transform()->localPosition();
    if (GameManager* gm = GameManager::instance.get()) gm->scratchWithSwipe = false;
    DiscoveringItem::ScratchCardManager* manager = butterSCManager.get();
    if (!manager) return;
    manager->gameObject()->SetActive(true);
    engine::tweens::DelayedCall(kFillAfter, [self = engine::Ref<ButterController>(this)] {
        if (!self) return;
        DiscoveringItem::ScratchCardManager* m = self->butterSCManager.get();
        if (DiscoveringItem::ScratchCard* card = m ? m->Card.get() : nullptr) card->FillInstantly();
        // The layer shows only once it is hidden under the full mask, not whole on the first frame.
        if (engine::SpriteRenderer* surface = m ? m->SpriteRendererCard.get() : nullptr) surface->SetEnabled(true);
        // Set after the fill, so a report raised while the card is still filling is dropped by
        // OnProgress.
        self->cardFilled = true;
        if (self->butterLayer) self->butterLayer->SetEnabled(true);
    }).SetLink(gameObject());
}

// IsScratching refers to a shared static flag that outlives this object, so OnDisable has to clear
// it.
void ButterController::SetScratching(bool on) {
    IsScratching = on;
    engine::Log::Info(fmt::format("Is Scratching {}", on));
}

// The callback captures a raw this, so the subscription must not outlast the component; OnDisable
// removes it under the same key.
void ButterController::OnEnable() {
    SetScratching(true);
    if (DiscoveringItem::EraseProgress* meter = butterSCManager ? butterSCManager->Progress.get() : nullptr)
        meter->OnProgress.Add(this, [this](float p) { OnProgress(p); });
}

void ButterController::OnDisable() {
    SetScratching(false);
    if (DiscoveringItem::EraseProgress* meter = butterSCManager ? butterSCManager->Progress.get() : nullptr)
        meter->OnProgress.Remove(this);
}

void ButterController::Update() {
    if (!panTransform) return;
    const engine::Vector3 pan = panTransform->position();
    // With slideSpeed 2, a pan moving 0.1 to the right shifts the target 0.2 to the left.
    targetLocalPos -= (pan - lastPanPosition) * slideSpeed;
    const float length = glm::length(targetLocalPos);
    // A target 3 from the centre with panRadius 1.5 is scaled by 0.5 back onto the rim, keeping
    // its direction. The small-length test avoids a division by zero when panRadius is itself
    // about zero.
    if (length > panRadius) targetLocalPos = length > 1e-5f ? targetLocalPos * (panRadius / length) : engine::Vector3(0.0f);
    const engine::Vector3 at = transform()->localPosition();
    transform()->SetLocalPosition(at + (targetLocalPos - at) * kEase);
    lastPanPosition = pan;
    const DiscoveringItem::EraseProgress* meter = butterSCManager ? butterSCManager->Progress.get() : nullptr;
    // With no meter p equals the previous value, so no threshold is crossed.
    const float p = meter ? meter->GetProgress() : _previousProgress;
    // Looks for a tenth crossed downwards since the last frame. A drop from 0.95 to 0.75 matches
    // 0.9 and breaks, so it gives one sound, not two. _previousProgress starts at 0, so nothing
    // sounds before a higher reading has been stored.
    for (float t = kStepTop; t > 0.0f; t -= kStepSize)
        if (p <= t && _previousProgress > t) {
            // A threshold crossed while the channel is busy passes silently and is not made up for
            // later.
            if (!Rub::ChannelPlaying(AudioSources::gameplaySounds))
                Common::PlayGameplaySfx(AudioSources::gameplaySounds, "Butterfrying");
            break;
        }
    _previousProgress = p;
    if (const engine::Camera* camera = Common::StepCamera()) butterPosition = camera->WorldToScreenPoint(transform()->position());
}

void ButterController::OnProgress(float p) {
    if (!cardFilled || done_) return;
    // The scale falls with p: 1 gives 1.0, 0.5 gives 0.9 and 0 gives 0.8. A p above 1 is held at
    // scale 1.
    const float s = 1.0f - p < 0.0f ? 1.0f : 1.0f + (kSmallest - 1.0f) * std::min(1.0f - p, 1.0f);
    engine::tweens::Scale(transform(), s, kScaleSeconds).SetEase(engine::Ease::OutQuad).SetLink(gameObject());
    if (p > kAppliedAt) return;
    // Set before the closing steps, so later reports return at the top and the completion is
    // scheduled once.
    done_ = true;
    Common::StopGameplaySfx(AudioSources::gameplaySounds);
    engine::Log::Info("Butter is Applied");
    if (engine::SpriteRenderer* layer = butterLayer.get())
        engine::tweens::Fade(layer, 1.0f, kLayerFade).SetLink(gameObject());
    if (butterSCManager) butterSCManager->gameObject()->SetActive(false);
    GameBase::isInputDisabled = true;
    EventsManager::onDisableUI();
    EventsManager::ScheduleLevelComplete(this, kCompleteAfter);
}

void ButterController::Describe(engine::Schema<ButterController>& s) {
    using C = ButterController;
    s.Base<engine::Behaviour>();
    s.Field("panTransform", &C::panTransform);
    s.Field("butterSCManager", &C::butterSCManager);
    s.Field("butterLayer", &C::butterLayer);
    s.Field("panRadius", &C::panRadius);
    s.Field("slideSpeed", &C::slideSpeed);
}

}  // namespace Velmora::Trickset::ButterInPan
