/*
 * Supplies the arithmetic behind TweenedValue for each type that can be tweened. Incremental loops
 * take Diff of the ends and Add it again per loop, so Add(a, Diff(a, b)) has to give back b, up to
 * rounding. A type without a specialisation fails to compile, as the primary template has no body.
 */
#pragma once
#include <cmath>

#include "engine/core/Math.h"

namespace engine {

/// How a tweened value type blends, offsets and snaps.
template <typename T> struct TweenTraits;

template <> struct TweenTraits<float> {
    // t is not clamped, so an overshooting ease passes the end: 0 to 10 at 1.1 gives 11.
    static float Lerp(float a, float b, float t) { return a + (b - a) * t; }
    static float Add(float a, float d) { return a + d; }
    static float Diff(float a, float b) { return b - a; }
    // Halves round away from zero: 2.5 becomes 3 and -2.5 becomes -3.
    static float Snap(float v) { return std::round(v); }
};

template <typename V> struct VectorTweenTraits {
    static V Lerp(const V& a, const V& b, float t) { return a + (b - a) * t; }
    static V Add(const V& a, const V& d) { return a + d; }
    static V Diff(const V& a, const V& b) { return b - a; }
    static V Snap(const V& v) { return glm::round(v); }
};
template <> struct TweenTraits<Vector2> : VectorTweenTraits<Vector2> {};
template <> struct TweenTraits<Vector3> : VectorTweenTraits<Vector3> {};
template <> struct TweenTraits<Vector4> : VectorTweenTraits<Vector4> {};

template <> struct TweenTraits<Color> {
    static Color Lerp(const Color& a, const Color& b, float t) {
        return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
    }
    static Color Add(const Color& a, const Color& d) { return {a.r + d.r, a.g + d.g, a.b + d.b, a.a + d.a}; }
    static Color Diff(const Color& a, const Color& b) { return {b.r - a.r, b.g - a.g, b.b - a.b, b.a - a.a}; }
    static Color Snap(const Color& v) { return v; }
};

/// Rotations blend the shortest way; offsets are turns about the rotation's own axes.
template <> struct TweenTraits<Quaternion> {
    static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t) { return glm::slerp(a, b, t); }
    static Quaternion Add(const Quaternion& a, const Quaternion& d) { return a * d; }
    // The turn is expressed in a's own frame, so Add must multiply it on the right; quaternion
    // products do not commute.
    static Quaternion Diff(const Quaternion& a, const Quaternion& b) { return glm::inverse(a) * b; }
    static Quaternion Snap(const Quaternion& v) { return v; }
};

}  // namespace engine
