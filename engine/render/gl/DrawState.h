#pragma once
#include <cstdint>
#include <memory>
#include <utility>

#include "engine/render/gl/Texture.h"

namespace engine::gl {

/// How a quad's (premultiplied) colour meets what is already in the target.
enum class BlendMode {
    /// Premultiplied "over": dst = src + dst * (1 - src.a). The default for every sprite.
    Alpha,
    /// dst = dst + src (e.g. stamping a brush into a mask).
    Additive,
    /// dst = dst - src (e.g. rubbing a brush out of a mask).
    Subtract,
    /// dst = src, no blending.
    Opaque,
};

/// What a draw does with the stencil buffer (sprite masks).
enum class StencilMode {
    None,
    /// Writes `ref` where the sprite's alpha is above the cut-off; draws no colour (a mask).
    WriteMask,
    /// Draws only where the stencil equals `ref` (visible inside the mask).
    VisibleInside,
    /// Draws only where the stencil differs from `ref` (visible outside the mask).
    VisibleOutside,
};

/// Stencil settings of a draw.
struct StencilState {
    /// What the draw does with the stencil.
    StencilMode mode = StencilMode::None;
    /// Value written or compared against.
    std::uint8_t ref = 1;
    /// WriteMask only: texels with alpha at or below this leave the stencil alone.
    float alphaCutoff = 0.2f;
    bool operator==(const StencilState& o) const {
        return mode == o.mode && (mode == StencilMode::None || ref == o.ref) &&
               (mode != StencilMode::WriteMask || alphaCutoff == o.alphaCutoff);
    }
};

/// Shading of a draw beyond its texture: blending, and the "masked" material, which multiplies
/// the sprite (every premultiplied channel) by a second texture's alpha. The mask spans the drawn
/// sprite (0..1 over its rectangle); R8 masks read their single channel as alpha.
struct Material {
    /// How the draw blends into the target.
    BlendMode blend = BlendMode::Alpha;
    /// Set: the masked material. Null: a plain sprite.
    std::shared_ptr<Texture> mask;
    /// Multiply by 1 - mask instead (a surface hidden where the mask is full).
    bool invertMask = false;
    bool operator==(const Material& o) const {
        return blend == o.blend && mask == o.mask && (!mask || invertMask == o.invertMask);
    }
    /// Alpha blending through `mask` (null: a plain sprite), inverted when `invert`.
    static Material Masked(std::shared_ptr<Texture> mask, bool invert) {
        Material m;
        m.mask = std::move(mask);
        m.invertMask = invert;
        return m;
    }
};

}  // namespace engine::gl
