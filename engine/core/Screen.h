#pragma once
#include "engine/core/Math.h"

namespace engine {

/// The current screen (the window's drawable area) as game code reads it: size in pixels,
/// density and the safe area. Set by the app from the window, or by tests. One of the engine's
/// named globals. Defaults to 1080 x 1920 pixels (about 12 inches at the default density; the
/// app's 540 x 960 window measures 6 inches).
///
/// The density is a setting, never the display's own: it defaults to kDefaultDpi, the app applies
/// its configured value with ApplyDpiSetting, and a positive number in the environment variable
/// TRICKSET_DPI wins over both (read on first use, on Reset and on ApplyDpiSetting). Such a
/// screen is a desktop window, whose inches are only a guess; a density given with SetDpi is a
/// device's (the level harness, tests, a platform that knows its display).
class Screen {
public:
    static constexpr int kDefaultWidth = 1080;
    static constexpr int kDefaultHeight = 1920;
    /// Pixels per inch that make the 540 x 960 window a 6-inch phone (1101.45 px / 6 in).
    static constexpr float kDefaultDpi = 183.5756f;
    /// Environment variable that overrides the density setting.
    static constexpr const char* kDpiVariable = "TRICKSET_DPI";

    /// Width in pixels.
    static int width() { return width_; }
    /// Height in pixels.
    static int height() { return height_; }
    /// Pixels per inch.
    static float dpi();

    /// True while the density is a desktop window's configured one (ApplyDpiSetting, Reset, the
    /// first use), false once SetDpi gave a device's.
    static bool isDesktopWindow();

    /// Diagonal of the screen in inches at the current density.
    static float diagonalInches() { return DiagonalInches(width(), height(), dpi()); }
    /// Diagonal in inches of a `width` x `height` pixel screen at `dpi`:
    /// sqrt((width / dpi)^2 + (height / dpi)^2), in float as game code computes it.
    static float DiagonalInches(int width, int height, float dpi);

    /// The part of the screen no notch or rounded corner covers, in pixels, origin bottom-left.
    /// The whole screen unless SetSafeArea was called since the last Reset.
    static Rect safeArea();
    /// Sets the safe area; it is clipped to the screen whenever it is read.
    static void SetSafeArea(Rect area);

    /// Sets the size in pixels; values below 1 are raised to 1 (a minimised window).
    static void SetResolution(int width, int height);
    /// Sets a device's density in pixels per inch; values below 1 are raised to 1. Ignores
    /// TRICKSET_DPI (tests and the level harness fix the density this way).
    static void SetDpi(float dpi);
    /// Sets a desktop window's density as SetDpi does, marking the screen a desktop window
    /// (isDesktopWindow); ignores TRICKSET_DPI.
    static void SetWindowDpi(float dpi);
    /// Applies a desktop window's configured density: TRICKSET_DPI when it holds a positive
    /// number, else `settingDpi` (kDefaultDpi when it is not positive). A bad TRICKSET_DPI is
    /// logged once per call and ignored.
    static void ApplyDpiSetting(float settingDpi);
    /// Restores the defaults (TRICKSET_DPI still applies) and the whole-screen safe area.
    static void Reset();

private:
    static inline int width_ = kDefaultWidth;
    static inline int height_ = kDefaultHeight;
    static inline float dpi_ = kDefaultDpi;
    // False until a density was chosen, so the environment override is read on first use.
    static inline bool dpiChosen_ = false;
    static inline bool desktopWindow_ = true;
    static inline bool hasSafeArea_ = false;
    static inline Rect safeArea_{};
};

}  // namespace engine
