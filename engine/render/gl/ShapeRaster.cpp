#include "engine/render/gl/ShapeRaster.h"

#include <algorithm>
#include <cmath>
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

Image RasteriseShape(const ShapeSpec& s) {
    Vector2 polyMin{0.0f};
    const Vector2 size = PictureSize(s, &polyMin);
    const int w = std::max(1, static_cast<int>(std::ceil(size.x - 1e-3f)));
    const int h = std::max(1, static_cast<int>(std::ceil(size.y - 1e-3f)));
    Image img(w, h, PixelFormat::RGBA8);

    std::vector<Vector2> localPoly;
    for (const Vector2& q : s.points) localPoly.push_back(q - polyMin);
    // Gradient parameter: projection on the direction, spread over the picture's extent along it.
    const float rad = s.gradientAngle * math::Deg2Rad;
    const Vector2 dir{std::cos(rad), std::sin(rad)};
    const float extent = std::fabs(dir.x) * size.x * 0.5f + std::fabs(dir.y) * size.y * 0.5f;

    for (int y = 0; y < h; ++y) {
        std::uint8_t* row = img.row(y);
        for (int x = 0; x < w; ++x) {
            const Vector2 p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
            const float d = s.type == ShapeType::Polygon ? (localPoly.size() >= 3 ? PolygonDistance(p, localPoly) : 1.0f)
                                                         : ShapeDistance(s, p);
            const float cover = math::Clamp01(0.5f - d);
            if (cover <= 0.0f) continue;
            const float inner = s.outlineWidth > 0 ? math::Clamp01(0.5f - (d + s.outlineWidth)) : cover;
            Color fill = s.fill;
            if (s.gradient) {
                const float t = extent > 0 ? math::Clamp01(glm::dot(p - size * 0.5f, dir) / (2.0f * extent) + 0.5f) : 0.0f;
                fill = Lerp(s.gradientFrom, s.gradientTo, t);
            }
            // Premultiplied: the fill inside, the outline in the band between.
            const float fa = fill.a * inner, oa = s.outline.a * (cover - inner);
            const float r = fill.r * fa + s.outline.r * oa;
            const float g = fill.g * fa + s.outline.g * oa;
            const float b = fill.b * fa + s.outline.b * oa;
            const float a = fa + oa;
            row[x * 4 + 0] = static_cast<std::uint8_t>(std::lround(math::Clamp01(r) * 255.0f));
            row[x * 4 + 1] = static_cast<std::uint8_t>(std::lround(math::Clamp01(g) * 255.0f));
            row[x * 4 + 2] = static_cast<std::uint8_t>(std::lround(math::Clamp01(b) * 255.0f));
            row[x * 4 + 3] = static_cast<std::uint8_t>(std::lround(math::Clamp01(a) * 255.0f));
        }
    }
    return img;
}

}  // namespace engine::gl
