/*
 * Copies the manager's settings to its card and picks the one surface object the card works on.
 * Awake does this once, so fields must be set before the object is activated; later changes to
 * them do not reach the card by themselves. SetEraseTexture and ResetScratchCard are the calls
 * that pass a change on afterwards, and both do nothing to a missing card.
 */
#include "levels/rub/scratch/ScratchCardManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/Schema.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "levels/rub/scratch/EraseProgress.h"
#include "levels/rub/scratch/ScratchCard.h"

void ScratchCardManager::Awake() {
    ScratchCard* card = Card.get();
    if (!card) {
        engine::LogError("ScratchCard is null!");
        return;
    }
    // A camera or brush the card already has is kept; the scale, mode and cut-off values below are
    // overwritten in every case.
    if (!card->MainCamera) card->MainCamera = MainCamera ? MainCamera.get() : engine::Camera::main();
    if (!card->Eraser.get()) card->Eraser = EraseTexture;
    card->BrushScale = EraseTextureScale;
    card->SetMode(Mode);
    card->ProgressCutOff = ScratchSurfaceSpriteHasAlpha;
    card->ProgressCutOffValue = MaskProgressCutOffValue;

    // Leaves only the chosen surface object active. With none chosen the other objects are still
    // turned off, and the card keeps the Surface it had.
    const auto use = [&](const engine::Ref<engine::GameObject>& chosen) {
        // Compared by object, so one object wired to two of the fields is not turned off when it
        // is the chosen one.
        for (const engine::Ref<engine::GameObject>* other : {&MeshCard, &SpriteCard, &ImageCard})
            if (*other && other->get() != chosen.get()) (*other)->SetActive(false);
        if (!chosen) return;
        chosen->SetActive(true);
        card->Surface = chosen->transform();
    };
    switch (RenderType) {
        case ScratchCardRenderType::SpriteRenderer:
            use(SpriteCard);
            // Tested again because the helper above accepts an empty reference. If the object
            // lacks the component, its picture is left as it is.
            if (SpriteCard)
                if (auto* sprite = SpriteCard->GetComponent<engine::SpriteRenderer>()) sprite->sprite = ScratchSurfaceSprite;
            break;
        case ScratchCardRenderType::MeshRenderer:
            use(MeshCard);
            if (MeshCard)
                if (auto* mesh = MeshCard->GetComponent<engine::MeshRenderer>()) mesh->texture = ScratchSurfaceSprite;
            break;
        case ScratchCardRenderType::CanvasRenderer:
            use(ImageCard);
            if (ImageCard)
                if (auto* image = ImageCard->GetComponent<engine::Image>()) image->sprite = ScratchSurfaceSprite;
            break;
    }
}

// Writes both places: the field alone would not reach a card that is already set up, and a brush
// set on the card before Awake is kept there.
void ScratchCardManager::SetEraseTexture(const engine::AssetRef<engine::Sprite>& texture) {
    EraseTexture = texture;
    if (ScratchCard* card = Card.get()) card->Eraser = texture;
}

void ScratchCardManager::ResetScratchCard() {
    if (ScratchCard* card = Card.get()) card->ResetRenderTexture();
}

// A new field has to be listed here as well to become part of the schema.
void ScratchCardManager::Describe(engine::Schema<ScratchCardManager>& s) {
    s.Base<engine::Behaviour>();
    s.Field("MainCamera", &ScratchCardManager::MainCamera);
    s.Field("RenderType", &ScratchCardManager::RenderType);
    s.Field("ScratchSurfaceSprite", &ScratchCardManager::ScratchSurfaceSprite);
    s.Field("ScratchSurfaceSpriteHasAlpha", &ScratchCardManager::ScratchSurfaceSpriteHasAlpha);
    s.Field("MaskProgressCutOffValue", &ScratchCardManager::MaskProgressCutOffValue);
    s.Field("EraseTexture", &ScratchCardManager::EraseTexture);
    s.Field("EraseTextureScale", &ScratchCardManager::EraseTextureScale);
    s.Field("Card", &ScratchCardManager::Card);
    s.Field("Mode", &ScratchCardManager::Mode);
    s.Field("Progress", &ScratchCardManager::Progress);
    s.Field("MeshCard", &ScratchCardManager::MeshCard);
    s.Field("SpriteCard", &ScratchCardManager::SpriteCard);
    s.Field("ImageCard", &ScratchCardManager::ImageCard);
}
