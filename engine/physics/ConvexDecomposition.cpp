#include "engine/physics/ConvexDecomposition.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <unordered_map>

namespace engine::convex {

namespace {

float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }

// Turn at b on the way a -> b -> c, relative to the edge lengths: the sine of the turn angle.
// Positive is a left (convex, counter-clockwise) turn.
float Turn(Vector2 a, Vector2 b, Vector2 c) {
    const Vector2 e1 = b - a, e2 = c - b;
    const float len = std::sqrt(glm::dot(e1, e1) * glm::dot(e2, e2));
    return len > 0 ? Cross(e1, e2) / len : 0.0f;
}

constexpr float kFlatTurn = 1e-5f;  // sine of the smallest turn that counts as a corner
constexpr size_t kMaxRunCutCorners = 256;

// Distinct, non-collinear corners, counter-clockwise.
std::vector<Vector2> Clean(const std::vector<Vector2>& in) {
    if (in.size() < 3) return {};
    Vector2 lo = in[0], hi = in[0];
    for (auto p : in) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) return {};
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    const float size = glm::length(hi - lo);
    const float weld = std::max(size * 1e-6f, 1e-7f);
    std::vector<Vector2> pts;
    for (auto p : in)
        if (pts.empty() || glm::length(p - pts.back()) > weld) pts.push_back(p);
    while (pts.size() > 1 && glm::length(pts.front() - pts.back()) <= weld) pts.pop_back();
    // Drop straight-through corners until none is left (removal can straighten a neighbour).
    for (bool changed = true; changed && pts.size() >= 3;) {
        changed = false;
        for (size_t i = 0; i < pts.size() && pts.size() >= 3; ++i) {
            const size_t n = pts.size();
            const Vector2 a = pts[(i + n - 1) % n], b = pts[i], c = pts[(i + 1) % n];
            if (std::fabs(Turn(a, b, c)) <= kFlatTurn && glm::dot(b - a, c - b) > 0) {
                pts.erase(pts.begin() + static_cast<long>(i));
                changed = true;
                --i;
            }
        }
    }
    if (pts.size() < 3) return {};
    const float area2 = SignedArea2(pts);
    if (std::fabs(area2) <= weld * weld) return {};
    if (area2 < 0) std::reverse(pts.begin(), pts.end());
    return pts;
}

using Loop = std::vector<int>;

std::vector<Loop> Triangulate(const std::vector<Vector2>& P) {
    std::vector<int> ring(P.size());
    std::iota(ring.begin(), ring.end(), 0);
    std::vector<Loop> tris;
    while (ring.size() > 3) {
        const size_t m = ring.size();
        long ear = -1;
        for (size_t i = 0; i < m && ear < 0; ++i) {
            const int a = ring[(i + m - 1) % m], b = ring[i], c = ring[(i + 1) % m];
            if (Turn(P[a], P[b], P[c]) <= kFlatTurn) continue;  // reflex or flat: not an ear
            bool empty = true;
            for (int j : ring) {
                if (j == a || j == b || j == c) continue;
                if (P[j] == P[a] || P[j] == P[b] || P[j] == P[c]) continue;  // a touching corner
                if (InTriangle(P[j], P[a], P[b], P[c])) {
                    empty = false;
                    break;
                }
            }
            if (empty) ear = static_cast<long>(i);
        }
        if (ear < 0) {
            // No clean ear: the outline crosses itself. Clip the sharpest convex corner (or, with
            // none, any corner) so the loop always shrinks.
            float best = -2;
            for (size_t i = 0; i < m; ++i) {
                const float t = Turn(P[ring[(i + m - 1) % m]], P[ring[i]], P[ring[(i + 1) % m]]);
                if (t > best) {
                    best = t;
                    ear = static_cast<long>(i);
                }
            }
        }
        const size_t i = static_cast<size_t>(ear);
        const int a = ring[(i + m - 1) % m], b = ring[i], c = ring[(i + 1) % m];
        if (Turn(P[a], P[b], P[c]) > kFlatTurn) tris.push_back({a, b, c});
        ring.erase(ring.begin() + ear);
    }
    if (ring.size() == 3 && Turn(P[ring[0]], P[ring[1]], P[ring[2]]) > kFlatTurn) tris.push_back(ring);
    return tris;
}

std::uint64_t EdgeKey(int from, int to) {
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(from)) << 32) | static_cast<std::uint32_t>(to);
}

