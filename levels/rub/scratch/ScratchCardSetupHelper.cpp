/*
 * Wires a sprite into a card manager, activates the manager, and finishes the job in a delayed
 * call. The order matters: the manager reads its fields in Awake, so all of them are written
 * before SetActive.
 */
#include "levels/rub/scratch/ScratchCardSetupHelper.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/Schema.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "levels/rub/scratch/EraseProgress.h"
#include "levels/rub/scratch/ScratchCard.h"
#include "levels/rub/scratch/ScratchCardManager.h"

namespace {
constexpr float kFillDelay = 0.1f;  // s, unscaled: the card has started by then
}  // namespace

void ScratchCardSetupHelper::SetUpScratchCard() {
    ScratchCardManager* manager = scratchCardManager.get();
    if (!manager) {
        // Looked up only to name it in the log; it is not used in place of the missing reference.
        const ScratchCardManager* below = gameObject()->GetComponentInChildren<ScratchCardManager>(true);
        engine::LogError("ScratchCard is null {}", below ? below->name() : std::string());
        return;
    }
    engine::SpriteRenderer* sprite = scratchSprite.get();
    if (sprite) {
        manager->SpriteCard = sprite->gameObject();
        manager->ScratchSurfaceSprite = sprite->sprite;
    }
    manager->RenderType = ScratchCardManager::ScratchCardRenderType::SpriteRenderer;
    manager->Mode = ScratchCardManager::ScratchMode::Restore;
    // A full mask goes with a meter at 1, and rubbing in Restore mode takes from the mask.
    if (EraseProgress* progress = manager->Progress.get()) progress->currentProgress = 1.0f;
    manager->gameObject()->SetActive(true);

    engine::Ref<ScratchCardManager> m(manager);
    engine::Ref<engine::SpriteRenderer> s(sprite);
    engine::tweens::DelayedCall(kFillDelay, [m, s] {
        // Both references are tested again, as either object may be gone after the delay. The mask
        // is filled before the sprite is enabled, so that enabling it does not show the picture
        // unmasked.
        if (m)
            if (ScratchCard* card = m->Card.get()) card->FillInstantly();
        if (s) s->SetEnabled(true);
    }).SetLink(gameObject());
}

void ScratchCardSetupHelper::Describe(engine::Schema<ScratchCardSetupHelper>& s) {
    s.Base<engine::Behaviour>();
    s.Field("scratchCardManager", &ScratchCardSetupHelper::scratchCardManager);
    s.Field("scratchSprite", &ScratchCardSetupHelper::scratchSprite);
    s.Method("SetUpScratchCard", &ScratchCardSetupHelper::SetUpScratchCard);
}
