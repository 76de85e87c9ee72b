#pragma once
#include <memory>

#include "engine/core/Math.h"
#include "engine/render/ScratchMask.h"

class ScratchCard;

namespace Rubwick::Core {

/// Draws a card's brush into its mask: single stamps, stamps spaced along a segment, fills.
/// Owned by its card; owns the mask.
class ScratchCardRenderer {
public:
    /// At least one stamp reached the mask in the current pass.
    bool IsScratched = false;
    /// The owning card.
    ScratchCard* scratchCard = nullptr;
    /// Size of the surface picture (pixels), copied from the card.
    engine::Vector2 imageSize{0.0f, 0.0f};

    explicit ScratchCardRenderer(ScratchCard* card) : scratchCard(card) {}

    /// Sets the picture size the mask and the brush rectangles are measured against.
    void SetImageSize(engine::Vector2 size) { imageSize = size; }
    /// Makes a new mask of trunc(imageSize / quality) texels (the previous one is released).
    void CreateRenderTexture();
    /// One brush at a mask position (surface-picture pixels); nothing when out of bounds.
    void ScratchHole(engine::Vector2 position);
    /// Brushes every quality-value pixels from start towards end (end itself not stamped).
    void ScratchLine(engine::Vector2 startPosition, engine::Vector2 endPosition);
    /// Sets every mask texel (0..255).
    void FillRenderTextureWithColor(std::uint8_t value);
    /// True when at least one corner of `rect` (normalised mask coordinates) lies in the unit
    /// square, edges included.
    static bool IsInBounds(const engine::Rect& rect);
    /// The brush rectangle for a mask position, in normalised mask coordinates.
    engine::Rect BrushRect(engine::Vector2 position) const;
    /// The mask (null before CreateRenderTexture or after Release).
    engine::ScratchMask* mask() const { return mask_.get(); }
    /// Drops the mask.
    void Release() { mask_.reset(); }

private:
    /// Stamps the normalised rectangle; true when the mask changed.
    bool Stamp(const engine::Rect& rect);

    std::unique_ptr<engine::ScratchMask> mask_;
};

}  // namespace Rubwick::Core
