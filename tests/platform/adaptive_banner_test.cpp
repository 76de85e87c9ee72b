// The adaptive banner's height: grows with the width between 50 and 90 dp, capped by the screen.
#include <gtest/gtest.h>

#include "engine/platform/AdaptiveBanner.h"

using engine::AdaptiveBanner;

// Runs a table of screens through HeightPixels and compares the banner height in pixels, so that
// each row fixes one bound or one missing input.
TEST(AdaptiveBanner, HeightFollowsTheWidthWithinItsBounds) {
    // Lengths are pixels: at 320 dpi a dp is two pixels, so 50 dp gives 100. In the 200 pixel high
    // row 15% would be 30, and the 50 dp minimum wins over that cap.
    struct Case { const char* what; float width, height, dpi, expected; };
    const Case cases[] = {
        {"320 dp phone at 160 dpi", 320, 640, 160, 50},
        {"narrower still 50 dp", 200, 640, 160, 50},
        {"411 dp phone: 64 dp", 411, 800, 160, 64},
        {"wide tablet capped at 90 dp", 1200, 1600, 160, 90},
        {"2x density doubles the pixels", 640, 1280, 320, 100},
        {"short landscape screen: 15% of 400 dp", 900, 400, 160, 60},
        {"very short screen keeps 50 dp", 900, 200, 160, 50},
        {"no width", 0, 640, 160, 0},
        {"no dpi", 320, 640, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(AdaptiveBanner::HeightPixels(c.width, c.height, c.dpi), c.expected) << c.what;
}
