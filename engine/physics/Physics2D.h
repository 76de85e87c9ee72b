#pragma once
#include <limits>
#include <vector>

#include "engine/core/LayerMask.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Ray.h"

namespace engine {

class Collider2D;
class Rigidbody2D;
class Transform;

/// One hit of a 2D ray cast; true when something was hit. Safe to keep: the collider reads null
/// once destroyed.
struct RaycastHit2D {
    Ref<Collider2D> collider;
    /// World point where the ray met the shape (the origin for a ray starting inside one).
    Vector2 point{0, 0};
    /// Surface normal at the point; minus the direction for a ray starting inside (zero for a
    /// point query).
    Vector2 normal{0, 0};
    /// World units from the origin.
    float distance = 0;
    /// Distance as a fraction of the ray's length (0 for an unlimited ray).
    float fraction = 0;

    /// The collider's attached rigid body, its transform (null without a hit).
    Rigidbody2D* rigidbody() const;
    Transform* transform() const;
    explicit operator bool() const { return collider.get() != nullptr; }
};

/// Closest points between two shapes.
struct ColliderDistance2D {
    /// Gap between the shapes, world units; negative (the depth) when they overlap.
    float distance = 0;
    /// Closest point on each shape.
    Vector2 pointA{0, 0};
    Vector2 pointB{0, 0};
    /// Unit direction from A towards B (for an overlap, the way B would move to separate).
    Vector2 normal{0, 0};
    bool isOverlapped = false;
    /// False when either collider is missing or disabled.
    bool isValid = false;
};

/// Queries and settings of the current engine's 2D physics. Every query first brings colliders
/// up to date with their transforms, so objects moved this frame are found where they are.
/// Masks are used as given (callers for whom an empty mask means "default" apply
/// LayerMask::OrDefault themselves); triggers are hit while queriesHitTriggers is on (default).
///
/// Hit order: by distance; equal distances (and the hits of point queries) by the z of the
/// collider's transform, smallest first (nearest a camera looking along +z), then by creation
/// order, oldest first.
class Physics2D {
public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    /// First collider along the ray from `origin` (world units; the direction need not be unit).
    /// A zero direction or zero distance is a point query: every collider containing the origin
    /// is hit at distance 0. A ray that starts inside a collider hits it at distance 0.
    /// `fraction` is distance / `distance`, or 0 for an unlimited ray.
    static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = kInfinity,
                                int layerMask = LayerMask::DefaultRaycastLayers);
    /// Every collider along the ray, each once, in hit order.
    static std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction, float distance = kInfinity,
                                                int layerMask = LayerMask::DefaultRaycastLayers);
    /// Colliders where a 3D ray meets each collider's plane (z of its transform) inside its
    /// shape, nearest along the ray first; `distance` bounds the 3D length.
    static RaycastHit2D GetRayIntersection(const Ray& ray, float distance = kInfinity,
                                           int layerMask = LayerMask::DefaultRaycastLayers);
    static std::vector<RaycastHit2D> GetRayIntersectionAll(const Ray& ray, float distance = kInfinity,
                                                           int layerMask = LayerMask::DefaultRaycastLayers);

    /// The first collider (in hit order) containing the point, or null.
    static Collider2D* OverlapPoint(Vector2 point, int layerMask = LayerMask::DefaultRaycastLayers);
    static std::vector<Collider2D*> OverlapPointAll(Vector2 point, int layerMask = LayerMask::DefaultRaycastLayers);
    /// Colliders overlapping a box of `size` centred at `center`, turned by `angle` degrees.
    static Collider2D* OverlapBox(Vector2 center, Vector2 size, float angle,
                                  int layerMask = LayerMask::DefaultRaycastLayers);
    static std::vector<Collider2D*> OverlapBoxAll(Vector2 center, Vector2 size, float angle,
                                                  int layerMask = LayerMask::DefaultRaycastLayers);
    /// Colliders overlapping a disc.
    static Collider2D* OverlapCircle(Vector2 center, float radius, int layerMask = LayerMask::DefaultRaycastLayers);
    static std::vector<Collider2D*> OverlapCircleAll(Vector2 center, float radius,
                                                     int layerMask = LayerMask::DefaultRaycastLayers);
    /// Closest points between two enabled colliders (invalid otherwise).
    static ColliderDistance2D Distance(const Collider2D* a, const Collider2D* b);

    /// The project settings' layer collision matrix (colliders and triggers on ignored layer
    /// pairs never touch).
    static bool GetIgnoreLayerCollision(int layerA, int layerB);
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);

    /// World gravity, world units per second squared; (0, -9.81) by default.
    static Vector2 gravity();
    static void SetGravity(Vector2 g);
    /// Whether queries (and pointer picks) hit triggers.
    static bool queriesHitTriggers();
    static void SetQueriesHitTriggers(bool on);
    /// Brings every body and collider up to date with its transform now.
    static void SyncTransforms();
};

}  // namespace engine
