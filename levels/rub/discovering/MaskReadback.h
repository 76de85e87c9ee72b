#pragma once
// The whole-mask read-back of the high-accuracy meter. The mask lives on the CPU, so the read-back
// is simulated with the contract a GPU one has: the texels are taken when it is requested, and it
// is done no earlier than the next frame; a mask released or remade meanwhile is an error.
#include <cstdint>
#include <vector>

namespace engine { class ScratchMask; }

namespace Velmora::Trickset::DiscoveringItem {

class MaskReadback {
public:
    enum class State { Idle, Pending, Done, Error };

    /// Starts a read-back of `mask` (made as the card's `generation`-th mask) into `buffer`
    /// (width x height x bytesPerTexel bytes, the texel's value in each byte) in frame `frame`.
    /// A request while one is pending is refused.
    bool Request(const engine::ScratchMask& mask, int generation, std::vector<std::uint8_t>& buffer, int bytesPerTexel,
                 int frame);
    /// Moves a pending request on: Done from a later frame on while the card still has the mask
    /// it read, Error when that mask was released (null) or remade.
    State Poll(const engine::ScratchMask* current, int generation, int frame);
    /// Forgets a finished or pending request (the buffer keeps what it got).
    void Reset() { state_ = State::Idle; }
    State state() const { return state_; }
    bool pending() const { return state_ == State::Pending; }

private:
    State state_ = State::Idle;
    int generation_ = 0;
    int width_ = 0, height_ = 0;
    int frame_ = 0;
};

}  // namespace Velmora::Trickset::DiscoveringItem
