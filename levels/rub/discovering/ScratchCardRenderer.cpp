/*
 * Turns stroke positions in picture pixels into brush rectangles normalised to the picture, then
 * scales those to mask texels and adds or subtracts the brush coverage there. Single stamps and
 * segments share that path through BrushRect, IsInBounds and Stamp. CreateRenderTexture has to
 * come first, because Stamp and Fill change nothing while there is no mask.
 */
#include "levels/rub/discovering/ScratchCardRenderer.h"

#include <algorithm>
#include <cmath>

namespace Velmora::Trickset::DiscoveringItem {

void ScratchCardRenderer::CreateRenderTexture(engine::Vector2 textureSize, Quality quality) {
    textureSize_ = textureSize;
    ++generation_;
    const float q = static_cast<float>(quality);
    // The division truncates: a 101 by 50 picture at Medium (2) gets a 50 by 25 mask.
    mask_ = std::make_unique<engine::ScratchMask>(static_cast<int>(textureSize.x / q), static_cast<int>(textureSize.y / q));
}

engine::Rect ScratchCardRenderer::BrushRect(engine::Vector2 p, float k, const BrushSettings& b, engine::Vector2 size) {
    if (!b.brush || size.x <= 0.0f || size.y <= 0.0f) return {};
    const float tw = static_cast<float>(b.brush->width), th = static_cast<float>(b.brush->height), s = b.size;
    // The rectangle is centred on p. A 64-pixel brush at size 0.5 and pressure 1, at x = 100 of a
    // 200-pixel picture, starts at (100 - 16) / 200 = 0.42 and is 0.16 wide.
    return {(p.x - tw * 0.5f * s * k) / size.x, (p.y - th * 0.5f * s * k) / size.y, s * tw * k / size.x,
            s * th * k / size.y};
}

bool ScratchCardRenderer::IsInBounds(const engine::Rect& r) {
    return r.x <= 1.0f && r.x + r.width >= 0.0f && r.y <= 1.0f && r.y + r.height >= 0.0f;
}

const engine::ScratchBrush* ScratchCardRenderer::Faded(const BrushSettings& b) {
    if (!b.brush || b.brush->empty()) return nullptr;
    const float opacity = std::clamp(b.opacity, 0.0f, 1.0f);
    if (opacity >= 1.0f) return b.brush;
    // Scaling every coverage byte is repeated only when the brush pointer or the clamped opacity
    // differs from the cached pair. At opacity 0.5 a byte of 255 becomes 128.
    if (fadedFrom_ != b.brush || fadedOpacity_ != opacity) {
        faded_ = *b.brush;
        for (auto& c : faded_.coverage) c = static_cast<std::uint8_t>(std::lround(static_cast<float>(c) * opacity));
        fadedFrom_ = b.brush;
        fadedOpacity_ = opacity;
    }
    return &faded_;
}

void ScratchCardRenderer::Stamp(const engine::Rect& r, const BrushSettings& b) {
    const engine::ScratchBrush* brush = Faded(b);
    if (!mask_ || !brush) return;
    const float w = static_cast<float>(mask_->width()), h = static_cast<float>(mask_->height());
    mask_->Stamp(*brush, {r.x * w, r.y * h, r.width * w, r.height * h},
                 b.mode == ScratchMode::Restore ? engine::ScratchBlend::Subtract : engine::ScratchBlend::Add);
}

void ScratchCardRenderer::ScratchHole(engine::Vector2 position, float pressure, const BrushSettings& b) {
    const engine::Rect r = BrushRect(position, pressure, b, textureSize_);
    if (!b.brush || !IsInBounds(r)) return;
    Stamp(r, b);
    IsScratched = true;
}

void ScratchCardRenderer::ScratchLine(engine::Vector2 start, engine::Vector2 end, float k0, float k1,
                                      const BrushSettings& b) {
    if (!b.brush) return;
    // Both steps truncate: a 7.9-pixel segment at Medium gives 7 / 2 = 3 stamps, at 0, 1/3 and 2/3
    // of the way.
    const int n = static_cast<int>(std::hypot(end.x - start.x, end.y - start.y)) / static_cast<int>(b.quality);
    const int count = n > 1 ? n : 1;
    const engine::Vector2 step = (end - start) / static_cast<float>(count);
    // Pressure runs over n - 1 intervals, so the last stamp has the full end pressure though it
    // lies short of the end.
    const float denominator = n > 1 ? static_cast<float>(n - 1) : 1.0f;
    bool any = false;
    for (int i = 0; i < count; ++i) {
        const float t = std::clamp(static_cast<float>(i) / denominator, 0.0f, 1.0f);
        const engine::Rect r = BrushRect(start + step * static_cast<float>(i), k0 + (k1 - k0) * t, b, textureSize_);
        // Skips rather than stops, since a segment can start outside the picture and enter it
        // later.
        if (!IsInBounds(r)) continue;
        Stamp(r, b);
        any = true;
    }
    if (any) IsScratched = true;
}

void ScratchCardRenderer::Fill(std::uint8_t value) {
    if (mask_) mask_->Fill(value);
}

}  // namespace Velmora::Trickset::DiscoveringItem
