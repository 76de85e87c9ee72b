#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Bounds.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/physics/TransformWatch.h"

class b2Body;
class b2Fixture;

namespace engine {

template <typename T> class Schema;
class GameObject;
class Physics2DSystem;
class Rigidbody2D;
struct ColliderDistance2D;

/// What a sprite offers a collider that fits itself to it, in its object's local space, unscaled.
struct SpriteShape {
    /// Centre and size of the sprite's bounds.
    Vector2 center{0, 0};
    Vector2 size{0, 0};
    /// Traced alpha outlines, each a closed loop; empty when only the bounds are known.
    std::vector<std::vector<Vector2>> outlines;
};

/// Fills `out` for the sprite an object shows; false when it shows none.
using SpriteShapeProvider = std::function<bool(const GameObject& object, SpriteShape& out)>;

/// One primitive of a collider's shape, in the collider's own space with its scale applied.
struct ShapePiece {
    enum class Kind { Polygon, Circle, Edge };
    Kind kind = Kind::Polygon;
    /// Polygon: a convex outline of at most 8 points. Circle: the centre. Edge: the two ends.
    std::vector<Vector2> points;
    /// Circle radius, or the rounding added around a polygon or edge (world units).
    float radius = 0;
};

/// Base of the 2D colliders. A collider follows its transform: attached to the nearest enabled
/// Rigidbody2D on its object or an ancestor, it moves with that body; without one it is static
/// and moved by its transform. Size and offset scale with the transform's lossy scale.
/// Disabling the collider (or deactivating its object) takes it out of the simulation.
class Collider2D : public Behaviour {
public:
    ~Collider2D() override;

    /// Shift of the shape from the transform's origin, local units (scaled with the transform).
    Vector2 offset() const { return offset_; }
    void SetOffset(Vector2 offset);
    /// Triggers do not collide; they report overlaps through the trigger callbacks.
    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger);
    /// Own surface material; null uses the rigid body's, else the defaults.
    const std::shared_ptr<PhysicsMaterial2D>& sharedMaterial() const { return material_; }
    void SetSharedMaterial(std::shared_ptr<PhysicsMaterial2D> material);
    /// The friction and bounciness in effect.
    PhysicsMaterial2D effectiveMaterial() const;

    /// The rigid body this collider moves with (nearest enabled one on its object or an
    /// ancestor), or null.
    Rigidbody2D* attachedRigidbody() const;
    /// World bounds of the shape (z: the transform's, zero depth); empty while disabled.
    Bounds bounds() const;
    /// True when the world point lies inside the shape; false while disabled.
    bool OverlapPoint(Vector2 point) const;
    /// Closest points between this shape and another's (see Physics2D::Distance).
    ColliderDistance2D Distance(const Collider2D* other) const;

    /// Installs the hook that box and polygon colliders fit their sprite with (the render layer
    /// supplies it); an empty function removes it.
    static void SetSpriteShapeProvider(SpriteShapeProvider provider);
    /// Asks the installed hook about an object's sprite; false without a hook or a sprite.
    static bool QuerySpriteShape(const GameObject& object, SpriteShape& out);

    /// The shape as primitives for a given lossy scale, in the collider's own space.
    virtual void BuildPieces(Vector2 scale, std::vector<ShapePiece>& out) const = 0;

    static void Describe(Schema<Collider2D>& s);

protected:
    Collider2D() = default;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    /// Called once at Awake; a box or polygon collider whose shape was never given fits its
    /// object's sprite here.
    virtual void FitShape() {}
    /// The shape changed: the fixtures are rebuilt at the next sync.
    void MarkShapeDirty();

private:
    friend class Physics2DSystem;
    friend class ContactTracker;

    /// Simulation state; never copied with the component.
    struct RuntimeState {
        Physics2DSystem* system = nullptr;  // set while registered (enabled)
        int index = -1;                      // place in the system's list
        b2Body* body = nullptr;              // the body holding the fixtures
        bool ownsBody = false;               // a static body of its own (no rigid body)
        Rigidbody2D* rigidbody = nullptr;    // attached body component
        int bodySlot = -1;                   // place in that body's collider list
        std::vector<b2Fixture*> fixtures;
        bool shapeDirty = true;
        Vector2 builtScale{1, 1};
        Vector2 builtOffset{0, 0};           // collider origin in the body's frame
        float builtAngle = 0;                // collider angle in the body's frame, radians
        Vector2 syncedPosition{0, 0};        // own body's pose at the last sync
        float syncedAngle = 0;
        std::size_t chain = 0;               // ancestors at the last attachment
        bool seen = false;                   // the transform as last synced, to skip unchanged ones
        Vector3 seenPosition{0, 0, 0};
        Quaternion seenRotation{1, 0, 0, 0};
        Vector3 seenScale{1, 1, 1};
        unsigned seenBodyVersion = 0;
        unsigned queryStamp = 0;             // dedupes fixtures within one broad-phase query
        bool poseRejected = false;           // its pose was unusable (reported once)
        bool piecesReported = false;         // some shape pieces were left out (reported once)
        int changedSlot = -1;                // place in the system's changed list, or -1
        std::vector<std::uint64_t> pairKeys[2];  // keys of its touching pairs: collisions, triggers
        unsigned fixtureGeneration = 0;      // counts fixture rebuilds and removals
        // What the overlap pass saw of it last time; while none of it changes, its pairs stand.
        unsigned passNumber = 0;             // the last pass that recorded these (0: none yet)
        int passSlot = -1;                   // place in the system's list for the next pass, or -1
        unsigned movedPass = 0;              // the last pass in which it counted as changed
        b2Body* passBody = nullptr;
        unsigned passGeneration = 0;
        Vector2 passPosition{0, 0};
        float passAngle = 0;
        int passLayer = -1;
        int passKind = -1;
        bool passTrigger = false;
        bool passUsable = false;
        TransformWatch watch;                // queues it when its transform moves
    };
    /// Copies of a component start with fresh state.
    struct Runtime : RuntimeState {
        Runtime() = default;
        Runtime(const Runtime&) : RuntimeState() {}
        Runtime& operator=(const Runtime&) { return *this; }
        void Reset() { static_cast<RuntimeState&>(*this) = RuntimeState(); }
    };

    Vector2 offset_{0, 0};
    bool isTrigger_ = false;
    std::shared_ptr<PhysicsMaterial2D> material_;
    Runtime rt_;
};

}  // namespace engine
