/*
 * Lets the player brush polish onto the shoe and ends the level when enough of the card is
 * covered. BrushThreads, on its first enabling, swaps in the loaded sprite and has the shine card
 * filled and shown. From then on the card's progress meter reports to Brush::OnProgress, while
 * picking up and releasing the brush switch the card's input on and off. Once the remaining
 * progress is low enough, completed shuts out further handling, the polished shoe fades in and the
 * manager is told to finish.
 */
#include "levels/rub/ShoesPolish/Brush.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/Schema.h"
#include "engine/render/RenderTweens.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "framework/gameplay/GameManager.h"
#include "levels/common/GameplaySfx.h"
#include "levels/rub/ShoesPolish/CardFill.h"
#include "levels/rub/ShoesPolish/ShoesPolishManager.h"
#include "levels/rub/discovering/EraseProgress.h"
#include "levels/rub/discovering/ScratchCardManager.h"
#include "levels/rub/templates/rub/RubKit.h"

namespace {
namespace SP = Velmora::Trickset::ShoesPolish;
using Velmora::Trickset::DiscoveringItem::EraseProgress;
using Velmora::Trickset::DiscoveringItem::ScratchCardManager;
constexpr float kSetUpAfter = 0.01f;  // s, unscaled
constexpr float kPolishedAt = 0.1f;   // progress left on the Restore card
constexpr float kFadeSeconds = 0.5f;  // the polished shoe fading in
}  // namespace

void Brush::Start() {
    Tool::Start();
    if (!manager) engine::LogError("{}: manager is missing", name());
    if (!brushScratchCardManager) engine::LogError("{}: brushScratchCardManager is missing; the shoe cannot be polished", name());
    if (!polishShoesRenderer) engine::LogError("{}: polishShoesRenderer is missing", name());
    if (!burshRenderer) engine::LogError("{}: burshRenderer is missing", name());
    if (burshSprites.empty()) engine::LogError("{}: burshSprites is empty; it needs the loaded brush first", name());
    // A global flag shared with other levels' cards; OnDisable clears it again.
    if (Velmora::Trickset::GameManager* gm = Velmora::Trickset::GameManager::instance.get()) gm->scratchWithSwipe = true;
}

// Subscribes with the brush as key, so that OnDisable can remove exactly this listener before the
// captured pointer goes stale.
void Brush::OnEnable() {
    if (EraseProgress* meter = brushScratchCardManager ? brushScratchCardManager->Progress.get() : nullptr)
        meter->OnProgress.Add(this, [this](float p) { OnProgress(p); });
}

void Brush::OnDisable() {
    if (EraseProgress* meter = brushScratchCardManager ? brushScratchCardManager->Progress.get() : nullptr)
        meter->OnProgress.Remove(this);
    if (Velmora::Trickset::GameManager* gm = Velmora::Trickset::GameManager::instance.get()) gm->scratchWithSwipe = false;
}

// Reached both from BrushThreads and from the manager's change to BrushOnShoes, so it may run more
// than once; a later run fills the card again.
void Brush::SetUpScratchCard() {
    // Holds a Ref instead of a bare pointer, since brush or card may be gone when the delay ends.
    engine::tweens::DelayedCall(kSetUpAfter, [self = engine::Ref<Brush>(this)] {
        if (!self || !self->brushScratchCardManager) return;
        SP::FillWhenSetUp(*self->brushScratchCardManager, *self, [self] {
            if (self) self->cardFilled = true;
        });
    }).SetLink(gameObject());
}

void Brush::OnPicked() {
    if (completed) return;
    Tool::OnPicked();
    // Before the dip the stage is not yet BrushOnShoes, so the card stays closed to input; a brush
    // already in hand at the dip is let in by PolishDip.
    if (manager && manager->polishState == SP::ShoesPolishState::BrushOnShoes && brushScratchCardManager)
        brushScratchCardManager->SetInputEnabled(true);
}

void Brush::OnReleased() {
    // On completion OnProgress has already sent the brush home, so a late release must not do it
    // again.
    if (completed) return;
    if (brushScratchCardManager) brushScratchCardManager->SetInputEnabled(false);
    MoveBackToInitialPosition();
}

void Brush::OnHold() {
    if (completed) return;
    const EraseProgress* meter = brushScratchCardManager ? brushScratchCardManager->Progress.get() : nullptr;
    if (meter) PlayRubStep(meter->GetProgress(), _previousProgress, "BrushClean");
}

void Brush::OnProgress(float p) {
    // Reports count down: 0.35 is ignored, 0.1 or less finishes. Without cardFilled, the 0 that a
    // fresh card reads would pass at once.
    if (!cardFilled || completed || p > kPolishedAt) return;
    engine::Log::Info("Cheese is Applied");
    // Set before the effects below, so further reports cannot start them twice.
    completed = true;
    SP::ShoesPolishManager* m = manager.get();
    if (m && m->shineParticle) m->shineParticle->SetActive(true);
    MoveBackToInitialPosition();
    using Velmora::Core::AudioSources;
    if (!Velmora::Trickset::Rub::ChannelPlaying(AudioSources::gameplaySounds2))
        Velmora::Trickset::Common::PlayGameplaySfx(AudioSources::gameplaySounds2, "fairy-sparkle");
    // The card is hidden only after the fade, when the polished shoe has taken its place.
    auto finish = [self = engine::Ref<Brush>(this)] {
        if (!self) return;
        if (self->brushScratchCardManager) self->brushScratchCardManager->gameObject()->SetActive(false);
        if (self->manager) self->manager->CompleteLevel();
    };
    // With no renderer there is no fade to wait for, so finish runs directly and the level can
    // still end.
    if (engine::SpriteRenderer* polished = polishShoesRenderer.get())
        engine::tweens::Fade(polished, 1.0f, kFadeSeconds).OnComplete(finish).SetLink(gameObject());
    else
        finish();
}

void Brush::Describe(engine::Schema<Brush>& s) {
    using C = Brush;
    s.Base<SP::Tool>();
    s.Field("manager", &C::manager);
    s.Field("brushScratchCardManager", &C::brushScratchCardManager);
    s.Field("polishShoesRenderer", &C::polishShoesRenderer);
    s.Field("burshRenderer", &C::burshRenderer);
    s.Field("burshSprites", &C::burshSprites);
}

void BrushThreads::OnEnable() {
    if (_isOneTime) return;
    // Set before the brush check, so a missing brush is logged once and not retried on a later
    // enabling.
    _isOneTime = true;
    Brush* b = brush.get();
    if (!b) {
        engine::LogError("{}: brush is missing", name());
        return;
    }
    if (b->burshRenderer && !b->burshSprites.empty()) b->burshRenderer->sprite = b->burshSprites[0];
    // The fill is delayed, which lets the card be activated on the next line before the fill looks
    // at it.
    b->SetUpScratchCard();
    if (b->brushScratchCardManager) b->brushScratchCardManager->gameObject()->SetActive(true);
}

void BrushThreads::Describe(engine::Schema<BrushThreads>& s) {
    s.Base<engine::Behaviour>();
    s.Field("brush", &BrushThreads::brush);
}
