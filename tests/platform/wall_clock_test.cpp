// The wall clock: a fixed test clock, advancing it, and UTC dates independent of the time zone.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>

#include "engine/core/Engine.h"
#include "engine/platform/WallClock.h"

using namespace engine;
using namespace std::chrono;

namespace {

TEST(WallClock, FixedClockAdvancesAndFormatsInUtc) {
    Engine engine;
    const auto t = sys_days{year{2026} / December / 31} + hours{23} + minutes{59} + seconds{30};
    WallClock::SetFixed(t);
    EXPECT_EQ(WallClock::Now(), t);
    EXPECT_EQ(WallClock::UtcDate(), "2026-12-31");
    EXPECT_EQ(WallClock::FormatUtc(t), "2026-12-31 23:59:30");
    WallClock::Advance(seconds{31});
    EXPECT_EQ(WallClock::UtcDate(), "2027-01-01");

    // The date is UTC whatever the local zone says.
    const char* before = std::getenv("TZ");
    setenv("TZ", "Pacific/Kiritimati", 1);
    tzset();
    EXPECT_EQ(WallClock::FormatUtcDate(t), "2026-12-31");
    if (before) setenv("TZ", before, 1);
    else unsetenv("TZ");
    tzset();

    WallClock::SetFixed(std::nullopt);
    const auto now = system_clock::now();
    EXPECT_LT(abs(duration_cast<seconds>(WallClock::Now() - now).count()), 5);
}

TEST(WallClock, WithoutAnEngineItReadsTheSystemClock) {
    const auto now = system_clock::now();
    EXPECT_LT(abs(duration_cast<seconds>(WallClock::Now() - now).count()), 5);
    WallClock::SetFixed(system_clock::time_point{});  // nothing to fix without an engine
    EXPECT_LT(abs(duration_cast<seconds>(WallClock::Now() - now).count()), 5);
}

}  // namespace
