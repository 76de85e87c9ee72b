/*
 * Records how long each engine step takes by reading a steady clock in a hook before the frame and
 * one after it, and answers questions about the recorded list.
 */
#include "tools/levelcheck/FrameClock.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace levelcheck {

// Both hooks capture this object, so it must stay in place while they are installed.
FrameClock::FrameClock(engine::Engine& engine) : engine_(engine) {
    engine_.SetFrameHooks({[this] { started_ = std::chrono::steady_clock::now(); },
                           [this] {
                               // Read first, so the bookkeeping and the callback below are not
                               // timed. The frame is stored before the callback, which can already
                               // look it up.
                               const auto spent = std::chrono::steady_clock::now() - started_;
                               frames_.push_back(
                                   {engine::Time::frameCount(),
                                    std::chrono::duration<double, std::micro>(spent).count()});
                               if (afterEach) afterEach();
                           }});
}

FrameClock::~FrameClock() { engine_.SetFrameHooks({}); }

std::optional<double> FrameClock::MillisOf(int frameNumber) const {
    for (const Frame& f : frames_)
        if (f.number == frameNumber) return f.micros / 1000.0;
    return std::nullopt;
}

std::optional<double> FrameClock::MeanMicros() const {
    // Without this, no frames would mean dividing by zero.
    if (frames_.empty()) return std::nullopt;
    double sum = 0.0;
    for (const Frame& f : frames_) sum += f.micros;
    return sum / static_cast<double>(frames_.size());
}

std::optional<double> FrameClock::MaxMicros() const {
    if (frames_.empty()) return std::nullopt;
    double most = 0.0;
    for (const Frame& f : frames_) most = std::max(most, f.micros);
    return most;
}

}  // namespace levelcheck
