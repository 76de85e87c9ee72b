#pragma once
#include <cstddef>
#include <cstdint>
#include <deque>

#include "engine/render/gl/Gl.h"

namespace engine::gl {

/// Bounds how many presented frames the driver may still be drawing. Some drivers (software GL
/// on an offscreen surface) never block in the swap, so a fast frame loop queues dozens of frames,
/// each holding its own command memory: the heap grows by hundreds of MB and every frame pays page
/// faults on fresh memory. A fence marks each presented frame; presenting one more than the limit
/// first waits for the oldest. Drivers that already throttle at the swap never make it wait.
class FramePacer {
public:
    /// Frames the GPU may be behind the CPU; 2 is double buffering's own depth.
    static constexpr std::size_t kDefaultLimit = 2;
    /// A frame fence is given up after this long (ns), so a wedged driver slows frames, not hangs them.
    static constexpr std::uint64_t kWaitTimeoutNs = 250'000'000;

    explicit FramePacer(std::size_t limit = kDefaultLimit);
    FramePacer(const FramePacer&) = delete;
    FramePacer& operator=(const FramePacer&) = delete;

    /// Marks the end of a presented frame; waits first for the oldest marked frame while more
    /// than the limit are outstanding. Fences already signalled are retired without waiting.
    void FramePresented();
    /// Frames marked and not yet known to be drawn.
    std::size_t inFlight() const { return fences_.size(); }
    /// The most frames left in flight (at least 1).
    std::size_t limit() const { return limit_; }
    /// Frames whose wait ran into the timeout or failed (the first is logged).
    std::uint64_t timeouts() const { return timeouts_; }
    /// Deletes the outstanding fences; their context must still be current (the owner calls it
    /// before the context goes).
    void Release();

private:
    void WaitOldest();

    std::size_t limit_;
    std::deque<GLsync> fences_;
    std::uint64_t timeouts_ = 0;
    bool reported_ = false;
};

}  // namespace engine::gl
