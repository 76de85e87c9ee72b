/*
 * Works in two coordinate steps: BrushRect turns a picture position into a rectangle in 0..1 mask
 * coordinates, and Stamp scales that to the mask's real texels. Callers therefore need not know
 * the mask's quality. SetImageSize has to come before CreateRenderTexture and any stamp, as both
 * are measured against imageSize.
 */
#include "levels/rub/scratch/ScratchCardRenderer.h"

#include <cmath>

#include "engine/render/ScratchBrush.h"
#include "levels/rub/scratch/ScratchCard.h"

namespace Rubwick::Core {

void ScratchCardRenderer::CreateRenderTexture() {
    const int q = scratchCard ? static_cast<int>(scratchCard->RenderTextureQuality) : 1;
    // The fraction is dropped: a picture 515 pixels wide at Low quality (4) gives 128 texels, not
    // 128.75.
    const int w = static_cast<int>(imageSize.x / static_cast<float>(q));
    const int h = static_cast<int>(imageSize.y / static_cast<float>(q));
    mask_ = std::make_unique<engine::ScratchMask>(w, h);
}

engine::Rect ScratchCardRenderer::BrushRect(engine::Vector2 p) const {
    const engine::ScratchBrush* brush = scratchCard ? scratchCard->brush() : nullptr;
    if (!brush || imageSize.x <= 0.0f || imageSize.y <= 0.0f) return {};
    const float tw = static_cast<float>(brush->width), th = static_cast<float>(brush->height);
    const engine::Vector2 scale = scratchCard->BrushScale;
    // Centres the brush on the position. A 20 x 20 brush at scale 1 and position (100, 50) on a
    // 200 x 100 picture gives x 0.45, y 0.4, width 0.1, height 0.2.
    return {(p.x - tw * 0.5f * scale.x) / imageSize.x, (p.y - th * 0.5f * scale.y) / imageSize.y,
            tw * scale.x / imageSize.x, th * scale.y / imageSize.y};
}

bool ScratchCardRenderer::IsInBounds(const engine::Rect& r) {
    const auto in = [](float x, float y) { return x >= 0.0f && x <= 1.0f && y >= 0.0f && y <= 1.0f; };
    return in(r.x, r.y) || in(r.x + r.width, r.y) || in(r.x, r.y + r.height) || in(r.x + r.width, r.y + r.height);
}

bool ScratchCardRenderer::Stamp(const engine::Rect& r) {
    const engine::ScratchBrush* brush = scratchCard ? scratchCard->brush() : nullptr;
    if (!mask_ || !brush) return false;
    const float w = static_cast<float>(mask_->width()), h = static_cast<float>(mask_->height());
    const engine::ScratchBlend blend =
        scratchCard->Mode == ScratchMode::Restore ? engine::ScratchBlend::Subtract : engine::ScratchBlend::Add;
    return mask_->Stamp(*brush, {r.x * w, r.y * h, r.width * w, r.height * h}, blend);
}

void ScratchCardRenderer::ScratchHole(engine::Vector2 position) {
    const engine::Rect r = BrushRect(position);
    if (!IsInBounds(r)) return;
    Stamp(r);
    // Stamp's result is not used, so a hole within bounds counts even where the mask did not
    // change.
    IsScratched = true;
}

void ScratchCardRenderer::ScratchLine(engine::Vector2 start, engine::Vector2 end) {
    const int q = scratchCard ? static_cast<int>(scratchCard->RenderTextureQuality) : 1;
    const float d = std::hypot(end.x - start.x, end.y - start.y);
    // The length is truncated before the division: 10.9 pixels at Medium quality (2) gives 5
    // stamps, at 0, 0.2, 0.4, 0.6 and 0.8 of the way. A segment shorter than the quality value
    // gives 0, so the loop and its division by n are skipped.
    const int n = static_cast<int>(d) / q;
    bool any = false;
    for (int i = 0; i < n; ++i) {
        const engine::Vector2 p = start + (end - start) * (static_cast<float>(i) / static_cast<float>(n));
        const engine::Rect r = BrushRect(p);
        if (!IsInBounds(r)) continue;
        Stamp(r);
        any = true;
    }
    if (any) IsScratched = true;
}

void ScratchCardRenderer::FillRenderTextureWithColor(std::uint8_t value) {
    if (mask_) mask_->Fill(value);
}

}  // namespace Rubwick::Core
