#include "engine/render/SpriteOutline.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "engine/physics/ConvexDecomposition.h"

namespace engine {
namespace {

using Corner = std::pair<int, int>;

struct Edge {
    Corner from, to;
    bool used = false;
};

int Turn(Corner a, Corner b, Corner c) {
    const int cross = (b.first - a.first) * (c.second - b.second) - (b.second - a.second) * (c.first - b.first);
    return cross > 0 ? 1 : (cross < 0 ? -1 : 0);
}

/// Distance from p to the segment a-b.
float SegmentDistance(Vector2 p, Vector2 a, Vector2 b) {
    const Vector2 ab = b - a;
    const float len2 = ab.x * ab.x + ab.y * ab.y;
    const float t = len2 > 0.0f ? std::clamp(((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / len2, 0.0f, 1.0f) : 0.0f;
    const Vector2 d = p - (a + ab * t);
    return std::sqrt(d.x * d.x + d.y * d.y);
}

/// Douglas-Peucker over the open run pts[first..last] (both kept).
void Reduce(const std::vector<Vector2>& pts, size_t first, size_t last, float tolerance, std::vector<bool>& keep) {
    if (last <= first + 1) return;
    float worst = -1.0f;
    size_t at = first;
    for (size_t i = first + 1; i < last; ++i) {
        const float d = SegmentDistance(pts[i], pts[first], pts[last]);
        if (d > worst) worst = d, at = i;
    }
    if (worst <= tolerance) return;
    keep[at] = true;
    Reduce(pts, first, at, tolerance, keep);
    Reduce(pts, at, last, tolerance, keep);
}

std::vector<Vector2> Simplify(const std::vector<Vector2>& loop, float tolerance) {
    if (loop.size() < 4 || tolerance <= 0.0f) return loop;
    // Split the loop at its first corner and the corner farthest from it.
    size_t far = 0;
    float best = -1.0f;
    for (size_t i = 1; i < loop.size(); ++i) {
        const Vector2 d = loop[i] - loop[0];
        if (const float d2 = d.x * d.x + d.y * d.y; d2 > best) best = d2, far = i;
    }
    std::vector<Vector2> pts(loop);
    pts.push_back(loop[0]);
    std::vector<bool> keep(pts.size(), false);
    keep[0] = keep[far] = keep.back() = true;
    Reduce(pts, 0, far, tolerance, keep);
    Reduce(pts, far, pts.size() - 1, tolerance, keep);
    std::vector<Vector2> out;
    for (size_t i = 0; i + 1 < pts.size(); ++i)
        if (keep[i]) out.push_back(pts[i]);
    return out;
}

bool SegmentsTouch(Vector2 a, Vector2 b, Vector2 c, Vector2 d) {
    const auto orient = [](Vector2 p, Vector2 q, Vector2 r) {
        const float v = (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x);
        return v > 1e-6f ? 1 : (v < -1e-6f ? -1 : 0);
    };
    const auto within = [](Vector2 p, Vector2 q, Vector2 r) {
        return std::min(p.x, q.x) - 1e-6f <= r.x && r.x <= std::max(p.x, q.x) + 1e-6f &&
               std::min(p.y, q.y) - 1e-6f <= r.y && r.y <= std::max(p.y, q.y) + 1e-6f;
    };
    const int o1 = orient(a, b, c), o2 = orient(a, b, d), o3 = orient(c, d, a), o4 = orient(c, d, b);
    if (o1 != o2 && o3 != o4) return true;
    return (o1 == 0 && within(a, b, c)) || (o2 == 0 && within(a, b, d)) || (o3 == 0 && within(c, d, a)) ||
           (o4 == 0 && within(c, d, b));
}

}  // namespace

std::vector<Vector2> FillShallowNotches(std::vector<Vector2> loop, float depth) {
    const std::vector<Vector2> original = loop;
    const size_t total = original.size();
    std::vector<size_t> from(total);  // each corner's place on the original loop
    for (size_t i = 0; i < total; ++i) from[i] = i;
    std::vector<bool> blocked(total, false);
    // How far the original corners between a and c lie inside the chord a-c: what filling
    // up to that chord adds, measured against the loop as traced (so fills never add up).
    const auto fillDepth = [&](size_t ia, size_t ic) {
        const Vector2 a = original[ia], c = original[ic];
        float worst = 0.0f;
        for (size_t j = (ia + 1) % total; j != ic; j = (j + 1) % total) worst = std::max(worst, SegmentDistance(original[j], a, c));
        return worst;
    };
    while (loop.size() > 3) {
        const size_t n = loop.size();
        size_t best = n;
        float shallowest = depth;
        for (size_t i = 0; i < n; ++i) {
            const Vector2 a = loop[(i + n - 1) % n], b = loop[i], c = loop[(i + 1) % n];
            const float cross = (c.x - a.x) * (b.y - a.y) - (c.y - a.y) * (b.x - a.x);  // > 0: b lies inward
            if (blocked[i] || cross <= 0.0f) continue;
            if (const float d = fillDepth(from[(i + n - 1) % n], from[(i + 1) % n]); d < shallowest) shallowest = d, best = i;
        }
        if (best == n) break;
        // Filling adds the triangle a-b-c outside the loop; another corner in it would make the
        // new edge cross the outline.
        const Vector2 a = loop[(best + n - 1) % n], b = loop[best], c = loop[(best + 1) % n];
        bool clear = true;
        for (size_t j = 0; j < n && clear; ++j)
            if (j != best && j != (best + n - 1) % n && j != (best + 1) % n) clear = !convex::InTriangle(loop[j], a, c, b);
        if (!clear) {
            blocked[best] = true;
            continue;
        }
        loop.erase(loop.begin() + static_cast<long>(best));
        from.erase(from.begin() + static_cast<long>(best));
        blocked.erase(blocked.begin() + static_cast<long>(best));
        // The neighbours' turns changed: they may be filled now.
        const size_t m = loop.size();
        blocked[(best + m - 1) % m] = blocked[best % m] = false;
    }
    return loop;
}

bool IsSimpleLoop(const std::vector<Vector2>& loop) {
    const size_t n = loop.size();
    if (n < 3) return false;
    for (size_t i = 0; i < n; ++i)
        for (size_t j = i + 1; j < n; ++j) {
            if (j == i + 1 || (i == 0 && j == n - 1)) continue;  // neighbours share a corner
            if (SegmentsTouch(loop[i], loop[(i + 1) % n], loop[j], loop[(j + 1) % n])) return false;
        }
    return true;
}

std::vector<std::vector<Vector2>> TraceOutlines(const std::vector<uint8_t>& solid, int width, int height,
                                                float tolerance, int minCells) {
    std::vector<std::vector<Vector2>> out;
    if (width <= 0 || height <= 0 || solid.size() < static_cast<size_t>(width) * static_cast<size_t>(height))
        return out;
    const auto at = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < width && y < height && solid[static_cast<size_t>(y) * width + x] != 0;
    };
    // Every side between a solid and an empty cell, directed with the solid on its left.
    std::vector<Edge> edges;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            if (!at(x, y)) continue;
            if (!at(x, y - 1)) edges.push_back({{x, y}, {x + 1, y}});
            if (!at(x + 1, y)) edges.push_back({{x + 1, y}, {x + 1, y + 1}});
            if (!at(x, y + 1)) edges.push_back({{x + 1, y + 1}, {x, y + 1}});
            if (!at(x - 1, y)) edges.push_back({{x, y + 1}, {x, y}});
        }
    std::multimap<Corner, size_t> leaving;
    for (size_t i = 0; i < edges.size(); ++i) leaving.emplace(edges[i].from, i);

