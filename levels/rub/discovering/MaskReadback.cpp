/*
 * Copies a mask's texels into the caller's buffer at once, but reports them finished only from a
 * later frame. Request notes the mask's generation, size and frame number. Poll holds those
 * against the card's current mask and settles a pending state once; the result then stays until
 * Reset or another Request.
 */
#include "levels/rub/discovering/MaskReadback.h"

#include <algorithm>

#include "engine/render/ScratchMask.h"

namespace Velmora::Trickset::DiscoveringItem {

bool MaskReadback::Request(const engine::ScratchMask& mask, int generation, std::vector<std::uint8_t>& buffer,
                           int bytesPerTexel, int frame) {
    if (state_ == State::Pending || bytesPerTexel < 1) return false;
    const auto& texels = mask.texels();
    buffer.resize(texels.size() * static_cast<size_t>(bytesPerTexel));
    // With 4 bytes a texel, texel 3 fills bytes 12 to 15.
    for (size_t i = 0; i < texels.size(); ++i)
        std::fill_n(buffer.begin() + static_cast<std::ptrdiff_t>(i * static_cast<size_t>(bytesPerTexel)), bytesPerTexel,
                    texels[i]);
    generation_ = generation;
    width_ = mask.width();
    height_ = mask.height();
    frame_ = frame;
    state_ = State::Pending;
    return true;
}

MaskReadback::State MaskReadback::Poll(const engine::ScratchMask* current, int generation, int frame) {
    if (state_ != State::Pending) return state_;
    if (!current || generation != generation_ || current->width() != width_ || current->height() != height_)
        state_ = State::Error;
    else if (frame > frame_)
        state_ = State::Done;
    return state_;
}

}  // namespace Velmora::Trickset::DiscoveringItem
