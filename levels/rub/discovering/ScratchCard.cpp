/*
 * Turns pointer input into stamps on the mask that hides the surface. Initialize builds the input
 * stage and the renderer and joins them by callbacks: Update lets the input stage read the
 * pointers, which calls back into ScratchHole or ScratchLine, and LateUpdate uploads the result.
 * ScratchData has to be set before Initialize, since it gives the mask size and maps screen
 * points. While there is no renderer, stamping, filling and clearing do nothing.
 */
#include "levels/rub/discovering/ScratchCard.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/render/ScratchBrush.h"
#include "engine/render/Sprite.h"
#include "framework/events/GameBase.h"
#include "levels/rub/scratch/MaskBinding.h"

namespace Velmora::Trickset::DiscoveringItem {

ScratchCard::ScratchCard() = default;
ScratchCard::~ScratchCard() = default;

BrushSettings ScratchCard::Brush() const {
    BrushSettings b;
    if (const engine::Sprite* sprite = BrushTexture.get()) {
        // The brush is rebuilt when the sprite pointer changes, not for each stamp. brush_ keeps
        // the ownership; b.brush is a bare pointer that holds until the next rebuild, so the
        // settings are for immediate use.
        if (sprite != brushSprite_ || !brush_) {
            brush_ = std::make_shared<engine::ScratchBrush>(engine::ScratchBrush::FromSprite(*sprite));
            brushSprite_ = sprite;
        }
        if (!brush_->empty()) b.brush = brush_.get();
    }
    b.size = BrushSize;
    b.opacity = BrushOpacity;
    b.mode = mode;
    b.quality = RenderTextureQuality;
    return b;
}

void ScratchCard::Start() {
    if (!initialized) Initialize();
}

void ScratchCard::Initialize() {
    if (!ScratchData) {
        engine::LogError("ScratchData is null!");
        SetEnabled(false);
        return;
    }
    Input = std::make_unique<ScratchCardInput>();
    // ScratchData is used unchecked here, so it must stay set for as long as Input can take
    // samples.
    Input->OnScratch = [this](engine::Vector2 s) { return ScratchData->GetScratchPosition(s); };
    Input->OnScratchHole = [this](engine::Vector2 p, float k) { ScratchHole(p, k); };
    // The callback passes position and pressure in pairs, while ScratchLine takes both positions
    // first.
    Input->OnScratchLine = [this](engine::Vector2 a, float ka, engine::Vector2 b, float kb) { ScratchLine(a, b, ka, kb); };
    Input->isScratched = [this] { return IsScratched(); };

    cardRenderer = std::make_unique<ScratchCardRenderer>();
    cardRenderer->CreateRenderTexture(ScratchData->TextureSize(), RenderTextureQuality);
    BindMask();
    // Listeners get the mask before it is zeroed, so texels they write here are lost.
    OnRenderTextureInitialized.Raise(mask());
    cardRenderer->Fill(0);
    // Set ahead of the event, so listeners already see Initialized() as true. It also makes Start
    // skip a card that its manager has set up.
    initialized = true;
    OnInitialized.Raise(this);
}

void ScratchCard::BindMask() {
    engine::ScratchMask* m = mask();
    engine::Transform* surface = SurfaceTransform.get();
    if (m && surface) Rubwick::Core::HideUnderMask(*surface->gameObject(), *m);
}

void ScratchCard::Update() {
    if (!initialized || !Input) return;
    // The no-network notice holds every level's input, this card's fingers included.
    if (GameBase::isInternetPanel) {
        // A finger held down through the notice begins a new stroke afterwards, instead of drawing
        // a line from its last position.
        Input->ResetData();
        SetIsScratched(false);
        return;
    }
    // The flag is dropped only when no finger is scratching at all; one finger lifting while
    // another goes on leaves it alone.
    if (!Input->TryUpdate()) SetIsScratched(false);
}

void ScratchCard::LateUpdate() {
    if (engine::ScratchMask* m = mask()) m->Upload();
}

void ScratchCard::OnDisable() {
    // Without this, a stroke cut off by disabling would go on from its old position once the card
    // is enabled again.
    if (Input) Input->ResetData();
}

void ScratchCard::OnDestroy() {
    Input.reset();
    cardRenderer.reset();
}

void ScratchCard::SetIsScratched(bool value) {
    if (cardRenderer) cardRenderer->IsScratched = value;
}

// Fills and clears are sent to the texture at once: a switched-off card runs no LateUpdate.
void ScratchCard::Fill(bool setIsScratched) {
    if (!cardRenderer) return;
    cardRenderer->Fill(255);
    if (engine::ScratchMask* m = mask()) m->Upload();
    if (setIsScratched) cardRenderer->IsScratched = true;
}

void ScratchCard::Clear(bool setIsScratched) {
    if (!cardRenderer) return;
    cardRenderer->Fill(0);
    if (engine::ScratchMask* m = mask()) m->Upload();
    if (setIsScratched) cardRenderer->IsScratched = true;
}

void ScratchCard::ResetRenderTexture() {
    if (!cardRenderer || !ScratchData) return;
    cardRenderer->CreateRenderTexture(ScratchData->TextureSize(), RenderTextureQuality);
    BindMask();
    // The surface is bound to the new mask before listeners hear of it, and Clear comes last,
    // wiping what they may have written. A MaskReadback still pending on the former generation
    // ends in Error at its next Poll.
    OnRenderTextureInitialized.Raise(mask());
    Clear(true);
}

void ScratchCard::ScratchHole(engine::Vector2 position, float pressure) {
    if (!cardRenderer) return;
    cardRenderer->ScratchHole(position, pressure, Brush());
    // The renderer works in picture pixels, but listeners get surface-local positions; without a
    // mapping object the mask position is passed on unchanged.
    const engine::Vector2 local = ScratchData ? ScratchData->GetLocalPosition(position) : position;
    OnScratchHole.Raise(local, pressure);
    if (IsScratched()) OnScratchHoleSucceed.Raise(local, pressure);
}

void ScratchCard::ScratchLine(engine::Vector2 start, engine::Vector2 end, float k0, float k1) {
    if (!cardRenderer) return;
    cardRenderer->ScratchLine(start, end, k0, k1, Brush());
    const engine::Vector2 a = ScratchData ? ScratchData->GetLocalPosition(start) : start;
    const engine::Vector2 b = ScratchData ? ScratchData->GetLocalPosition(end) : end;
    OnScratchLine.Raise(a, k0, b, k1);
    // The flag is read after the stamp, so a report made by the renderer during this very call
    // counts.
    if (IsScratched()) OnScratchLineSucceed.Raise(a, k0, b, k1);
}

engine::gl::Image ScratchCard::GetScratchTexture() const {
    const engine::ScratchMask* m = mask();
    return m ? Rubwick::Core::MaskAsRgba(*m) : engine::gl::Image{};
}

void ScratchCard::Describe(engine::Schema<ScratchCard>& s) {
    s.Base<engine::Behaviour>();
    // After the level controllers, which publish the tool position in their Update.
    s.ExecutionOrder(100);
    s.Field("SurfaceTransform", &ScratchCard::SurfaceTransform);
    s.Field("BrushTexture", &ScratchCard::BrushTexture);
    s.Field("BrushSize", &ScratchCard::BrushSize);
    s.Field("BrushOpacity", &ScratchCard::BrushOpacity);
    s.Field("RenderTextureQuality", &ScratchCard::RenderTextureQuality);
    s.Property("Mode", &ScratchCard::Mode, &ScratchCard::SetMode);
}

}  // namespace Velmora::Trickset::DiscoveringItem
