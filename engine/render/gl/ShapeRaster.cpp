#include "engine/render/gl/ShapeRaster.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace engine::gl {
namespace {

float BoxDistance(Vector2 p, Vector2 half, float radius) {
    radius = std::min(radius, std::min(half.x, half.y));
    const Vector2 q = glm::abs(p) - half + Vector2(radius);
    return glm::length(glm::max(q, Vector2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

// Close to the true distance near the edge, which is all anti-aliasing needs.
float EllipseDistance(Vector2 p, Vector2 radii) {
    radii = glm::max(radii, Vector2(1e-3f));
    const float k1 = glm::length(p / radii);
    const float k2 = glm::length(p / (radii * radii));
    if (k2 < 1e-6f) return -std::min(radii.x, radii.y);
    return k1 * (k1 - 1.0f) / k2;
}

float PolygonDistance(Vector2 p, const std::vector<Vector2>& pts) {
    float best = std::numeric_limits<float>::max();
    bool inside = false;
    for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
        const Vector2 a = pts[j], b = pts[i];
        const Vector2 e = b - a, w = p - a;
        const float len2 = glm::dot(e, e);
        const float t = len2 > 0 ? math::Clamp01(glm::dot(w, e) / len2) : 0.0f;
        best = std::min(best, glm::length(w - e * t));
        // Even-odd crossing test for the sign.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside ? -best : best;
}

Vector2 PictureSize(const ShapeSpec& s, Vector2* polygonMin) {
    if (s.type == ShapeType::Polygon && !s.points.empty()) {
        Vector2 lo = s.points[0], hi = s.points[0];
        for (const Vector2& p : s.points) {
            lo = glm::min(lo, p);
            hi = glm::max(hi, p);
        }
        *polygonMin = lo;
        return hi - lo;
    }
    if (s.type == ShapeType::Circle || s.type == ShapeType::Ring) return Vector2(std::min(s.size.x, s.size.y));
    return s.size;
}

Color Lerp(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

}  // namespace

float ShapeDistance(const ShapeSpec& s, Vector2 p) {
    Vector2 polyMin{0.0f};
    const Vector2 size = PictureSize(s, &polyMin);
    const Vector2 c = p - size * 0.5f;  // relative to the centre
    switch (s.type) {
        case ShapeType::Rect: return BoxDistance(c, size * 0.5f, 0.0f);
        case ShapeType::RoundedRect: return BoxDistance(c, size * 0.5f, s.cornerRadius);
        case ShapeType::Circle: return glm::length(c) - size.x * 0.5f;
        case ShapeType::Ellipse: return EllipseDistance(c, size * 0.5f);
        case ShapeType::Ring: {
            const float outer = size.x * 0.5f;
            const float band = std::min(s.thickness, outer);
            return std::fabs(glm::length(c) - (outer - band * 0.5f)) - band * 0.5f;
        }
        case ShapeType::Polygon: {
            if (s.points.size() < 3) return 1.0f;
            std::vector<Vector2> local;
            local.reserve(s.points.size());
            for (const Vector2& q : s.points) local.push_back(q - polyMin);
            return PolygonDistance(p, local);
        }
    }
    return 1.0f;
}

namespace {

// std::lround of a channel in [0, 1] times 255, without the call (exact: the sum is exact in double).
std::uint8_t ToByte(float v) {
    const float x = math::Clamp01(v) * 255.0f;
    return static_cast<std::uint8_t>(static_cast<int>(static_cast<double>(x) + 0.5));
}

// Gradient direction; on the axes exactly, so a vertical gradient has one colour per row.
Vector2 GradientDirection(float degrees) {
    const float turns = degrees / 90.0f;
    if (turns == std::floor(turns)) {
        switch (((static_cast<long long>(turns) % 4) + 4) % 4) {
            case 0: return {1, 0};
            case 1: return {0, 1};
            case 2: return {-1, 0};
            default: return {0, -1};
        }
    }
    const float rad = degrees * math::Deg2Rad;
    return {std::cos(rad), std::sin(rad)};
}

// Pixel columns [x0, x1] of row `y` that lie surely inside a rect or rounded rect by more than
// the anti-aliased half pixel and the outline (full fill there); x0 > x1 when there are none.
void InteriorSpan(const ShapeSpec& s, Vector2 size, int y, int w, int& x0, int& x1) {
    x0 = 0;
    x1 = -1;
    if (s.type != ShapeType::Rect && s.type != ShapeType::RoundedRect) return;
    const Vector2 half = size * 0.5f;
    const float radius = s.type == ShapeType::Rect ? 0.0f : std::max(0.0f, std::min(s.cornerRadius, std::min(half.x, half.y)));
    const float margin = 0.5f + std::max(0.0f, s.outlineWidth) + 1.0f / 64.0f;  // 1/64 px: float slack
    const float cy = std::fabs(static_cast<float>(y) + 0.5f - half.y);
    if (cy > half.y - margin) return;
    // Beside the corners' rows the edge is straight; within them only the middle is sure.
    const float reach = half.x - (cy <= half.y - radius ? margin : std::max(radius, margin));
    if (reach < 0) return;
    x0 = std::max(0, static_cast<int>(std::ceil(half.x - 0.5f - reach)));
    x1 = std::min(w - 1, static_cast<int>(std::floor(half.x - 0.5f + reach)));
}

}  // namespace

Image RasteriseShape(const ShapeSpec& s) {
    Vector2 polyMin{0.0f};
    const Vector2 size = PictureSize(s, &polyMin);
    const int w = std::max(1, static_cast<int>(std::ceil(size.x - 1e-3f)));
    const int h = std::max(1, static_cast<int>(std::ceil(size.y - 1e-3f)));
    Image img(w, h, PixelFormat::RGBA8);

    std::vector<Vector2> localPoly;
    for (const Vector2& q : s.points) localPoly.push_back(q - polyMin);
    // Gradient parameter: projection on the direction, spread over the picture's extent along it.
    const Vector2 dir = GradientDirection(s.gradientAngle);
    const float extent = std::fabs(dir.x) * size.x * 0.5f + std::fabs(dir.y) * size.y * 0.5f;
    auto fillAt = [&](Vector2 p) {
        if (!s.gradient) return s.fill;
        const float t = extent > 0 ? math::Clamp01(glm::dot(p - size * 0.5f, dir) / (2.0f * extent) + 0.5f) : 0.0f;
        return Lerp(s.gradientFrom, s.gradientTo, t);
    };
    // Premultiplied: the fill inside, the outline in the band between.
    auto put = [&](std::uint8_t* px, Color fill, float cover, float inner) {
        const float fa = fill.a * inner, oa = s.outline.a * (cover - inner);
        px[0] = ToByte(fill.r * fa + s.outline.r * oa);
        px[1] = ToByte(fill.g * fa + s.outline.g * oa);
        px[2] = ToByte(fill.b * fa + s.outline.b * oa);
        px[3] = ToByte(fa + oa);
    };
    auto edgePixel = [&](std::uint8_t* row, int x, int y) {
        const Vector2 p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
        const float d = s.type == ShapeType::Polygon ? (localPoly.size() >= 3 ? PolygonDistance(p, localPoly) : 1.0f)
                                                     : ShapeDistance(s, p);
        const float cover = math::Clamp01(0.5f - d);
        if (cover <= 0.0f) return;
        const float inner = s.outlineWidth > 0 ? math::Clamp01(0.5f - (d + s.outlineWidth)) : cover;
        put(row + x * 4, fillAt(p), cover, inner);
    };
    const bool rowConstant = !s.gradient || dir.x == 0.0f;

    for (int y = 0; y < h; ++y) {
        std::uint8_t* row = img.row(y);
        int x0, x1;
        InteriorSpan(s, size, y, w, x0, x1);
        if (x0 > x1) {
            for (int x = 0; x < w; ++x) edgePixel(row, x, y);
            continue;
        }
        for (int x = 0; x < x0; ++x) edgePixel(row, x, y);
        // The interior: full coverage, so only the fill's colour is worked out.
        const float py = static_cast<float>(y) + 0.5f;
        if (rowConstant) {
            std::uint8_t px[4];
            put(px, fillAt({static_cast<float>(x0) + 0.5f, py}), 1.0f, 1.0f);
            for (int x = x0; x <= x1; ++x) std::copy(px, px + 4, row + x * 4);
        } else {
            for (int x = x0; x <= x1; ++x) put(row + x * 4, fillAt({static_cast<float>(x) + 0.5f, py}), 1.0f, 1.0f);
        }
        for (int x = x1 + 1; x < w; ++x) edgePixel(row, x, y);
    }
    return img;
}

}  // namespace engine::gl