// Corners that really turn (collinear ones come from merging and do not count).
int CornerCount(const std::vector<Vector2>& P, const Loop& loop) {
    int n = 0;
    const size_t m = loop.size();
    for (size_t i = 0; i < m; ++i)
        if (Turn(P[loop[(i + m - 1) % m]], P[loop[i]], P[loop[(i + 1) % m]]) > kFlatTurn) ++n;
    return n;
}

bool Convex(const std::vector<Vector2>& P, const Loop& loop) {
    const size_t m = loop.size();
    for (size_t i = 0; i < m; ++i)
        if (Turn(P[loop[(i + m - 1) % m]], P[loop[i]], P[loop[(i + 1) % m]]) < -kFlatTurn) return false;
    return true;
}

// `loop` rotated so that it starts at `start`.
Loop StartingAt(const Loop& loop, int start) {
    auto it = std::find(loop.begin(), loop.end(), start);
    Loop out(it, loop.end());
    out.insert(out.end(), loop.begin(), it);
    return out;
}

// Cuts the ring into convex pieces of consecutive corners, each as long as it can be (up to
// kMaxPieceVertices corners): a run of convex turns whose closing chord leaves every other corner
// outside is a piece of the polygon, and cutting it leaves a simple ring. The longest run
// anywhere is cut first; on traced outlines that leaves a quarter fewer pieces than merging ear
// triangles. What no clean run can cut (a crossing outline) is left to ear clipping.
std::vector<Loop> CutRuns(const std::vector<Vector2>& P) {
    std::vector<int> ring(P.size());
    std::iota(ring.begin(), ring.end(), 0);
    std::vector<Loop> pieces;
    auto clear = [&](const Loop& run) {  // no other corner of the ring inside or on the piece
        const size_t k = run.size();
        for (int j : ring) {
            if (std::find(run.begin(), run.end(), j) != run.end()) continue;
            bool inside = true;
            for (size_t e = 0; e < k && inside; ++e) {
                const Vector2 a = P[run[e]], b = P[run[(e + 1) % k]];
                if (P[j] == a || P[j] == b) inside = false;  // a touching corner
                else if (Cross(b - a, P[j] - a) < 0) inside = false;
            }
            if (inside) return false;
        }
        return true;
    };
    while (ring.size() > 3) {
        const size_t m = ring.size();
        Loop whole(ring.begin(), ring.end());
        if (Convex(P, whole) && CornerCount(P, whole) <= kMaxPieceVertices) break;
        Loop best;
        size_t bestStart = 0;
        for (size_t i = 0; i < m; ++i) {
            Loop run{ring[i], ring[(i + 1) % m]};
            Loop good;
            for (size_t len = 3; len <= static_cast<size_t>(kMaxPieceVertices) && len < m; ++len) {
                run.push_back(ring[(i + len - 1) % m]);
                // The turn inside the run must be convex; the two closing turns too.
                const size_t k = run.size();
                if (Turn(P[run[k - 3]], P[run[k - 2]], P[run[k - 1]]) <= kFlatTurn) break;
                if (Turn(P[run[k - 2]], P[run[k - 1]], P[run[0]]) <= kFlatTurn) continue;
                if (Turn(P[run[k - 1]], P[run[0]], P[run[1]]) <= kFlatTurn) continue;
                if (clear(run)) good = run;
            }
            if (good.size() > best.size()) {
                best = good;
                bestStart = i;
            }
        }
        if (best.size() < 3) break;
        pieces.push_back(best);
        // Drop the run's inner corners; its two ends stay on the ring.
        std::vector<int> rest;
        for (size_t i = 0; i < m; ++i) {
            const size_t offset = (i + m - bestStart) % m;
            if (offset == 0 || offset >= best.size() - 1) rest.push_back(ring[i]);
        }
        ring = std::move(rest);
    }
    if (ring.size() >= 3) {
        Loop whole(ring.begin(), ring.end());
        if (Convex(P, whole) && CornerCount(P, whole) <= kMaxPieceVertices) {
            if (CornerCount(P, whole) >= 3) pieces.push_back(whole);
        } else {
            std::vector<Vector2> left;
            for (int j : ring) left.push_back(P[j]);
            for (Loop t : Triangulate(left)) {
                for (int& j : t) j = ring[static_cast<size_t>(j)];
                pieces.push_back(t);
            }
        }
    }
    return pieces;
}

