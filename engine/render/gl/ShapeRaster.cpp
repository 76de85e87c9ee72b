#include "engine/render/gl/ShapeRaster.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <vector>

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

// A channel in [0, 1] as a byte.
std::uint8_t ToByte(float v) { return RoundToByte(math::Clamp01(v) * 255.0f); }

// Gradient direction; on the axes exactly, so a vertical gradient has one colour per row.
Vector2 GradientDirection(float degrees) {
    // Within one turn, so the quarter-turn count below always fits its integer.
    degrees = std::isfinite(degrees) ? std::fmod(degrees, 360.0f) : 0.0f;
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

// What the pixels of a row are known to be before any distance is measured.
enum class Known : std::uint8_t { Edge, Full, Empty };

// Slack (px) on every bound below, for float rounding.
constexpr float kSlack = 1.0f / 64.0f;

// Marks the pixels of one row whose centres lie within `reach` of the column `centre` (px).
void MarkSpan(std::vector<Known>& row, float centre, float reach, Known kind) {
    if (!(reach >= 0.0f)) return;
    const int w = static_cast<int>(row.size());
    const float lo = std::clamp(centre - 0.5f - reach, -1.0f, static_cast<float>(w));  // no int overflow
    const float hi = std::clamp(centre - 0.5f + reach, -1.0f, static_cast<float>(w));
    const int x0 = std::max(0, static_cast<int>(std::ceil(lo)));
    const int x1 = std::min(w - 1, static_cast<int>(std::floor(hi)));
    if (x0 <= x1) std::fill(row.begin() + x0, row.begin() + x1 + 1, kind);
}

// The end of the run of equal marks that starts at `x` (eight at a time: a row can be 2000 px).
int RunEnd(const std::vector<Known>& row, int x) {
    const int w = static_cast<int>(row.size());
    const auto* p = reinterpret_cast<const std::uint8_t*>(row.data());
    const std::uint64_t same = 0x0101010101010101ull * p[x];
    int end = x + 1;
    for (std::uint64_t eight; end + 8 <= w; end += 8) {
        std::memcpy(&eight, p + end, 8);
        if (eight != same) break;
    }
    while (end < w && p[end] == p[x]) ++end;
    return end;
}

// Half the width at height `cy` (from the centre) of the ellipse with radii `radii` scaled by
// `scale`; negative when the row misses it.
float EllipseReach(Vector2 radii, float scale, float cy) {
    if (scale <= 0.0f) return -1.0f;
    const float v = cy / (radii.y * scale);
    return v > 1.0f ? -1.0f : radii.x * scale * std::sqrt(1.0f - v * v);
}

// Each row function below sets every mark of its row.

// Rect and rounded rect. Beside the corners' rows the edge is straight; within them (qy > 0, the
// height into a corner's circle) the distance is that of the corner's circle.
void RectRow(const ShapeSpec& s, Vector2 size, float cy, float margin, std::vector<Known>& row) {
    const Vector2 half = size * 0.5f;
    const float radius = s.type == ShapeType::Rect ? 0.0f : std::max(0.0f, std::min(s.cornerRadius, std::min(half.x, half.y)));
    const float qy = cy - (half.y - radius);
    if (qy > 0.0f) {
        const float empty = radius + 0.5f + kSlack;
        std::fill(row.begin(), row.end(), Known::Empty);
        if (qy < empty) MarkSpan(row, half.x, half.x - radius + std::sqrt(empty * empty - qy * qy), Known::Edge);
    } else {
        std::fill(row.begin(), row.end(), Known::Edge);
    }
    if (cy > half.y - margin) return;
    const float inner = radius - margin;  // the corner circle's sure inside
    MarkSpan(row, half.x, qy > 0.0f ? half.x - radius + std::sqrt(inner * inner - qy * qy) : half.x - margin, Known::Full);
}

// Circle, ellipse and ring, in normalised radius k = |offset / radii|. The ellipse's distance is
// (k - 1) / |p0 / radii^2| for the point p0 on its edge in the same direction, and that divisor
// lies in [1 / max radius, 1 / min radius]: so below k = 1 - margin / min radius the distance is
// under -margin, and beyond k = 1 + 0.5 / min radius it is over 0.5. A circle is the case of two
// equal radii, and its distance is exact.
void RadialRow(const ShapeSpec& s, Vector2 size, float cy, float margin, std::vector<Known>& row) {
    const Vector2 radii = glm::max(size * 0.5f, Vector2(1e-3f));
    const float m = std::min(radii.x, radii.y);
    const float empty = 0.5f + kSlack;
    std::fill(row.begin(), row.end(), Known::Empty);
    MarkSpan(row, radii.x, EllipseReach(radii, 1.0f + empty / m, cy), Known::Edge);
    MarkSpan(row, radii.x, EllipseReach(radii, 1.0f - margin / m, cy), Known::Full);
    if (s.type != ShapeType::Ring) return;
    // A ring's distance is | |c| - mid | - band / 2: full within the band, empty in the hole.
    const float band = std::min(s.thickness, m), inner = m - band;
    if (!(band > 0.0f)) {
        std::fill(row.begin(), row.end(), Known::Edge);
        return;
    }
    MarkSpan(row, radii.x, EllipseReach(radii, (inner + margin) / m, cy), Known::Edge);
    MarkSpan(row, radii.x, EllipseReach(radii, (inner - empty) / m, cy), Known::Empty);
}

// Polygon: a pixel centre farther than `margin` from every edge is full inside and empty outside
// (even-odd, as the distance's sign), and nearer only where an edge passes within the margin.
// `crossings` is scratch room the caller keeps across rows.
void PolygonRow(const std::vector<Vector2>& pts, float py, float margin, std::vector<float>& crossings,
                std::vector<Known>& row) {
    const std::size_t n = pts.size();
    crossings.clear();
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
        const Vector2 a = pts[j], b = pts[i];
        if ((a.y > py) != (b.y > py)) crossings.push_back((b.x - a.x) * (py - a.y) / (b.y - a.y) + a.x);
    }
    std::sort(crossings.begin(), crossings.end());
    std::fill(row.begin(), row.end(), Known::Empty);
    for (std::size_t k = 0; k + 1 < crossings.size(); k += 2) {
        const float mid = 0.5f * (crossings[k] + crossings[k + 1]);
        MarkSpan(row, mid, 0.5f * (crossings[k + 1] - crossings[k]), Known::Full);
    }
    // Every edge's part within `margin` of the row, widened by the margin, is measured.
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
        const Vector2 a = pts[j], b = pts[i];
        float t0 = 0.0f, t1 = 1.0f;
        if (a.y != b.y) {
            t0 = math::Clamp01((py - margin - a.y) / (b.y - a.y));
            t1 = math::Clamp01((py + margin - a.y) / (b.y - a.y));
        } else if (std::fabs(a.y - py) > margin) {
            continue;
        }
        const float xa = a.x + (b.x - a.x) * t0, xb = a.x + (b.x - a.x) * t1;
        const float ya = a.y + (b.y - a.y) * t0, yb = a.y + (b.y - a.y) * t1;
        if (std::min(ya, yb) > py + margin || std::max(ya, yb) < py - margin) continue;
        MarkSpan(row, 0.5f * (xa + xb), 0.5f * std::fabs(xb - xa) + margin, Known::Edge);
    }
}

}  // namespace

