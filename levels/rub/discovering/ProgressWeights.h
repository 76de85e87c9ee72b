#pragma once
// Alpha weights of the surface picture for the meter, at mask resolution: each mask texel takes
// the alpha of the picture pixel under its centre, so a mask smaller than the picture (Medium or
// Low quality) still weighs each texel by the part of the picture it covers.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace Velmora::Trickset::DiscoveringItem {

struct ProgressWeights {
    /// One weight (0..255) per mask texel, bottom row first; empty: every texel weighs the same.
    std::vector<std::uint8_t> weights;

    /// From the picture's alpha (pictureWidth x pictureHeight values, bottom row first) for a mask
    /// of maskWidth x maskHeight texels. A list of the wrong size gives no weights.
    static ProgressWeights ForMask(const std::vector<std::uint8_t>& pictureAlpha, int pictureWidth, int pictureHeight,
                                   int maskWidth, int maskHeight);
    /// The weighted mean of the first byte of each texel of `buffer` (bytesPerTexel bytes a
    /// texel), 0..1; 0 when nothing weighs.
    float Mean(const std::vector<std::uint8_t>& buffer, int bytesPerTexel) const;
    /// Texels that weigh anything (1) and those that do not (0), for the running mean.
    std::vector<std::uint8_t> Counted() const;
};

}  // namespace Velmora::Trickset::DiscoveringItem
