#pragma once
// Physics-layer internals: conversions and shape helpers over Box2D.
#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/Collider2D.h"

namespace engine::b2util {

inline b2Vec2 ToB2(Vector2 v) { return {v.x, v.y}; }
inline Vector2 FromB2(const b2Vec2& v) { return {v.x, v.y}; }

/// The collider a fixture belongs to (kept in the fixture's user data).
inline Collider2D* ColliderOf(b2Fixture* f) { return reinterpret_cast<Collider2D*>(f->GetUserData().pointer); }

/// Adds one fixture per usable piece to `body`; the pieces are placed at `offset`, turned by
/// `angle` radians, in the body's frame. Pieces too small or degenerate for Box2D are skipped
/// quietly; pieces reaching farther than 10^6 m from the body (or not finite), whose mass would
/// overflow, are skipped and counted. Returns that count.
int CreateFixtures(b2Body& body, const std::vector<ShapePiece>& pieces, Vector2 offset, float angle,
                   const b2FixtureDef& prototype, std::vector<b2Fixture*>& out);

/// Contact points of two shapes, normal from A towards B. Returns the number of points (0: not
/// touching).
int Collide(const b2Shape& a, const b2Transform& xa, const b2Shape& b, const b2Transform& xb, b2WorldManifold& out,
            b2Manifold& manifold);

/// True when any fixture of one collider overlaps any of the other's.
bool FixturesOverlap(const std::vector<b2Fixture*>& a, const std::vector<b2Fixture*>& b);

/// Union of the fixtures' broad-phase boxes (false when there are none in the broad phase).
bool FixturesAABB(const std::vector<b2Fixture*>& fixtures, b2AABB& out);

/// Box2D's skin radius for polygons and edges (world units); subtracted where sizes are reported.
constexpr float kSkin = b2_polygonRadius;

}  // namespace engine::b2util
