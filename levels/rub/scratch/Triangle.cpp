#include "levels/rub/scratch/Triangle.h"

#include <cmath>

namespace Rubwick::Core::Data {

namespace {

// Twice the signed area of the triangle a, b, c in the xy plane.
float Cross(engine::Vector3 a, engine::Vector3 b, engine::Vector3 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

}  // namespace

Triangle::Triangle(engine::Vector2 size) {
    const float w = size.x, h = size.y;
    v0 = {-w / 2.0f, -h / 2.0f, 0.0f};
    uv0 = {0.0f, 0.0f};
    v1 = {-w / 2.0f, h / 2.0f, 0.0f};
    uv1 = {0.0f, 1.0f};
    v2 = {w / 2.0f, h / 2.0f, 0.0f};
    uv2 = {1.0f, 1.0f};
}

engine::Vector2 Triangle::GetUV(engine::Vector3 p) const {
    const float area = Cross(v0, v1, v2);
    if (std::fabs(area) < 1e-12f) return {0.0f, 0.0f};
    const float a0 = Cross(p, v1, v2) / area, a1 = Cross(v0, p, v2) / area, a2 = Cross(v0, v1, p) / area;
    return uv0 * a0 + uv1 * a1 + uv2 * a2;
}

}  // namespace Rubwick::Core::Data
