#pragma once

namespace engine {

/// The current screen (the window's drawable area) as game code reads it: size in pixels and
/// density. Set by the app from the window, or by tests. One of the engine's named globals.
/// Defaults to a portrait phone: 1080 x 1920 pixels at 420 dpi.
class Screen {
public:
    static constexpr int kDefaultWidth = 1080;
    static constexpr int kDefaultHeight = 1920;
    static constexpr float kDefaultDpi = 420.0f;

    /// Width in pixels.
    static int width() { return width_; }
    /// Height in pixels.
    static int height() { return height_; }
    /// Pixels per inch.
    static float dpi() { return dpi_; }

    /// Sets the size in pixels; values below 1 are raised to 1 (a minimised window).
    static void SetResolution(int width, int height);
    /// Sets the density in pixels per inch; values below 1 are raised to 1.
    static void SetDpi(float dpi);
    /// Restores the defaults.
    static void Reset();

private:
    static inline int width_ = kDefaultWidth;
    static inline int height_ = kDefaultHeight;
    static inline float dpi_ = kDefaultDpi;
};

}  // namespace engine
