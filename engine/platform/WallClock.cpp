/*
 * Supplies calendar time and its UTC text, with a fixed time for tests held in the current
 * engine's WallClockSystem. UtcDate and Advance go through Now, so both follow the fixed time;
 * with no engine, SetFixed and Advance do nothing.
 */
#include "engine/platform/WallClock.h"

#include <ctime>

#include <fmt/format.h>

namespace engine {

namespace {
WallClockSystem* System() {
    Engine* e = Engine::current();
    return e ? &e->GetSystem<WallClockSystem>() : nullptr;
}

std::tm UtcParts(WallClock::TimePoint t) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(t);
    std::tm parts{};
    gmtime_r(&seconds, &parts);  // thread-safe, no locale
    return parts;
}
}  // namespace

WallClock::TimePoint WallClock::Now() {
    if (auto* s = System(); s && s->fixedNow) return *s->fixedNow;
    return std::chrono::system_clock::now();
}

std::string WallClock::UtcDate() { return FormatUtcDate(Now()); }

std::string WallClock::FormatUtcDate(TimePoint t) {
    const std::tm p = UtcParts(t);
    // tm counts years from 1900 and months from 0, so 2024-03-05 arrives as 124, 2 and 5.
    return fmt::format("{:04}-{:02}-{:02}", p.tm_year + 1900, p.tm_mon + 1, p.tm_mday);
}

std::string WallClock::FormatUtc(TimePoint t) {
    const std::tm p = UtcParts(t);
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", p.tm_year + 1900, p.tm_mon + 1, p.tm_mday, p.tm_hour,
                       p.tm_min, p.tm_sec);
}

void WallClock::SetFixed(std::optional<TimePoint> t) {
    if (auto* s = System()) s->fixedNow = t;
}

void WallClock::Advance(std::chrono::seconds seconds) {
    // Now() returns the time already fixed, so two calls of 60 seconds add up to 120.
    if (auto* s = System()) s->fixedNow = Now() + seconds;
}

}  // namespace engine
