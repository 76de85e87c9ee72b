#pragma once
#include "engine/core/Math.h"

namespace engine {

/// Colour a * b, channel by channel (a tint applied to a colour).
inline Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }
/// Colour blend from a (t = 0) to b (t = 1), not clamped.
inline Color Lerp(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

}  // namespace engine