// What a shape's rows share: its picture, the gradient and the marks' scratch rows.
struct ShapeRasteriser::State {
    ShapeSpec s;
    Vector2 size{0.0f};
    Image img;
    std::vector<Vector2> localPoly;
    Vector2 dir{0.0f};
    float extent = 0.0f;
    bool rowConstant = true;
    float margin = 0.0f;  // px: pixels this far inside surely take the whole fill
    std::vector<Known> known;
    std::vector<float> crossings;
    std::vector<std::uint8_t> columns;  // a gradient across: each column's colour, worked out once

    Color FillAt(Vector2 p) const {
        if (!s.gradient) return s.fill;
        const float t = extent > 0 ? math::Clamp01(glm::dot(p - size * 0.5f, dir) / (2.0f * extent) + 0.5f) : 0.0f;
        return Lerp(s.gradientFrom, s.gradientTo, t);
    }
    // Premultiplied: the fill inside, the outline in the band between.
    void Put(std::uint8_t* px, Color fill, float cover, float inner) const {
        const float fa = fill.a * inner, oa = s.outline.a * (cover - inner);
        px[0] = ToByte(fill.r * fa + s.outline.r * oa);
        px[1] = ToByte(fill.g * fa + s.outline.g * oa);
        px[2] = ToByte(fill.b * fa + s.outline.b * oa);
        px[3] = ToByte(fa + oa);
    }
    void EdgePixel(std::uint8_t* row, int x, int y) const {
        const Vector2 p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
        const float d = s.type == ShapeType::Polygon ? (localPoly.size() >= 3 ? PolygonDistance(p, localPoly) : 1.0f)
                                                     : ShapeDistance(s, p);
        const float cover = math::Clamp01(0.5f - d);
        if (cover <= 0.0f) return;
        const float inner = s.outlineWidth > 0 ? math::Clamp01(0.5f - (d + s.outlineWidth)) : cover;
        Put(row + x * 4, FillAt(p), cover, inner);
    }
    void Row(int y) {
        const int w = img.width();
        std::uint8_t* row = img.row(y);
        const float py = static_cast<float>(y) + 0.5f;
        const bool polygon = s.type == ShapeType::Polygon;
        if (s.type == ShapeType::Rect || s.type == ShapeType::RoundedRect) RectRow(s, size, std::fabs(py - size.y * 0.5f), margin, known);
        else if (polygon && localPoly.size() >= 3) PolygonRow(localPoly, py, margin, crossings, known);
        else if (!polygon) RadialRow(s, size, std::fabs(py - size.y * 0.5f), margin, known);
        std::uint8_t solid[4];
        if (rowConstant) Put(solid, FillAt({0.5f, py}), 1.0f, 1.0f);
        for (int x = 0; x < w;) {
            const Known kind = known[static_cast<std::size_t>(x)];
            const int end = RunEnd(known, x);
            if (kind == Known::Edge) {
                for (; x < end; ++x) EdgePixel(row, x, y);
            } else if (kind == Known::Full && rowConstant) {
                for (; x < end; ++x) std::memcpy(row + x * 4, solid, 4);
            } else if (kind == Known::Full && !columns.empty()) {
                std::memcpy(row + x * 4, columns.data() + x * 4, static_cast<std::size_t>(end - x) * 4);
            } else if (kind == Known::Full) {
                for (; x < end; ++x) Put(row + x * 4, FillAt({static_cast<float>(x) + 0.5f, py}), 1.0f, 1.0f);
            }
            x = end;
        }
    }
};

