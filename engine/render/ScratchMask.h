#pragma once
// The erasable layer's mask, kept on the CPU: one byte a texel, running sums for an exact mean
// in constant time, and a dirty rectangle so the GPU copy gets only what changed. The GPU copy is
// drawn from, never read back: render targets can lose their contents on phones, and the CPU
// copy keeps the mask (and its progress) exact without a device.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/gl/Image.h"

namespace engine {

namespace gl { class Texture; }
struct ScratchBrush;

/// What a brush stamp does to the mask.
enum class ScratchBlend {
    /// mask + brush, saturating at 255.
    Add,
    /// mask - brush, saturating at 0.
    Subtract,
};

class ScratchMask {
public:
    /// A mask of width x height texels (negative sizes count as 0), all 0.
    ScratchMask(int width, int height);
    ~ScratchMask();
    ScratchMask(const ScratchMask&) = delete;
    ScratchMask& operator=(const ScratchMask&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    /// Texel value 0..255; 0 outside.
    std::uint8_t At(int x, int y) const;
    /// Every texel, bottom row first.
    const std::vector<std::uint8_t>& texels() const { return texels_; }

    /// Stamps `brush` stretched over `rect` (mask texels, origin bottom-left): every texel whose
    /// centre lies in [x, x + width) x [y, y + height) takes the brush texel under that centre.
    /// Texels outside the mask are skipped. Returns true when at least one texel was covered.
    bool Stamp(const ScratchBrush& brush, Rect rect, ScratchBlend blend);
    /// Sets every texel to `value`.
    void Fill(std::uint8_t value);
    /// Replaces every texel (`values` must hold width x height bytes; else one error, no change).
    bool Assign(const std::vector<std::uint8_t>& values);

    /// Which texels count toward the mean: one byte a texel, non-zero counts. Empty counts all.
    /// A list of the wrong size logs one error and counts all.
    void SetCounted(std::vector<std::uint8_t> counted);
    /// Number of counted texels.
    std::int64_t countedTexels() const { return countedTexels_; }
    /// Sum of the counted texels' values.
    std::int64_t countedSum() const { return countedSum_; }
    /// The counted texels' mean as an 8-bit channel stores it: round(sum / count) with halves up,
    /// 0..255; 0 when nothing counts. Constant time.
    int MeanByte() const;
    /// MeanByte() / 255: a multiple of 1/255 in 0..1.
    float Mean() const { return static_cast<float>(MeanByte()) / 255.0f; }

    /// Texels changed since the last Upload (empty when none).
    gl::RectInt dirty() const { return dirty_; }
    /// The GPU copy: an R8 texture of the mask's size (made on first ask). It keeps its own CPU
    /// pixels, so it survives a lost context.
    const std::shared_ptr<gl::Texture>& texture();
    /// Sends the dirty rectangle to the texture (when it has been made) and forgets it.
    void Upload();

private:
    void MarkDirty(gl::RectInt area);

    int width_ = 0, height_ = 0;
    std::vector<std::uint8_t> texels_;
    std::vector<std::uint8_t> counted_;  // empty: every texel counts
    std::int64_t countedTexels_ = 0;
    std::int64_t countedSum_ = 0;
    gl::RectInt dirty_{};
    std::vector<int> columns_;  // a stamp's brush column per covered mask column, reused
    std::shared_ptr<gl::Texture> texture_;
};

}  // namespace engine
