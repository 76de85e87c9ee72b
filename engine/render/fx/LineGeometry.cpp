#include "engine/render/fx/LineGeometry.h"

#include <algorithm>
#include <cmath>

#include "engine/render/fx/ColorMath.h"

namespace engine {
namespace {

// Longest mitre corner, in half widths; sharper turns are cut at this length.
constexpr float kMiterLimit = 4.0f;
// Most quads one segment is split into for a colour gradient.
constexpr int kMaxColorSteps = 16;
// Most triangles of one round join or cap (more cannot be seen; bad data could ask for millions).
constexpr int kMaxRoundSteps = 64;

Vector2 Perp(Vector2 d) { return {-d.y, d.x}; }

Vector2 Direction(Vector2 a, Vector2 b) {
    const Vector2 d = b - a;
    const float len = glm::length(d);
    return len > 0.0f ? d / len : Vector2(1.0f, 0.0f);
}

float ColorDistance(Color a, Color b) {
    return std::max({std::fabs(a.r - b.r), std::fabs(a.g - b.g), std::fabs(a.b - b.b), std::fabs(a.a - b.a)});
}

// Offset from a join to the strip's left edge, for a mitred join between two directions.
Vector2 MiterOffset(Vector2 dirIn, Vector2 dirOut, float halfWidth) {
    const Vector2 nIn = Perp(dirIn), nOut = Perp(dirOut);
    const Vector2 sum = nIn + nOut;
    const float len = glm::length(sum);
    if (len < 1e-4f) return nOut * halfWidth;  // the line turns straight back
    const Vector2 m = sum / len;
    const float cosHalf = std::max(glm::dot(m, nOut), 1.0f / kMiterLimit);
    return m * (halfWidth / cosHalf);
}

void AddTriangle(std::vector<LineQuad>& out, Vector2 a, Vector2 b, Vector2 c, Vector2 uvA, Vector2 uvB, Vector2 uvC,
                 Color color) {
    LineQuad q;
    q.corners[0] = a;
    q.corners[1] = b;
    q.corners[2] = c;
    q.corners[3] = c;
    q.uvs[0] = uvA;
    q.uvs[1] = uvB;
    q.uvs[2] = uvC;
    q.uvs[3] = uvC;
    q.color = color;
    out.push_back(q);
}

// A fan of `steps` triangles around `center` from `from` to `to` (offsets of the same length),
// turning the short way.
void AddFan(std::vector<LineQuad>& out, Vector2 center, Vector2 from, Vector2 to, int steps, float u, Color color) {
    const float a0 = std::atan2(from.y, from.x);
    float sweep = std::atan2(to.y, to.x) - a0;
    while (sweep > 3.14159265f) sweep -= 6.28318531f;
    while (sweep < -3.14159265f) sweep += 6.28318531f;
    const float r = glm::length(from);
    Vector2 prev = from;
    for (int i = 1; i <= steps; ++i) {
        const float a = a0 + sweep * static_cast<float>(i) / static_cast<float>(steps);
        const Vector2 next = i == steps ? to : Vector2(std::cos(a), std::sin(a)) * r;
        AddTriangle(out, center, center + prev, center + next, {u, 0.5f}, {u, 0.0f}, {u, 1.0f}, color);
        prev = next;
    }
}

// A half disc of `steps` triangles at an end; `outward` points away from the line.
void AddCap(std::vector<LineQuad>& out, Vector2 center, Vector2 outward, float halfWidth, int steps, float u,
            Color color) {
    const Vector2 side = Perp(outward) * halfWidth;
    const float a0 = std::atan2(side.y, side.x);
    Vector2 prev = side;
    for (int i = 1; i <= steps; ++i) {
        // From +side through the outward direction to -side (clockwise by half a turn).
        const float a = a0 - 3.14159265f * static_cast<float>(i) / static_cast<float>(steps);
        const Vector2 next = Vector2(std::cos(a), std::sin(a)) * halfWidth;
        AddTriangle(out, center, center + prev, center + next, {u, 0.5f}, {u, 1.0f}, {u, 0.0f}, color);
        prev = next;
    }
}

}  // namespace

std::vector<LineQuad> BuildLineQuads(const std::vector<LinePoint>& input, const LineStyle& style) {
    std::vector<LineQuad> out;
    std::vector<LinePoint> pts;
    pts.reserve(input.size());
    for (const LinePoint& p : input)
        if (pts.empty() || glm::length(p.position - pts.back().position) >= 1e-5f) pts.push_back(p);
    bool loop = style.loop;
    if (loop && pts.size() > 2 && glm::length(pts.back().position - pts.front().position) < 1e-5f) pts.pop_back();
    if (pts.size() < 2) return out;
    if (pts.size() < 3) loop = false;
    const size_t n = pts.size();
    const size_t segments = loop ? n : n - 1;

    // Distance along the line at each point, for u.
    std::vector<float> along(n + 1, 0.0f);
    for (size_t i = 1; i <= n; ++i) along[i] = along[i - 1] + glm::length(pts[i % n].position - pts[i - 1].position);
    const float total = loop ? along[n] : along[n - 1];
    auto uAt = [&](size_t i) { return total > 0.0f ? along[i] / total : 0.0f; };

    auto dirOf = [&](size_t seg) { return Direction(pts[seg].position, pts[(seg + 1) % n].position); };
    const bool mitred = style.cornerVertices <= 0;
    const int cornerSteps = std::min(style.cornerVertices, kMaxRoundSteps);
    const int capSteps = std::min(style.capVertices, kMaxRoundSteps);

    // Left-edge offset at each point of each segment end.
    auto offsetAt = [&](size_t point, size_t seg) -> Vector2 {
        const float half = 0.5f * std::fabs(pts[point].width);
        const Vector2 d = dirOf(seg);
        if (!mitred) return Perp(d) * half;
        const bool hasIn = loop || point > 0;
        const bool hasOut = loop || point < n - 1;
        if (!hasIn || !hasOut) return Perp(d) * half;
        const size_t segIn = (point + n - 1) % n;
        const size_t segOut = point % n;
        return MiterOffset(dirOf(segIn), dirOf(segOut), half);
    };

    for (size_t s = 0; s < segments; ++s) {
        const size_t a = s, b = (s + 1) % n;
        const Vector2 pa = pts[a].position, pb = pts[b].position;
        const Vector2 oa = offsetAt(a, s), ob = offsetAt(b, s);
        const float ua = uAt(s), ub = uAt(s + 1);
        const Color ca = pts[a].color, cb = pts[b].color;
        const int steps = std::clamp(static_cast<int>(std::ceil(ColorDistance(ca, cb) * kMaxColorSteps)), 1, kMaxColorSteps);
        for (int k = 0; k < steps; ++k) {
            const float t0 = static_cast<float>(k) / static_cast<float>(steps);
            const float t1 = static_cast<float>(k + 1) / static_cast<float>(steps);
            const Vector2 c0 = pa + (pb - pa) * t0, c1 = pa + (pb - pa) * t1;
            const Vector2 o0 = oa + (ob - oa) * t0, o1 = oa + (ob - oa) * t1;
            const float u0 = ua + (ub - ua) * t0, u1 = ua + (ub - ua) * t1;
            LineQuad q;
            q.corners[0] = c0 - o0;
            q.corners[1] = c1 - o1;
            q.corners[2] = c1 + o1;
            q.corners[3] = c0 + o0;
            q.uvs[0] = {u0, 0.0f};
            q.uvs[1] = {u1, 0.0f};
            q.uvs[2] = {u1, 1.0f};
            q.uvs[3] = {u0, 1.0f};
            q.color = Lerp(ca, cb, steps == 1 ? 0.5f : 0.5f * (t0 + t1));
            out.push_back(q);
        }
    }

    if (!mitred) {
        // Round the outer side of every join.
        const size_t firstJoin = loop ? 0 : 1;
        const size_t lastJoin = loop ? n - 1 : n - 2;
        for (size_t p = firstJoin; p <= lastJoin && p < n; ++p) {
            const size_t segIn = (p + n - 1) % n, segOut = p % n;
            const Vector2 dIn = dirOf(segIn), dOut = dirOf(segOut);
            const float half = 0.5f * std::fabs(pts[p].width);
            const float turn = dIn.x * dOut.y - dIn.y * dOut.x;  // > 0: turning left, outer side right
            const Vector2 from = (turn > 0 ? -Perp(dIn) : Perp(dIn)) * half;
            const Vector2 to = (turn > 0 ? -Perp(dOut) : Perp(dOut)) * half;
            AddFan(out, pts[p].position, from, to, cornerSteps, uAt(p), pts[p].color);
        }
    }
    if (!loop && capSteps > 0) {
        AddCap(out, pts[0].position, -dirOf(0), 0.5f * std::fabs(pts[0].width), capSteps, 0.0f, pts[0].color);
        AddCap(out, pts[n - 1].position, dirOf(n - 2), 0.5f * std::fabs(pts[n - 1].width), capSteps, 1.0f,
               pts[n - 1].color);
    }
    return out;
}

}  // namespace engine
