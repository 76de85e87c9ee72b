/*
 * Computes the banner height in dp, so that limits hold at any pixel density, then converts to
 * pixels.
 */
#include "engine/platform/AdaptiveBanner.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Screen.h"

namespace engine {

float AdaptiveBanner::HeightPixels(float widthPx, float screenHeightPx, float dpi) {
    // Written as negated comparisons so that NaN also gives 0.
    if (!(widthPx > 0) || !(screenHeightPx > 0) || !(dpi > 0)) return 0;
    const float pxPerDp = dpi / 160.0f;
    const float widthDp = widthPx / pxPerDp;
    // 1080 px at 480 dpi is 360 dp, giving 56.25, rounded to 56 dp or 168 px.
    float heightDp = std::round(widthDp * kMinHeightDp / kReferenceWidthDp);
    heightDp = std::clamp(heightDp, kMinHeightDp, kMaxHeightDp);
    const float screenCapDp = std::max(kMinHeightDp, std::floor(screenHeightPx / pxPerDp * kMaxScreenShare));
    heightDp = std::min(heightDp, screenCapDp);
    return heightDp * pxPerDp;
}

float AdaptiveBanner::HeightPixelsForScreen() {
    return HeightPixels(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()), Screen::dpi());
}

}  // namespace engine
