/*
 * Holds the screen's size, density and safe area in static members. The density is settled lazily:
 * the first read of dpi() or isDesktopWindow() applies the default through ApplyDpiSetting, which
 * lets the environment override it, unless a setter chose one earlier. The safe area is stored as
 * given and clipped on each read, so it follows later size changes.
 */
#include "engine/core/Screen.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>

#include "engine/core/FrameChanges.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
// The override from the environment, or 0 when it is unset; a bad value is logged and ignored.
float EnvironmentDpi() {
    const char* text = std::getenv(Screen::kDpiVariable);
    if (!text || !*text) return 0.0f;
    char* end = nullptr;
    errno = 0;
    const float v = std::strtof(text, &end);
    // The whole text must be one number: "160" passes, "160dpi" stops at the 'd' and is refused.
    // errno catches values out of float range, and was cleared above because strtof leaves it
    // alone on success.
    if (errno != 0 || end == text || *end != '\0' || !std::isfinite(v) || v <= 0.0f) {
        LogError("{}='{}' is not a positive number of pixels per inch; ignored", Screen::kDpiVariable, text);
        return 0.0f;
    }
    return v;
}
}  // namespace

float Screen::dpi() {
    if (!dpiChosen_) ApplyDpiSetting(kDefaultDpi);
    return dpi_;
}

bool Screen::isDesktopWindow() {
    if (!dpiChosen_) ApplyDpiSetting(kDefaultDpi);
    return desktopWindow_;
}

float Screen::DiagonalInches(int width, int height, float dpi) {
    // Written as a negated test so that NaN gives 0 too.
    if (!(dpi > 0.0f)) return 0.0f;
    const float w = static_cast<float>(width) / dpi;
    const float h = static_cast<float>(height) / dpi;
    return std::sqrt(w * w + h * h);
}

Rect Screen::safeArea() {
    const Rect whole{0.0f, 0.0f, static_cast<float>(width_), static_cast<float>(height_)};
    if (!hasSafeArea_) return whole;
    // Clip to the screen, which may have shrunk since the area was set.
    const float x0 = std::clamp(safeArea_.x, 0.0f, whole.width);
    const float y0 = std::clamp(safeArea_.y, 0.0f, whole.height);
    // The far edge is clamped from x0 up, so the width can't go negative. On a 1080 x 1000 screen,
    // an area with y 100 and height 1700 has its top at 1800, cut to 1000, leaving height 900.
    const float x1 = std::clamp(safeArea_.x + safeArea_.width, x0, whole.width);
    const float y1 = std::clamp(safeArea_.y + safeArea_.height, y0, whole.height);
    return {x0, y0, x1 - x0, y1 - y0};
}

void Screen::SetSafeArea(Rect area) {
    safeArea_ = area;
    hasSafeArea_ = true;
}

void Screen::SetResolution(int width, int height) {
    width = width < 1 ? 1 : width;
    height = height < 1 ? 1 : height;
    if (width != width_ || height != height_) FrameChanges::MarkCurrent();
    width_ = width;
    height_ = height;
}

void Screen::SetDpi(float dpi) {
    dpi_ = dpi >= 1.0f ? dpi : 1.0f;  // also catches NaN
    dpiChosen_ = true;
    desktopWindow_ = false;
}

void Screen::SetWindowDpi(float dpi) {
    SetDpi(dpi);
    // Must follow SetDpi, which clears the flag.
    desktopWindow_ = true;
}

void Screen::ApplyDpiSetting(float settingDpi) {
    const float env = EnvironmentDpi();
    SetWindowDpi(env > 0.0f ? env : (settingDpi > 0.0f ? settingDpi : kDefaultDpi));
}

void Screen::Reset() {
    width_ = kDefaultWidth;
    height_ = kDefaultHeight;
    hasSafeArea_ = false;
    safeArea_ = {};
    ApplyDpiSetting(kDefaultDpi);
}

}  // namespace engine
