/*
 * Handles the first stage, wiping the shoe with a cloth, and hands over to the next. Start fills
 * the dirt card, and after that the card's progress meter drives OnProgress. Picking the cloth up
 * opens the card to input, and its arrival back home closes it. When little enough is left, the
 * clean shoe fades in, the card is hidden and the manager moves to the next stage.
 */
#include "levels/rub/ShoesPolish/Cloth.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/Schema.h"
#include "engine/render/RenderTweens.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "framework/gameplay/GameManager.h"
#include "levels/rub/ShoesPolish/CardFill.h"
#include "levels/rub/ShoesPolish/ShoesPolishManager.h"
#include "levels/rub/discovering/EraseProgress.h"
#include "levels/rub/discovering/ScratchCardManager.h"

namespace Velmora::Trickset::ShoesPolish {

namespace {
constexpr float kCleanAt = 0.1f;      // progress left on the Restore card
constexpr float kFadeSeconds = 0.5f;  // the clean shoe fading in
}  // namespace

void Cloth::Start() {
    Tool::Start();
    if (!manager) engine::LogError("{}: manager is missing", name());
    if (!cleanShoesRenderer) engine::LogError("{}: cleanShoesRenderer is missing", name());
    DiscoveringItem::ScratchCardManager* card = clothScratchCardManager.get();
    if (!card) {
        // If the scene starts in a later stage the card is not filled; cardFilled then stays false
        // and OnProgress ignores its reports.
        engine::LogError("{}: clothScratchCardManager is missing; the shoe cannot be wiped", name());
    } else if (manager && manager->polishState == ShoesPolishState::Cloth) {
        FillWhenSetUp(*card, *this, [self = engine::Ref<Cloth>(this)] {
            if (self) self->cardFilled = true;
        });
    }
    if (GameManager* gm = GameManager::instance.get()) gm->scratchWithSwipe = true;
}

// The listener captures a bare pointer, so it must be removed in OnDisable; the cloth itself is
// the key for that.
void Cloth::OnEnable() {
    if (DiscoveringItem::EraseProgress* meter = clothScratchCardManager ? clothScratchCardManager->Progress.get() : nullptr)
        meter->OnProgress.Add(this, [this](float p) { OnProgress(p); });
}

// The swipe flag would otherwise steer the first scratch engine's cards of a later level.
void Cloth::OnDisable() {
    if (DiscoveringItem::EraseProgress* meter = clothScratchCardManager ? clothScratchCardManager->Progress.get() : nullptr)
        meter->OnProgress.Remove(this);
    if (GameManager* gm = GameManager::instance.get()) gm->scratchWithSwipe = false;
}

void Cloth::OnPicked() {
    Tool::OnPicked();
    // The stage test keeps a cloth picked up later from opening the card again.
    if (manager && manager->polishState == ShoesPolishState::Cloth && clothScratchCardManager)
        clothScratchCardManager->SetInputEnabled(true);
}

// Card input is left on here and goes off in OnReturnedToInitialPosition, whereas the brush closes
// its card at the release.
void Cloth::OnReleased() { MoveBackToInitialPosition(); }

void Cloth::OnReturnedToInitialPosition() {
    if (clothScratchCardManager) clothScratchCardManager->SetInputEnabled(false);
}

void Cloth::OnHold() {
    const DiscoveringItem::EraseProgress* meter = clothScratchCardManager ? clothScratchCardManager->Progress.get() : nullptr;
    // Without a meter there is no progress to compare, so no rubbing step is played.
    if (meter) PlayRubStep(meter->GetProgress(), _previousProgress, "ClothClean");
}

void Cloth::OnProgress(float p) {
    // A reading of 0.2 is ignored and 0.1 ends the stage. wiped_ makes that happen once, even if
    // more reports follow.
    if (!cardFilled || wiped_ || p > kCleanAt) return;
    wiped_ = true;
    engine::Log::Info("Cheese is Applied");
    ShoesPolishManager* m = manager.get();
    if (m && m->shineParticle) m->shineParticle->SetActive(true);
    if (engine::SpriteRenderer* clean = cleanShoesRenderer.get())
        engine::tweens::Fade(clean, 1.0f, kFadeSeconds).SetLink(gameObject());
    // The card goes at once, without waiting for the half second fade.
    if (clothScratchCardManager) clothScratchCardManager->gameObject()->SetActive(false);
    // Moves polishState from Cloth to BrushInPolish, the stage PolishDip waits for.
    if (m) m->ChangeCurrentStatus();
}

void Cloth::Describe(engine::Schema<Cloth>& s) {
    using C = Cloth;
    s.Base<Tool>();
    s.Field("manager", &C::manager);
    s.Field("clothScratchCardManager", &C::clothScratchCardManager);
    s.Field("cleanShoesRenderer", &C::cleanShoesRenderer);
}

}  // namespace Velmora::Trickset::ShoesPolish
