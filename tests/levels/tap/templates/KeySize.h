#pragma once
// How big an interface key is on the screen a test plays on, in millimetres, for the 7 mm thumb
// rule of the level checker's lint.
#include "engine/core/Math.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace tap_test {

/// The key's width and height on the screen, millimetres at `dpi` pixels per inch, as `camera`
/// (its canvas's camera) projects the key's rectangle.
inline engine::Vector2 KeyMillimetres(const engine::Camera& camera, const engine::RectTransform& key, float dpi) {
    engine::Vector3 corners[4];
    key.GetWorldCorners(corners);
    const engine::Vector3 lo = camera.WorldToScreenPoint(corners[0]);
    const engine::Vector3 hi = camera.WorldToScreenPoint(corners[2]);
    return engine::Vector2(hi.x - lo.x, hi.y - lo.y) * (25.4f / dpi);
}

/// The thumb rule: at least this much across.
inline constexpr float kThumbMm = 7.0f;

}  // namespace tap_test
