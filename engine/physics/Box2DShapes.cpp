/*
 * Bridges collider pieces and Box2D: it builds fixtures from pieces, then answers contact, overlap
 * and bounding box questions about shapes and fixtures. Pieces are first placed in the body's
 * frame and checked for range, so Box2D gets only geometry within its limits. The query functions
 * keep no state and read transforms and boxes from the objects passed in, so their answers are as
 * current as those objects.
 */
#include "engine/physics/Box2DShapes.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/ConvexDecomposition.h"

namespace engine::b2util {

namespace {

// Rotates first, then shifts; c and s are the cosine and sine of the angle. For p = (1, 0), a
// quarter turn (c = 0, s = 1) and offset (2, 3) the result is (2, 4).
Vector2 Place(Vector2 p, Vector2 offset, float c, float s) { return {offset.x + c * p.x - s * p.y, offset.y + s * p.x + c * p.y}; }

// Farther from its body than this (metres) a piece's mass and inertia would overflow a float.
constexpr float kMaxExtent = 1e6f;

bool Usable(Vector2 v) { return std::fabs(v.x) <= kMaxExtent && std::fabs(v.y) <= kMaxExtent; }  // false for NaN
bool UsableRadius(float r) { return std::fabs(r) <= kMaxExtent; }

// Weld distance a little above Box2D's own, so its hull never fails on points we accept.
constexpr float kWeld = 0.6f * b2_linearSlop;

}  // namespace

int CreateFixtures(b2Body& body, const std::vector<ShapePiece>& pieces, Vector2 offset, float angle,
                   const b2FixtureDef& prototype, std::vector<b2Fixture*>& out) {
    const float c = std::cos(angle), s = std::sin(angle);
    int unusable = 0;
    for (const ShapePiece& piece : pieces) {
        // A fresh copy for each piece, because def.shape is pointed at a local shape below. That
        // is fine since CreateFixture clones the shape into the body.
        b2FixtureDef def = prototype;
        switch (piece.kind) {
            case ShapePiece::Kind::Polygon: {
                std::vector<Vector2> placed;
                for (auto p : piece.points) placed.push_back(Place(p, offset, c, s));
                // Checked before the hull is built, so NaN and huge coordinates never reach it.
                // The continue statements in this switch move on to the next piece of the loop.
                if (!std::all_of(placed.begin(), placed.end(), Usable) || !UsableRadius(piece.radius)) {
                    ++unusable;
                    continue;
                }
                const std::vector<Vector2> hull = convex::Hull(placed, kWeld);
                // Welding can leave fewer than three corners. The upper limit also keeps the copy
                // below inside the fixed array v. Neither case adds to the returned count.
                if (hull.size() < 3 || hull.size() > static_cast<size_t>(b2_maxPolygonVertices)) continue;
                b2Vec2 v[b2_maxPolygonVertices];
                for (size_t i = 0; i < hull.size(); ++i) v[i] = ToB2(hull[i]);
                b2PolygonShape shape;
                shape.Set(v, static_cast<int32>(hull.size()));
                // Rounding comes on top of the skin, and a negative radius counts as 0.
                shape.m_radius = kSkin + std::max(piece.radius, 0.0f);
                def.shape = &shape;
                out.push_back(body.CreateFixture(&def));
                break;
            }
            case ShapePiece::Kind::Circle: {
                // The comparison is negated so that a NaN radius is skipped here too. An infinite
                // radius passes and is counted as unusable below.
                if (piece.points.empty() || !(piece.radius > 0.5f * b2_linearSlop)) continue;
                const Vector2 centre = Place(piece.points[0], offset, c, s);
                if (!Usable(centre) || !UsableRadius(piece.radius)) {
                    ++unusable;
                    continue;
                }
                b2CircleShape shape;
                shape.m_p = ToB2(centre);
                shape.m_radius = piece.radius;
                def.shape = &shape;
                out.push_back(body.CreateFixture(&def));
                break;
            }
            case ShapePiece::Kind::Edge: {
                if (piece.points.size() < 2) continue;
                const Vector2 a = Place(piece.points[0], offset, c, s), b = Place(piece.points[1], offset, c, s);
                if (!Usable(a) || !Usable(b) || !UsableRadius(piece.radius)) {
                    ++unusable;
                    continue;
                }
                // The length is measured after placing; an edge shorter than the slop is dropped
                // without being counted.
                if (glm::length(b - a) < b2_linearSlop) continue;
                b2EdgeShape shape;
                shape.SetTwoSided(ToB2(a), ToB2(b));
                shape.m_radius = kSkin + std::max(piece.radius, 0.0f);
                def.shape = &shape;
                out.push_back(body.CreateFixture(&def));
                break;
            }
        }
    }
    return unusable;
}

// Box2D's routines accept mixed pairs in one order only: polygon or edge before circle, and edge
// before polygon. The reverse pairs are called with the arguments swapped and marked as flipped.
// For those pairs m stays expressed with b as its first shape; only the world manifold's normal is
// turned back to point from a to b.
int Collide(const b2Shape& a, const b2Transform& xa, const b2Shape& b, const b2Transform& xb, b2WorldManifold& out,
            b2Manifold& m) {
    // Pairs that match no branch keep this 0. When 0 is returned, out has not been written.
    m.pointCount = 0;
    bool flipped = false;
    const b2Shape::Type ta = a.GetType(), tb = b.GetType();
    using T = b2Shape::Type;
    // These casts are unchecked, so each may be used only after the matching type test.
    auto circle = [](const b2Shape& s) { return static_cast<const b2CircleShape*>(&s); };
    auto polygon = [](const b2Shape& s) { return static_cast<const b2PolygonShape*>(&s); };
    auto edge = [](const b2Shape& s) { return static_cast<const b2EdgeShape*>(&s); };
    if (ta == T::e_circle && tb == T::e_circle) b2CollideCircles(&m, circle(a), xa, circle(b), xb);
    else if (ta == T::e_polygon && tb == T::e_circle) b2CollidePolygonAndCircle(&m, polygon(a), xa, circle(b), xb);
    else if (ta == T::e_circle && tb == T::e_polygon) {
        b2CollidePolygonAndCircle(&m, polygon(b), xb, circle(a), xa);
        flipped = true;
    } else if (ta == T::e_polygon && tb == T::e_polygon) b2CollidePolygons(&m, polygon(a), xa, polygon(b), xb);
    else if (ta == T::e_edge && tb == T::e_circle) b2CollideEdgeAndCircle(&m, edge(a), xa, circle(b), xb);
    else if (ta == T::e_circle && tb == T::e_edge) {
        b2CollideEdgeAndCircle(&m, edge(b), xb, circle(a), xa);
        flipped = true;
    } else if (ta == T::e_edge && tb == T::e_polygon) b2CollideEdgeAndPolygon(&m, edge(a), xa, polygon(b), xb);
    else if (ta == T::e_polygon && tb == T::e_edge) {
        b2CollideEdgeAndPolygon(&m, edge(b), xb, polygon(a), xa);
        flipped = true;
    }
    // Edge against edge: Box2D makes no contact either.
    if (m.pointCount == 0) return 0;
    // Transforms and radii must come in the order the manifold was computed in, or the world
    // points would be worked out from the wrong shape.
    if (flipped) out.Initialize(&m, xb, b.m_radius, xa, a.m_radius);
    else out.Initialize(&m, xa, a.m_radius, xb, b.m_radius);
    if (flipped) out.normal = -out.normal;
    return m.pointCount;
}

// Tests every pair of child shapes and stops at the first hit; an empty list gives false. The
// cheap box test runs before the exact one. GetAABB reads a broad-phase proxy, which a fixture has
// only while its body is enabled, so pass fixtures of enabled bodies.
bool FixturesOverlap(const std::vector<b2Fixture*>& a, const std::vector<b2Fixture*>& b) {
    for (b2Fixture* fa : a) {
        const b2Transform& xa = fa->GetBody()->GetTransform();
        for (b2Fixture* fb : b) {
            const b2Transform& xb = fb->GetBody()->GetTransform();
            for (int32 i = 0; i < fa->GetShape()->GetChildCount(); ++i)
                for (int32 j = 0; j < fb->GetShape()->GetChildCount(); ++j)
                    if (b2TestOverlap(fa->GetAABB(i), fb->GetAABB(j)) &&
                        b2TestOverlap(fa->GetShape(), i, fb->GetShape(), j, xa, xb))
                        return true;
        }
    }
    return false;
}

bool FixturesAABB(const std::vector<b2Fixture*>& fixtures, b2AABB& out) {
    bool any = false;
    for (b2Fixture* f : fixtures) {
        // Fixtures of a disabled body have no proxies, so there is no box to read.
        if (!f->GetBody()->IsEnabled()) continue;
        for (int32 i = 0; i < f->GetShape()->GetChildCount(); ++i) {
            const b2AABB& box = f->GetAABB(i);
            // The first box overwrites out, so the caller need not initialise it. If no box is
            // found, out is left as it was.
            if (!any) out = box;
            else out.Combine(box);
            any = true;
        }
    }
    return any;
}

}  // namespace engine::b2util
