#pragma once
#include <cstddef>
#include <cstdint>
#include <deque>

#include "engine/render/gl/Gl.h"

namespace engine::gl {

/// Bounds how many presented frames the driver may still be drawing. Some drivers (software GL
/// on an offscreen surface) never block in the swap, so a fast frame loop queues dozens of frames,
/// each holding its own command memory: the heap grows by hundreds of MB and every frame pays page
/// faults on fresh memory. A fence marks each presented frame; when more than `limit` are still
/// being drawn, one wait lets the GPU catch up to `drainTo` frames behind. One wait every few
/// frames rather than one each frame: a wait wakes the thread once per rasteriser thread of a
/// software driver, which cost a settled frame more than its own work. Drivers that throttle at
/// the swap never reach the limit.
class FramePacer {
public:
    /// Frames the GPU may be behind the CPU before the pacer waits, and how far behind it may stay
    /// after the wait (one frame keeps the GPU busy while the CPU makes the next).
    static constexpr std::size_t kDefaultLimit = 8;
    static constexpr std::size_t kDefaultDrainTo = 1;
    /// A wait is given up after this long (ns), so a wedged driver slows frames, not hangs them;
    /// it covers up to `limit` frames of a slow software driver.
    static constexpr std::uint64_t kWaitTimeoutNs = 1'000'000'000;

    /// `limit` is at least 1; `drainTo` is below `limit`.
    explicit FramePacer(std::size_t limit = kDefaultLimit, std::size_t drainTo = kDefaultDrainTo);
    FramePacer(const FramePacer&) = delete;
    FramePacer& operator=(const FramePacer&) = delete;

    /// Marks the end of a presented frame. Frames already drawn are retired without waiting;
    /// when more than the limit are left, waits until only `drainTo` are.
    void FramePresented();
    /// Frames marked and not yet known to be drawn.
    std::size_t inFlight() const { return fences_.size(); }
    /// The most frames left in flight (at least 1), and how many a wait leaves.
    std::size_t limit() const { return limit_; }
    std::size_t drainTo() const { return drainTo_; }
    /// Waits that ran into the timeout or failed (the first is logged as a warning).
    std::uint64_t timeouts() const { return timeouts_; }
    /// Deletes the outstanding fences; their context must still be current (the owner calls it
    /// before the context goes).
    void Release();

private:
    /// Waits until only drainTo_ frames are left in flight.
    void Drain();
    void DeleteOldest();

    std::size_t limit_, drainTo_;
    std::deque<GLsync> fences_;
    std::uint64_t timeouts_ = 0;
    bool reported_ = false;
};

}  // namespace engine::gl
