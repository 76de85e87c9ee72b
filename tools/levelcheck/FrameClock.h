#pragma once
// Times every frame an engine steps, through its frame hooks: the CPU cost of the whole step
// (update and render submission), measured on the machine's steady clock.
#include <chrono>
#include <functional>
#include <optional>
#include <vector>

namespace engine { class Engine; }

namespace levelcheck {

class FrameClock {
public:
    /// One stepped frame.
    struct Frame {
        int number = 0;       // Time::frameCount() of the frame
        double micros = 0.0;  // microseconds the step took
    };

    /// Installs the engine's frame hooks; the engine must have none of its own (a headless one).
    explicit FrameClock(engine::Engine& engine);
    /// Removes the hooks.
    ~FrameClock();
    FrameClock(const FrameClock&) = delete;
    FrameClock& operator=(const FrameClock&) = delete;

    /// Called after each frame has been timed.
    std::function<void()> afterEach;

    /// The frames timed since construction or the last Clear, in order.
    const std::vector<Frame>& frames() const { return frames_; }
    /// Milliseconds of the frame with that number, if it was timed.
    std::optional<double> MillisOf(int frameNumber) const;
    /// Mean and largest microseconds over the frames timed; nothing when none was.
    std::optional<double> MeanMicros() const;
    std::optional<double> MaxMicros() const;
    void Clear() { frames_.clear(); }

private:
    engine::Engine& engine_;
    std::chrono::steady_clock::time_point started_;
    std::vector<Frame> frames_;
};

}  // namespace levelcheck
