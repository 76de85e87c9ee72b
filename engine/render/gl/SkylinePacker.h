#pragma once
#include <optional>
#include <vector>

#include "engine/render/gl/Image.h"

namespace engine::gl {

/// Packs rectangles into a fixed-size area with the skyline bottom-left rule: each rectangle goes
/// where its top edge ends lowest. Rectangles never overlap and never leave the area.
class SkylinePacker {
public:
    /// An empty area of width x height.
    SkylinePacker(int width, int height);

    /// Room for a width x height rectangle, or nothing when it does not fit any more.
    std::optional<RectInt> Insert(int width, int height);
    /// Size of the area.
    int width() const { return width_; }
    int height() const { return height_; }
    /// Fraction of the area handed out (0..1).
    float occupancy() const;

private:
    struct Segment {
        int x, y, width;  // a horizontal run of the skyline at height y
    };
    /// Bottom y for a rectangle starting at segment `i`, or -1 when it does not fit there.
    int FitAt(std::size_t i, int width, int height) const;

    int width_, height_;
    long long used_ = 0;
    std::vector<Segment> skyline_;
};

}  // namespace engine::gl