    for (size_t start = 0; start < edges.size(); ++start) {
        if (edges[start].used) continue;
        std::vector<Corner> corners;
        size_t current = start;
        while (!edges[current].used) {
            edges[current].used = true;
            corners.push_back(edges[current].from);
            // At a corner two regions share, the sharpest left turn keeps each region's loop its own.
            size_t next = edges.size();
            int bestTurn = -2;
            auto [lo, hi] = leaving.equal_range(edges[current].to);
            for (auto it = lo; it != hi; ++it) {
                if (edges[it->second].used && it->second != start) continue;
                const int turn = Turn(edges[current].from, edges[current].to, edges[it->second].to);
                if (turn > bestTurn) bestTurn = turn, next = it->second;
            }
            if (next == edges.size() || next == start) break;
            current = next;
        }
        // Drop the corners where the outline runs straight on.
        std::vector<Vector2> loop;
        const size_t n = corners.size();
        for (size_t i = 0; i < n; ++i)
            if (Turn(corners[(i + n - 1) % n], corners[i], corners[(i + 1) % n]) != 0)
                loop.emplace_back(static_cast<float>(corners[i].first), static_cast<float>(corners[i].second));
        const float area = 0.5f * convex::SignedArea2(loop);
        if (loop.size() < 3 || area < static_cast<float>(minCells)) continue;  // a hole, or a speck
        // Smooth the steps, as far as the loop stays simple.
        std::vector<Vector2> smooth = loop;
        for (float t : {tolerance, tolerance * 0.5f}) {
            std::vector<Vector2> candidate = Simplify(loop, t);
            if (candidate.size() >= 3 && convex::SignedArea2(candidate) > 0.0f && IsSimpleLoop(candidate)) {
                smooth = std::move(candidate);
                break;
            }
        }
        if (!IsSimpleLoop(smooth)) smooth = convex::Hull(smooth, 1e-4f);
        if (smooth.size() >= 3) out.push_back(std::move(smooth));
    }
    return out;
}

}  // namespace engine
