#pragma once
#include <cmath>

#include "engine/core/Math.h"
#include "engine/core/Bounds.h"

namespace engine {

/// World axis-aligned bounds of the local rectangle [lo, hi] (z = 0) under a local-to-world
/// matrix: the box around its four transformed corners.
inline Bounds TransformedRectBounds(const Matrix4& localToWorld, Vector2 lo, Vector2 hi) {
    Vector3 mn(INFINITY), mx(-INFINITY);
    for (Vector2 c : {lo, Vector2(hi.x, lo.y), hi, Vector2(lo.x, hi.y)}) {
        const Vector3 w(localToWorld * Vector4(c, 0.0f, 1.0f));
        mn = glm::min(mn, w);
        mx = glm::max(mx, w);
    }
    return Bounds((mn + mx) * 0.5f, mx - mn);
}

}  // namespace engine