// Greedy merge of neighbouring pieces across their shared diagonals.
void Merge(const std::vector<Vector2>& P, std::vector<Loop>& pieces) {
    std::vector<bool> alive(pieces.size(), true);
    std::unordered_map<std::uint64_t, int> owner;
    auto index = [&](int p, bool add) {
        const Loop& l = pieces[p];
        for (size_t i = 0; i < l.size(); ++i) {
            const auto key = EdgeKey(l[i], l[(i + 1) % l.size()]);
            if (add) owner[key] = p;
            else owner.erase(key);
        }
    };
    for (int p = 0; p < static_cast<int>(pieces.size()); ++p) index(p, true);

    for (int p = 0; p < static_cast<int>(pieces.size()); ++p) {
        for (size_t e = 0; alive[p] && e < pieces[p].size(); ++e) {
            const Loop& mine = pieces[p];
            const int u = mine[e], v = mine[(e + 1) % mine.size()];
            auto it = owner.find(EdgeKey(v, u));
            if (it == owner.end() || it->second == p) continue;
            const int q = it->second;
            // p runs u -> v, q runs v -> u: join p from v round to u, then q's corners between.
            Loop merged = StartingAt(mine, v);
            const Loop theirs = StartingAt(pieces[q], u);
            merged.insert(merged.end(), theirs.begin() + 1, theirs.end() - 1);
            if (!Convex(P, merged) || CornerCount(P, merged) > kMaxPieceVertices) continue;
            index(p, false);
            index(q, false);
            pieces[p] = std::move(merged);
            alive[q] = false;
            index(p, true);
            e = static_cast<size_t>(-1);  // the piece changed: scan its edges again
        }
    }
    std::vector<Loop> out;
    for (size_t i = 0; i < pieces.size(); ++i)
        if (alive[i]) out.push_back(std::move(pieces[i]));
    pieces = std::move(out);
}

}  // namespace

bool InTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    return Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 && Cross(a - c, p - c) >= 0;
}

float SignedArea2(const std::vector<Vector2>& outline) {
    float a = 0;
    for (size_t i = 0, n = outline.size(); i < n; ++i) a += Cross(outline[i], outline[(i + 1) % n]);
    return a;
}

std::vector<std::vector<Vector2>> Decompose(const std::vector<Vector2>& outline) {
    const std::vector<Vector2> P = Clean(outline);
    if (P.empty()) return {};
    std::vector<Loop> pieces;
    Loop whole(P.size());
    std::iota(whole.begin(), whole.end(), 0);
    if (Convex(P, whole) && static_cast<int>(P.size()) <= kMaxPieceVertices) pieces.push_back(whole);
    else {
        // Cutting runs costs about ten times the cube of the corners: a long authored outline is
        // split by its ears alone.
        pieces = P.size() <= kMaxRunCutCorners ? CutRuns(P) : Triangulate(P);
        Merge(P, pieces);
    }
    std::vector<std::vector<Vector2>> out;
    for (const Loop& l : pieces) {
        std::vector<Vector2> piece;
        const size_t m = l.size();
        for (size_t i = 0; i < m; ++i)
            if (Turn(P[l[(i + m - 1) % m]], P[l[i]], P[l[(i + 1) % m]]) > kFlatTurn) piece.push_back(P[l[i]]);
        if (piece.size() >= 3) out.push_back(std::move(piece));
    }
    return out;
}

std::vector<Vector2> Hull(const std::vector<Vector2>& points, float weld) {
    std::vector<Vector2> pts;
    for (auto p : points)
        if (std::isfinite(p.x) && std::isfinite(p.y)) pts.push_back(p);
    std::sort(pts.begin(), pts.end(), [](Vector2 a, Vector2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    std::vector<Vector2> unique;
    for (auto p : pts) {
        bool near = false;
        for (auto q : unique)
            if (glm::length(p - q) < weld) {
                near = true;
                break;
            }
        if (!near) unique.push_back(p);
    }
    if (unique.size() < 3) return {};
    std::vector<Vector2> hull(unique.size() * 2);
    size_t k = 0;
    for (size_t i = 0; i < unique.size(); ++i) {  // lower chain
        while (k >= 2 && Cross(hull[k - 1] - hull[k - 2], unique[i] - hull[k - 2]) <= 0) --k;
        hull[k++] = unique[i];
    }
    for (size_t i = unique.size() - 1, lower = k + 1; i-- > 0;) {  // upper chain
        while (k >= lower && Cross(hull[k - 1] - hull[k - 2], unique[i] - hull[k - 2]) <= 0) --k;
        hull[k++] = unique[i];
    }
    hull.resize(k - 1);
    if (hull.size() < 3 || SignedArea2(hull) <= 2e-6f) return {};
    return hull;
}

}  // namespace engine::convex
