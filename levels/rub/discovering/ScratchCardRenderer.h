#pragma once
#include <memory>

#include "engine/core/Math.h"
#include "engine/render/ScratchBrush.h"
#include "engine/render/ScratchMask.h"
#include "levels/rub/discovering/ScratchEnums.h"

namespace Velmora::Trickset::DiscoveringItem {

/// How a stamp is drawn: the brush's coverage times its opacity, added (Erase) or taken away
/// (Restore), spaced along segments by the quality value.
struct BrushSettings {
    /// The brush coverage at opacity 1 (null: nothing stamps).
    const engine::ScratchBrush* brush = nullptr;
    /// Brush scale.
    float size = 1.0f;
    /// Alpha of the brush colour (0..1).
    float opacity = 1.0f;
    ScratchMode mode = ScratchMode::Erase;
    Quality quality = Quality::High;
};

/// Draws a card's brush into its mask (one byte a texel on the CPU, sent to the GPU in dirty
/// rectangles). Owned by its card; owns the mask.
class ScratchCardRenderer {
public:
    /// A stamp reached the mask since the card last cleared it.
    bool IsScratched = false;

    /// A new mask of trunc(textureSize / quality) texels, all 0 (the previous one is released).
    void CreateRenderTexture(engine::Vector2 textureSize, Quality quality);
    /// The brush rectangle for a mask position and pressure, normalised to the picture.
    static engine::Rect BrushRect(engine::Vector2 position, float pressure, const BrushSettings& brush,
                                  engine::Vector2 textureSize);
    /// The rectangle overlaps the unit square (edges touching count).
    static bool IsInBounds(const engine::Rect& rect);
    /// One stamp at a mask position (picture pixels); sets IsScratched when in bounds.
    void ScratchHole(engine::Vector2 position, float pressure, const BrushSettings& brush);
    /// Stamps from start towards end (the end itself not stamped; a stroke shorter than the
    /// quality value stamps once at its start); sets IsScratched when any stamp was in bounds.
    void ScratchLine(engine::Vector2 start, engine::Vector2 end, float startPressure, float endPressure,
                     const BrushSettings& brush);
    /// Sets every texel (0..255).
    void Fill(std::uint8_t value);
    /// The mask (null before CreateRenderTexture or after Release).
    engine::ScratchMask* mask() const { return mask_.get(); }
    /// Picture size the mask covers (pixels).
    engine::Vector2 textureSize() const { return textureSize_; }
    void Release() {
        mask_.reset();
        ++generation_;
    }
    /// Counts the masks made and released, so a reader can tell its mask from a later one.
    int generation() const { return generation_; }

private:
    void Stamp(const engine::Rect& rect, const BrushSettings& brush);
    const engine::ScratchBrush* Faded(const BrushSettings& brush);

    std::unique_ptr<engine::ScratchMask> mask_;
    engine::Vector2 textureSize_{0.0f, 0.0f};
    int generation_ = 0;
    // The brush at the current opacity, remade when the brush or the opacity changes.
    engine::ScratchBrush faded_;
    const engine::ScratchBrush* fadedFrom_ = nullptr;
    float fadedOpacity_ = -1.0f;
};

}  // namespace Velmora::Trickset::DiscoveringItem
