#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/input/InputEvent.h"

union SDL_Event;

namespace engine {

/// Turns SDL events into input events in screen pixels (origin bottom-left). Drops the synthetic
/// duplicates of SDL's touch/mouse emulation, so a tap never counts twice, and maps SDL's finger
/// ids (large, per device) to small finger ids, lowest free first.
class SdlInputTranslator {
public:
    /// The input event for `event`, or nothing when it is not pointer input or is synthetic.
    /// Losing window focus gives CancelAll.
    std::optional<InputEvent> Translate(const SDL_Event& event);
    /// Forgets every finger that is down (after CancelAll their later events are stale).
    void Reset() { fingers_.clear(); }

private:
    struct Finger {
        std::int64_t device;
        std::int64_t finger;
        int id;
    };
    /// Small id of a finger that is down, or -1.
    int Find(std::int64_t device, std::int64_t finger) const;
    int Allocate(std::int64_t device, std::int64_t finger);
    void Release(int id);

    std::vector<Finger> fingers_;
};

}  // namespace engine
