#pragma once

namespace engine {

/// Height of an anchored adaptive banner: the banner spans the full width and takes a height
/// that grows with it, 50 dp at a 320 dp wide phone up to 90 dp on wide screens, never more
/// than 15% of the screen height (but at least 50 dp). One dp is dpi / 160 pixels.
class AdaptiveBanner {
public:
    static constexpr float kMinHeightDp = 50.0f;
    static constexpr float kMaxHeightDp = 90.0f;
    static constexpr float kReferenceWidthDp = 320.0f;  // where the banner is its minimum height
    static constexpr float kMaxScreenShare = 0.15f;     // of the screen height

    /// Banner height in pixels for a banner `widthPx` wide on a screen `screenHeightPx` tall at
    /// `dpi`; 0 for a width, height or dpi that is not positive.
    static float HeightPixels(float widthPx, float screenHeightPx, float dpi);
    /// The same for a full-width banner on the current screen (Screen size and dpi).
    static float HeightPixelsForScreen();
};

}  // namespace engine
