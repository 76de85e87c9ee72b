#pragma once
#include <chrono>
#include <optional>
#include <string>

#include "engine/core/Engine.h"

namespace engine {

/// Per-engine test control of the wall clock. Reach it through WallClock.
class WallClockSystem : public EngineSystem {
public:
    /// When set, the wall clock reads this instead of the system clock (tests).
    std::optional<std::chrono::system_clock::time_point> fixedNow;
};

/// The calendar clock, for the few things that must outlive a run's game time (an ad that is
/// valid for hours, the day a test group was first seen). Game logic keeps using Time.
class WallClock {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    /// Now: the current engine's fixed time when one is set, else the system clock.
    static TimePoint Now();
    /// Today in UTC as "yyyy-MM-dd".
    static std::string UtcDate();
    /// A time's UTC date as "yyyy-MM-dd".
    static std::string FormatUtcDate(TimePoint t);
    /// A time in UTC as "yyyy-MM-dd HH:mm:ss".
    static std::string FormatUtc(TimePoint t);

    /// Fixes the clock of the current engine at `t` (std::nullopt: back to the system clock).
    static void SetFixed(std::optional<TimePoint> t);
    /// Moves a fixed clock on by `seconds` (fixes it at Now() first when it runs free).
    static void Advance(std::chrono::seconds seconds);
};

}  // namespace engine
