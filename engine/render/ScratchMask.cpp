/*
 * Keeps an erasable mask as bytes on the CPU and updates the sum of its counted texels with every
 * change, so the mean never needs a scan. Stamp, Fill and Assign change texels, adjust the sum and
 * widen one dirty rectangle; Upload later sends that rectangle to the texture. SetCounted changes
 * only which texels enter the sum, so it recomputes the totals and leaves the dirty area alone. A
 * new method that writes texels_ must keep both the sum and the rectangle in step.
 */
#include "engine/render/ScratchMask.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/ScratchBrush.h"
#include "engine/render/gl/Texture.h"

namespace engine {

namespace {
size_t Index(int x, int y, int width) { return static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x); }
}  // namespace

// The sizes are clamped first, and the buffer is sized from the clamped members, which are
// declared ahead of it. No counted list is set yet, so all texels count.
ScratchMask::ScratchMask(int width, int height)
    : width_(std::max(width, 0)), height_(std::max(height, 0)),
      texels_(static_cast<size_t>(width_) * static_cast<size_t>(height_), 0),
      countedTexels_(static_cast<std::int64_t>(width_) * height_) {}

ScratchMask::~ScratchMask() = default;

std::uint8_t ScratchMask::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    return texels_[Index(x, y, width_)];
}

// The brush's coverage must hold width x height bytes, as rows are read straight from it. A true
// result means texels were covered, not that values changed: subtracting from texels already at 0
// still returns true.
bool ScratchMask::Stamp(const ScratchBrush& brush, Rect rect, ScratchBlend blend) {
    // Written as negated comparisons so that a NaN size is refused too.
    if (brush.empty() || !(rect.width > 0.0f) || !(rect.height > 0.0f)) return false;
    // Texel i is covered when its centre i + 0.5 lies in [x, x + w): i from ceil(x - 0.5).
    const int x0 = std::max(0, static_cast<int>(std::ceil(rect.x - 0.5f)));
    const int y0 = std::max(0, static_cast<int>(std::ceil(rect.y - 0.5f)));
    // With rect.x = 2.3 and width 3, x0 = ceil(1.8) = 2 and x1 = ceil(4.8) = 5, so texels 2, 3 and
    // 4 are covered. The half-open range lets adjoining rects meet without stamping a texel twice.
    const int x1 = std::min(width_, static_cast<int>(std::ceil(rect.x + rect.width - 0.5f)));
    const int y1 = std::min(height_, static_cast<int>(std::ceil(rect.y + rect.height - 0.5f)));
    if (x0 >= x1 || y0 >= y1) return false;
    const float sx = static_cast<float>(brush.width) / rect.width;
    const float sy = static_cast<float>(brush.height) / rect.height;
    // The brush column under each covered texel's centre, worked out once per stamp.
    std::vector<int>& columns = columns_;
    columns.resize(static_cast<size_t>(x1 - x0));
    // Continuing with a brush 6 wide, sx is 2 and the offsets 0.2, 1.2 and 2.2 pick columns 0, 2
    // and 4. The clamp guards against rounding past the last column.
    for (int x = x0; x < x1; ++x)
        columns[static_cast<size_t>(x - x0)] =
            std::clamp(static_cast<int>((static_cast<float>(x) + 0.5f - rect.x) * sx), 0, brush.width - 1);
    std::int64_t delta = 0, countedDelta = 0;
    const bool counting = !counted_.empty();
    const bool add = blend == ScratchBlend::Add;
    for (int y = y0; y < y1; ++y) {
        const int by = std::clamp(static_cast<int>((static_cast<float>(y) + 0.5f - rect.y) * sy), 0, brush.height - 1);
        const std::uint8_t* brushRow = brush.coverage.data() + Index(0, by, brush.width);
        std::uint8_t* row = texels_.data() + Index(0, y, width_);
        const std::uint8_t* countRow = counting ? counted_.data() + Index(0, y, width_) : nullptr;
        int rowDelta = 0, rowCounted = 0;
        for (int x = x0; x < x1; ++x) {
            const int c = brushRow[columns[static_cast<size_t>(x - x0)]];
            const int before = row[x];
            const int after = add ? std::min(255, before + c) : std::max(0, before - c);
            row[x] = static_cast<std::uint8_t>(after);
            // The sum takes the change after saturation, not the brush value: 250 plus 20 stores
            // 255 and adds 5. Adding 20 would make the sum drift from the texels.
            rowDelta += after - before;
            if (countRow && countRow[x]) rowCounted += after - before;
        }
        delta += rowDelta;
        countedDelta += rowCounted;
    }
    countedSum_ += counting ? countedDelta : delta;
    MarkDirty({x0, y0, x1 - x0, y1 - y0});
    return true;
}

