// Screen density rule, its environment override and the safe area.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "tests/common/temp_env.h"

using namespace engine;

namespace {

// Screen keeps its state in statics, so it is reset on both sides of a test. Reset reads
// TRICKSET_DPI, and the noOverride member is built before SetUp and destroyed after TearDown, so
// both resets see the variable unset.
class ScreenTest : public ::testing::Test {
protected:
    void SetUp() override { Screen::Reset(); }
    void TearDown() override { Screen::Reset(); }
    testutil::ScopedEnv noOverride{"TRICKSET_DPI", std::nullopt};
};

// Phones are below 7 inches of diagonal, tablets at or above.
TEST_F(ScreenTest, DiagonalSeparatesPhonesFromTablets) {
    // Inches are the pixel diagonal divided by the density. 300x400 has a diagonal of 500 pixels,
    // which at 100 dpi gives 5.0; 540x960 has about 1101.5, which at 150 dpi gives 7.343.
    struct Case { const char* name; int w, h; float dpi; float inches; bool tablet; };
    const std::vector<Case> cases = {
        {"the 540x960 window at the default dpi is a 6-inch phone", 540, 960, Screen::kDefaultDpi, 6.0f, false},
        {"a 1080x1920 phone at 420 dpi", 1080, 1920, 420.0f, 5.245f, false},
        {"a 1536x2048 tablet at the default dpi", 1536, 2048, Screen::kDefaultDpi, 13.946f, true},
        {"the 540x960 window with a 150 dpi override is a 7.3-inch tablet", 540, 960, 150.0f, 7.343f, true},
        {"a 3-4-5 screen", 300, 400, 100.0f, 5.0f, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Screen::SetResolution(c.w, c.h);
        Screen::SetDpi(c.dpi);
        // The expected inches are rounded to three decimals, hence the wide tolerance.
        EXPECT_NEAR(Screen::diagonalInches(), c.inches, 2e-3f);
        EXPECT_EQ(Screen::diagonalInches() >= 7.0f, c.tablet);
        EXPECT_FLOAT_EQ(Screen::DiagonalInches(c.w, c.h, c.dpi), Screen::diagonalInches());
    }
    // A density of zero gives 0 inches, not the infinity of a float division.
    EXPECT_EQ(Screen::DiagonalInches(540, 960, 0.0f), 0.0f);
}

TEST_F(ScreenTest, DefaultDpiIsTheSettingNotTheDisplay) {
    EXPECT_FLOAT_EQ(Screen::dpi(), Screen::kDefaultDpi);
    EXPECT_NEAR(Screen::DiagonalInches(540, 960, Screen::dpi()), 6.0f, 1e-4f);
}

TEST_F(ScreenTest, EnvironmentOverridesTheDpiSettingButNotAnExplicitSet) {
    testutil::ScopedEnv env("TRICKSET_DPI", "96");
    // SetUp has already reset the screen with the variable unset, so a second Reset is needed to
    // pick up the 96.
    Screen::Reset();
    EXPECT_FLOAT_EQ(Screen::dpi(), 96.0f);
    Screen::SetResolution(540, 960);
    EXPECT_GE(Screen::diagonalInches(), 7.0f);  // the phone window now measures as a tablet
    // The configured value yields to the environment, while SetDpi below replaces both.
    Screen::ApplyDpiSetting(300.0f);
    EXPECT_FLOAT_EQ(Screen::dpi(), 96.0f);
    Screen::SetDpi(300.0f);  // tests and the harness fix the density this way
    EXPECT_FLOAT_EQ(Screen::dpi(), 300.0f);
}

// The phone or tablet choice trusts a device's inches but not a window's guessed ones.
TEST_F(ScreenTest, AConfiguredDensityIsADesktopWindowsAndAGivenOneADevices) {
    EXPECT_TRUE(Screen::isDesktopWindow());
    Screen::SetDpi(400.0f);
    EXPECT_FALSE(Screen::isDesktopWindow());
    Screen::ApplyDpiSetting(200.0f);
    EXPECT_TRUE(Screen::isDesktopWindow());
    // Going back to a device density turns the flag false again, so the true below has to come
    // from SetWindowDpi.
    Screen::SetDpi(400.0f);
    Screen::SetWindowDpi(250.0f);
    EXPECT_TRUE(Screen::isDesktopWindow());
    EXPECT_FLOAT_EQ(Screen::dpi(), 250.0f);
    Screen::SetDpi(400.0f);
    Screen::Reset();
    EXPECT_TRUE(Screen::isDesktopWindow());
}

// Trailing text, zero, negative numbers and "nan" all count as bad. The value handed to
// ApplyDpiSetting then applies, at the cost of one error.
TEST_F(ScreenTest, BadDpiValuesAreRefused) {
    for (const char* text : {"abc", "-5", "0", "12px", "nan"}) {
        SCOPED_TRACE(text);
        testutil::ScopedEnv env("TRICKSET_DPI", text);
        LogCapture log;
        Screen::ApplyDpiSetting(200.0f);
        EXPECT_FLOAT_EQ(Screen::dpi(), 200.0f);
        EXPECT_EQ(log.Count(LogLevel::Error), 1);
    }
    // The loop's variable is gone here, so the argument itself is judged, and a negative one gives
    // the default density.
    Screen::ApplyDpiSetting(-3.0f);
    EXPECT_FLOAT_EQ(Screen::dpi(), Screen::kDefaultDpi);
}

TEST_F(ScreenTest, SafeAreaIsTheWholeScreenUntilSetAndStaysOnIt) {
    Screen::SetResolution(540, 960);
    EXPECT_EQ(Screen::safeArea(), (Rect{0, 0, 540, 960}));
    Screen::SetResolution(1080, 1920);
    EXPECT_EQ(Screen::safeArea(), (Rect{0, 0, 1080, 1920}));  // follows the screen

    Screen::SetSafeArea({0, 80, 1080, 1750});  // a notch on top, a bar below (pixels)
    EXPECT_EQ(Screen::safeArea(), (Rect{0, 80, 1080, 1750}));
    // The area set above is kept and clipped again: the width drops from 1080 to 540, and the
    // bottom edge from 1830 to 960, which leaves 960 - 80 = 880 of height.
    Screen::SetResolution(540, 960);
    EXPECT_EQ(Screen::safeArea(), (Rect{0, 80, 540, 880}));  // clipped to the smaller screen
    // Clipping moves edges and does not shift the rectangle. The bottom edge lies at -10 + 20 =
    // 10, so 10 pixels of height remain once the top is cut at 0.
    Screen::SetSafeArea({-10, -10, 2000, 20});
    EXPECT_EQ(Screen::safeArea(), (Rect{0, 0, 540, 10}));

    Screen::Reset();
    EXPECT_EQ(Screen::safeArea(), (Rect{0, 0, Screen::kDefaultWidth, Screen::kDefaultHeight}));
}

}  // namespace
