/*
 * Sets up a scratch card from the values given in the scene: it picks one of three surface
 * objects, gives it the picture, and passes brush, mode and mapping object to the card. Init does
 * this in a fixed order that ends in the card's Initialize, which calls back into the manager to
 * configure the new input stage. The meter, when there is one, receives the picture's alpha and
 * its accuracy setting on the way. Afterwards the manager forwards input, mode, fill and clear
 * requests to the card and the meter.
 */
#include "levels/rub/discovering/ScratchCardManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "levels/rub/discovering/EraseProgress.h"
#include "levels/rub/discovering/RaycastController.h"
#include "levels/rub/discovering/ScratchCard.h"

namespace Velmora::Trickset::DiscoveringItem {

namespace {
const char* TypeName(ScratchCardRenderType t) {
    switch (t) {
        case ScratchCardRenderType::MeshRenderer: return "MeshRenderer";
        case ScratchCardRenderType::SpriteRenderer: return "SpriteRenderer";
        case ScratchCardRenderType::CanvasRenderer: return "CanvasRenderer";
    }
    // Reached only by a value outside the enumeration, which a cast could produce.
    return "?";
}
}  // namespace

void ScratchCardManager::Start() {
    if (!initialized) Init();
}

void ScratchCardManager::Init() {
    ScratchCard* card = Card.get();
    // initialized stays false on this path, so Start can still run Init later. A missing surface,
    // further down, counts as set up and is not tried again by Start.
    if (!card) {
        engine::LogError("ScratchCard field is not assigned!");
        return;
    }
    // A camera assigned beforehand wins; the main one is just the fallback.
    if (!MainCamera) MainCamera = engine::Camera::main();
    PrepareSurfacePicture();
    card->BrushTexture = BrushTexture;
    card->BrushOpacity = BrushOpacity;
    if (EraseProgress* meter = Progress.get()) {
        meter->SetSampleSourceTexture(ScratchSurfaceSpriteHasAlpha);
        meter->SetProgressAccuracy(ProgressAccuracy_);
    }
    engine::GameObject* surface = SelectSurface();
    if (!surface) {
        engine::LogError("{} Card is null! Assign reference to the component in Inspector", TypeName(RenderType));
        // Without a surface there is no mapping object, and the card could not initialise; it is
        // switched off here, before its own Start would log a second error.
        card->SetEnabled(false);
        initialized = true;
        return;
    }
    card->SurfaceTransform = surface->transform();
    card->BrushSize = BrushSize;
    card->SetMode(Mode);
    engine::Transform* t = surface->transform();
    // The mapping object must exist before card->Initialize, which reads the mask size from it and
    // disables the card when it is null. It is built from the surface SelectSurface has just
    // activated.
    switch (RenderType) {
        case ScratchCardRenderType::MeshRenderer: card->ScratchData = std::make_unique<MeshRendererData>(t, MainCamera.get()); break;
        case ScratchCardRenderType::SpriteRenderer: card->ScratchData = std::make_unique<SpriteRendererData>(t, MainCamera.get()); break;
        default: card->ScratchData = std::make_unique<ImageData>(t, MainCamera.get()); break;
    }
    // Removing first keeps a repeated Init from leaving two handlers registered for this manager.
    card->OnInitialized.Remove(this);
    // The input stage is created inside card->Initialize, so its settings cannot be given any
    // earlier than in this handler. The manager's fields are read when the event is raised, not
    // when the handler is added.
    card->OnInitialized.Add(this, [this](ScratchCard* c) {
        if (!c->Input) return;
        c->Input->UsePressure = UsePressure;
        c->Input->CheckCanvasRaycasts = CheckCanvasRaycasts;
        // With the check off, raycastController stays null and no interface element can hold back
        // a stroke.
        if (CheckCanvasRaycasts && c->SurfaceTransform)
            c->Input->raycastController =
                std::make_unique<RaycastController>(c->SurfaceTransform->gameObject(), CanvasesForRaycastsBlocking);
    });
    card->Initialize();
    // Disabling comes after Initialize on purpose of order: the mask then exists and covers the
    // surface, and fills and clears work even while input is off.
    if (!InputEnabled) card->SetEnabled(false);
    initialized = true;
}

// The surface picture's alpha goes to the meter when the surface has transparent parts.
void ScratchCardManager::PrepareSurfacePicture() {
    const engine::Sprite* sprite = ScratchSurfaceSprite.get();
    EraseProgress* meter = Progress.get();
    // An opaque picture needs no weights, so the pixel loop is spared.
    if (!sprite || !ScratchSurfaceSpriteHasAlpha) return;
    // A failure here is logged but does not stop Init: the card still works, and the meter simply
    // receives no alpha.
    if (!sprite->HasPixels()) {
        engine::LogError("Texture is not readable, please set Read/Write flag in texture settings.");
        return;
    }
    const auto rect = sprite->rect();
    // One value per pixel, row after row with rect.width values each, the same layout
    // ProgressWeights::ForMask indexes.
    std::vector<std::uint8_t> alpha(static_cast<size_t>(rect.width) * static_cast<size_t>(rect.height));
    for (int y = 0; y < rect.height; ++y)
        for (int x = 0; x < rect.width; ++x)
            alpha[static_cast<size_t>(y) * static_cast<size_t>(rect.width) + static_cast<size_t>(x)] =
                static_cast<std::uint8_t>(sprite->GetPixel(x, y).a * 255.0f + 0.5f);
    // The list is moved, not copied, so alpha must not be used after this call.
    if (meter) meter->SetSpritePixels(std::move(alpha), rect.width, rect.height);
}

engine::GameObject* ScratchCardManager::SelectSurface() {
    engine::GameObject* chosen = nullptr;
    switch (RenderType) {
        case ScratchCardRenderType::MeshRenderer: chosen = MeshCard.get(); break;
        case ScratchCardRenderType::SpriteRenderer: chosen = SpriteCard.get(); break;
        case ScratchCardRenderType::CanvasRenderer: chosen = ImageCard.get(); break;
    }
    // The unused surfaces are hidden even when the chosen one is missing. The comparison with
    // chosen matters if one object is assigned to two slots: it stays active.
    for (engine::GameObject* other : {MeshCard.get(), SpriteCard.get(), ImageCard.get()})
        if (other && other != chosen) other->SetActive(false);
    if (!chosen) return nullptr;
    chosen->SetActive(true);
    // Without a picture the surface keeps the one it already has. This runs before Init asks the
    // mapping object for the texture size, so the new picture is in place by then.
    if (ScratchSurfaceSprite.get()) {
        if (auto* s = chosen->GetComponent<engine::SpriteRenderer>()) s->sprite = ScratchSurfaceSprite;
        if (auto* m = chosen->GetComponent<engine::MeshRenderer>()) m->texture = ScratchSurfaceSprite;
        if (auto* i = chosen->GetComponent<engine::Image>()) i->sprite = ScratchSurfaceSprite;
    }
    // References already assigned are kept; just the empty ones are looked up, and for all three
    // surface objects, not only the chosen one.
    if (!SpriteRendererCard && SpriteCard) SpriteRendererCard = SpriteCard->GetComponent<engine::SpriteRenderer>();
    if (!MeshRendererCard && MeshCard) MeshRendererCard = MeshCard->GetComponent<engine::MeshRenderer>();
    if (!CanvasRendererCard && ImageCard) CanvasRendererCard = ImageCard->GetComponent<engine::Image>();
    return chosen;
}

void ScratchCardManager::SetInputEnabled(bool value) {
    // Stored even when no card is assigned, because Init applies it at its end.
    InputEnabled = value;
    if (ScratchCard* card = Card.get()) card->SetEnabled(value);
}

void ScratchCardManager::FillScratchCard() {
    // The mask is filled before the meter is updated; the other way round the meter would be asked
    // about the old texels.
    if (ScratchCard* card = Card.get()) card->Fill(true);
    if (EraseProgress* meter = Progress.get()) meter->UpdateProgress();
}

void ScratchCardManager::ClearScratchCard() {
    // Clearing also passes true, so IsScratched is raised although the mask is now empty.
    if (ScratchCard* card = Card.get()) card->Clear(true);
    if (EraseProgress* meter = Progress.get()) meter->UpdateProgress();
}

void ScratchCardManager::SetMode(ScratchMode value) {
    // Kept here as well as on the card, since Init copies Mode to the card and would otherwise
    // bring back the old value.
    Mode = value;
    if (ScratchCard* card = Card.get()) card->SetMode(value);
}

void ScratchCardManager::Describe(engine::Schema<ScratchCardManager>& s) {
    s.Base<engine::Behaviour>();
    // Before the card starts, so the card finds its mapping object.
    s.ExecutionOrder(-50);
    s.Field("Card", &ScratchCardManager::Card);
    s.Field("Progress", &ScratchCardManager::Progress);
    s.Field("RenderType", &ScratchCardManager::RenderType);
    s.Field("MeshCard", &ScratchCardManager::MeshCard);
    s.Field("SpriteCard", &ScratchCardManager::SpriteCard);
    s.Field("ImageCard", &ScratchCardManager::ImageCard);
    s.Field("MeshRendererCard", &ScratchCardManager::MeshRendererCard);
    s.Field("SpriteRendererCard", &ScratchCardManager::SpriteRendererCard);
    s.Field("CanvasRendererCard", &ScratchCardManager::CanvasRendererCard);
    s.Field("ScratchSurfaceSpriteHasAlpha", &ScratchCardManager::ScratchSurfaceSpriteHasAlpha);
    // Bound through its setter, so a value set by way of the schema also reaches an assigned card.
    // Plain fields such as BrushSize are copied to the card by Init alone.
    s.Property("Mode", &ScratchCardManager::GetMode, &ScratchCardManager::SetMode);
    s.Field("MainCamera", &ScratchCardManager::MainCamera);
    s.Field("ScratchSurfaceSprite", &ScratchCardManager::ScratchSurfaceSprite);
    s.Field("ProgressAccuracy", &ScratchCardManager::ProgressAccuracy_);
    s.Field("BrushTexture", &ScratchCardManager::BrushTexture);
    s.Field("BrushSize", &ScratchCardManager::BrushSize);
    s.Field("BrushOpacity", &ScratchCardManager::BrushOpacity);
    s.Property("InputEnabled", &ScratchCardManager::GetInputEnabled, &ScratchCardManager::SetInputEnabled);
    s.Field("UsePressure", &ScratchCardManager::UsePressure);
    s.Field("CheckCanvasRaycasts", &ScratchCardManager::CheckCanvasRaycasts);
    s.Field("CanvasesForRaycastsBlocking", &ScratchCardManager::CanvasesForRaycastsBlocking);
}

}  // namespace Velmora::Trickset::DiscoveringItem