void ScratchMask::Fill(std::uint8_t value) {
    std::fill(texels_.begin(), texels_.end(), value);
    // Holds with or without a counted list, since countedTexels_ is the full texel count when
    // there is none.
    countedSum_ = countedTexels_ * value;
    MarkDirty({0, 0, width_, height_});
}

bool ScratchMask::Assign(const std::vector<std::uint8_t>& values) {
    if (values.size() != texels_.size()) {
        LogError("scratch mask: {} values given for a {} x {} mask", values.size(), width_, height_);
        return false;
    }
    texels_ = values;
    // All values may differ, so the sum is rebuilt from zero.
    countedSum_ = 0;
    for (size_t i = 0; i < texels_.size(); ++i)
        if (counted_.empty() || counted_[i]) countedSum_ += texels_[i];
    MarkDirty({0, 0, width_, height_});
    return true;
}

void ScratchMask::SetCounted(std::vector<std::uint8_t> counted) {
    if (!counted.empty() && counted.size() != texels_.size()) {
        LogError("scratch mask: {} counted flags given for a {} x {} mask; every texel counts", counted.size(),
                 width_, height_);
        // An empty list is the "all count" state, so clearing it is the whole fallback.
        counted.clear();
    }
    counted_ = std::move(counted);
    countedTexels_ = 0;
    countedSum_ = 0;
    for (size_t i = 0; i < texels_.size(); ++i)
        if (counted_.empty() || counted_[i]) {
            ++countedTexels_;
            countedSum_ += texels_[i];
        }
}

int ScratchMask::MeanByte() const {
    if (countedTexels_ <= 0) return 0;
    // floor(sum / n + 1/2) in integers.
    return static_cast<int>((2 * countedSum_ + countedTexels_) / (2 * countedTexels_));
}

const std::shared_ptr<gl::Texture>& ScratchMask::texture() {
    if (!texture_) {
        gl::Image image(width_, height_, gl::PixelFormat::R8);
        if (!texels_.empty()) std::copy(texels_.begin(), texels_.end(), image.data());
        texture_ = gl::Texture::FromImage(std::move(image));
        // The new texture was built from all the current texels, so nothing is pending. Later
        // changes reach it only through Upload.
        dirty_ = {};
    }
    return texture_;
}

void ScratchMask::Upload() {
    if (dirty_.empty()) return;
    if (texture_) {
        gl::Image part(dirty_.width, dirty_.height, gl::PixelFormat::R8);
        // Copied row by row because the part is usually narrower than the mask, whose rows are
        // width_ apart.
        for (int y = 0; y < dirty_.height; ++y)
            std::copy_n(texels_.data() + Index(dirty_.x, dirty_.y + y, width_), dirty_.width, part.row(y));
        texture_->Upload(dirty_, part);
    }
    // Dropping the area without a texture loses nothing, as texture() copies the whole mask when
    // it makes one.
    dirty_ = {};
}

void ScratchMask::MarkDirty(gl::RectInt area) {
    if (area.empty()) return;
    if (dirty_.empty()) {
        dirty_ = area;
        return;
    }
    // Keeps one bounding box: 2 x 2 areas at (0, 0) and (6, 6) become 8 x 8 at (0, 0). The
    // untouched texels between are sent again with their current values.
    const int x0 = std::min(dirty_.x, area.x), y0 = std::min(dirty_.y, area.y);
    const int x1 = std::max(dirty_.xMax(), area.xMax()), y1 = std::max(dirty_.yMax(), area.yMax());
    dirty_ = {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace engine