ShapeRasteriser::ShapeRasteriser(const ShapeSpec& shape) : state_(std::make_unique<State>()) {
    State& st = *state_;
    st.s = shape;
    Vector2 polyMin{0.0f};
    st.size = PictureSize(shape, &polyMin);
    const int w = std::max(1, static_cast<int>(std::ceil(st.size.x - 1e-3f)));
    const int h = std::max(1, static_cast<int>(std::ceil(st.size.y - 1e-3f)));
    st.img = Image(w, h, PixelFormat::RGBA8);
    for (const Vector2& q : shape.points) st.localPoly.push_back(q - polyMin);
    // Gradient parameter: projection on the direction, spread over the picture's extent along it.
    st.dir = GradientDirection(shape.gradientAngle);
    st.extent = std::fabs(st.dir.x) * st.size.x * 0.5f + std::fabs(st.dir.y) * st.size.y * 0.5f;
    st.rowConstant = !shape.gradient || st.dir.x == 0.0f;
    st.margin = 0.5f + std::max(0.0f, shape.outlineWidth) + kSlack;
    st.known.assign(static_cast<std::size_t>(w), Known::Edge);  // a polygon of under 3 points stays so
    if (shape.gradient && st.dir.y == 0.0f) {
        st.columns.resize(static_cast<std::size_t>(w) * 4);
        for (int x = 0; x < w; ++x) st.Put(st.columns.data() + x * 4, st.FillAt({static_cast<float>(x) + 0.5f, 0.5f}), 1.0f, 1.0f);
    }
}

ShapeRasteriser::~ShapeRasteriser() = default;
ShapeRasteriser::ShapeRasteriser(ShapeRasteriser&&) noexcept = default;
ShapeRasteriser& ShapeRasteriser::operator=(ShapeRasteriser&&) noexcept = default;

int ShapeRasteriser::width() const { return state_->img.width(); }
int ShapeRasteriser::height() const { return state_->img.height(); }

void ShapeRasteriser::Rows(int rows) {
    const int end = std::min(height(), next_ + std::max(rows, 0));
    for (; next_ < end; ++next_) state_->Row(next_);
}

Image ShapeRasteriser::Take() {
    Rows(height() - next_);
    return std::move(state_->img);
}

Image RasteriseShape(const ShapeSpec& s) { return ShapeRasteriser(s).Take(); }

}  // namespace engine::gl
