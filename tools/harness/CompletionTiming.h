#pragma once
// The check every timed solution ends with: the completion came the level's own delay after the
// input that finished it, to within a few frames.
#include <cmath>
#include <string_view>

#include "engine/core/Log.h"
#include "tools/harness/CompletionWatch.h"
#include "tools/harness/Harness.h"

namespace harness {

/// True when the completion `watch` saw came `seconds` after frame `from`, within `frames`
/// frames; else one logged error naming `who` (the solution) and `after` (what it counts from).
inline bool CompletedAfter(const Harness& h, const CompletionWatch& watch, int from, float seconds,
                           std::string_view who, std::string_view after, float frames = 2.5f) {
    const float dt = h.config().frameSeconds;
    const float took = static_cast<float>(watch.frame() - from) * dt;
    if (watch.completed() && std::abs(took - seconds) <= frames * dt) return true;
    engine::LogError("{}: the completion came {:.3f} s after {}, not {:.3f} s", who, took, after, seconds);
    return false;
}

}  // namespace harness
