/*
 * Places rectangles one at a time by tracking only the upper outline of what is already placed.
 * The outline is a list of runs, sorted by x, that covers the full width without gaps. Insert
 * tries the left end of each run through FitAt, then raises the outline there; gaps left beneath a
 * rectangle are not offered again.
 */
#include "engine/render/gl/SkylinePacker.h"

#include <algorithm>
#include <climits>

namespace engine::gl {

SkylinePacker::SkylinePacker(int width, int height) : width_(std::max(width, 0)), height_(std::max(height, 0)) {
    skyline_.push_back({0, 0, width_});
}

float SkylinePacker::occupancy() const {
    const double area = static_cast<double>(width_) * height_;
    return area > 0 ? static_cast<float>(static_cast<double>(used_) / area) : 0.0f;
}

int SkylinePacker::FitAt(std::size_t i, int width, int height) const {
    const int x = skyline_[i].x;
    if (x + width > width_) return -1;
    int y = 0, remaining = width;
    for (std::size_t j = i; remaining > 0; ++j) {
        if (j >= skyline_.size()) return -1;
        // The rectangle rests on the highest run it spans: over heights 0 and 5 its bottom is 5.
        y = std::max(y, skyline_[j].y);
        if (y + height > height_) return -1;
        remaining -= skyline_[j].width;
    }
    return y;
}

std::optional<RectInt> SkylinePacker::Insert(int width, int height) {
    if (width <= 0 || height <= 0) return std::nullopt;
    int bestTop = INT_MAX, bestWidth = INT_MAX, bestY = 0;
    std::size_t best = skyline_.size();
    for (std::size_t i = 0; i < skyline_.size(); ++i) {
        const int y = FitAt(i, width, height);
        if (y < 0) continue;
        const int top = y + height;
        // On equal tops the narrower starting run wins, then the leftmost.
        if (top < bestTop || (top == bestTop && skyline_[i].width < bestWidth)) {
            bestTop = top;
            bestWidth = skyline_[i].width;
            bestY = y;
            best = i;
        }
    }
    if (best == skyline_.size()) return std::nullopt;

    const RectInt placed{skyline_[best].x, bestY, width, height};
    skyline_.insert(skyline_.begin() + static_cast<std::ptrdiff_t>(best), Segment{placed.x, bestTop, width});
    // Trim the segments now covered by the new one.
    for (std::size_t i = best + 1; i < skyline_.size();) {
        const int coveredTo = skyline_[i - 1].x + skyline_[i - 1].width;
        if (skyline_[i].x >= coveredTo) break;
        const int shrink = coveredTo - skyline_[i].x;
        // After an erase, i already names the next run. A new run 0..30 over runs 0..20 and 20..60
        // erases the first and trims the second to 30..60.
        if (skyline_[i].width <= shrink) {
            skyline_.erase(skyline_.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        skyline_[i].x += shrink;
        skyline_[i].width -= shrink;
        break;
    }
    // Merge neighbours at the same height.
    for (std::size_t i = 0; i + 1 < skyline_.size();) {
        // i stays put after a merge, so three level runs in a row become one.
        if (skyline_[i].y == skyline_[i + 1].y) {
            skyline_[i].width += skyline_[i + 1].width;
            skyline_.erase(skyline_.begin() + static_cast<std::ptrdiff_t>(i + 1));
        } else {
            ++i;
        }
    }
    used_ += static_cast<long long>(width) * height;
    return placed;
}

}  // namespace engine::gl
