#pragma once
#include <string>

#include "engine/data/AssetRef.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

/// Writes its sprite's shape (texels with alpha above alphaCutoff) into the stencil, so renderers
/// with a mask interaction show only inside (or only outside) it. It draws no colour. Scope: a
/// mask inside a sorting group acts on that group's renderers only; a mask in no group acts on
/// renderers outside mask-holding groups. With isCustomRangeActive it acts only on renderers whose
/// (sorting layer, order) lies above the back key and at or below the front key. Its own
/// sortingLayerName/sortingOrder do not matter otherwise.
class SpriteMask : public Renderer {
public:
    /// The mask's shape.
    AssetRef<Sprite> sprite;
    /// Texels with alpha at or below this are not part of the mask (0..1).
    float alphaCutoff = 0.2f;
    /// Limits the mask to a range of sorting keys.
    bool isCustomRangeActive = false;
    /// Upper end of the range (included).
    std::string frontSortingLayerName = "Default";
    int frontSortingOrder = 0;
    /// Lower end of the range (excluded).
    std::string backSortingLayerName = "Default";
    int backSortingOrder = 0;

    /// Sets the sprite from code.
    void SetSprite(std::shared_ptr<Sprite> s) { sprite = AssetRef<Sprite>(std::move(s), {}); }
    /// True when a renderer whose key at this mask's level is (rank, order) is in range.
    bool InRange(int rank, int order) const;

    Bounds bounds() const override;
    /// Writes the stencil (ctx.stencil must be a WriteMask state).
    void Draw(RenderContext& ctx) override;
    void AddDrawState(DrawFingerprint& print) const override;

    static void Describe(Schema<SpriteMask>& s);
};

}  // namespace engine
