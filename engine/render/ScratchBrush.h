#pragma once
#include <cstdint>
#include <vector>

namespace engine {

class Sprite;

/// A brush picture for scratch masks: one coverage value (0..255) per texel, row 0 at the bottom.
/// Made once from a sprite's alpha and reused for every stamp.
struct ScratchBrush {
    int width = 0, height = 0;
    /// width x height coverage values, bottom row first.
    std::vector<std::uint8_t> coverage;

    /// True when it covers no texel.
    bool empty() const { return width <= 0 || height <= 0; }
    /// Coverage at a brush texel (clamped to the picture).
    std::uint8_t At(int x, int y) const;

    /// The sprite's alpha; empty (with one logged error) when the sprite keeps no CPU pixels.
    static ScratchBrush FromSprite(const Sprite& sprite);
    /// A solid disc of `diameter` texels (an antialiased edge one texel wide).
    static ScratchBrush Disc(int diameter);
};

}  // namespace engine
