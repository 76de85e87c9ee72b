#pragma once
#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/core/Ray.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/Physics2D.h"

class b2Body;
class b2Shape;
class b2World;
struct b2Transform;

namespace engine {

class Collider2D;
class GameObject;
class Joint2D;
class Rigidbody2D;
class Transform;

/// The current engine's 2D physics: owns the Box2D world and the registry of enabled bodies,
/// colliders and joints. Each fixed step (after the behaviours' FixedUpdate) it syncs transforms
/// into bodies (teleporting what game code moved; only the bodies and colliders whose transforms
/// changed or whose shapes were edited since the last sync are visited), steps Box2D, writes dynamic and kinematic
/// bodies back into their transforms (x, y and the z turn), runs the contact pass and then
/// delivers the physics callbacks. Reach it through Physics2D; components register themselves.
class Physics2DSystem final : public EngineSystem {
public:
    /// Box2D solver iterations per step.
    static constexpr int kVelocityIterations = 8;
    static constexpr int kPositionIterations = 3;
    /// Length used for rays of unlimited distance, world units.
    static constexpr float kUnlimitedRay = 100000.0f;

    Physics2DSystem();
    ~Physics2DSystem() override;
    Physics2DSystem(const Physics2DSystem&) = delete;
    Physics2DSystem& operator=(const Physics2DSystem&) = delete;

    void FixedStep() override;

    b2World& world() { return *world_; }
    Vector2 gravity() const;
    void SetGravity(Vector2 g);
    bool queriesHitTriggers() const { return queriesHitTriggers_; }
    void SetQueriesHitTriggers(bool on) { queriesHitTriggers_ = on; }
    ContactTracker& contacts() { return tracker_; }
    /// Enabled colliders, in no particular order.
    const std::vector<Collider2D*>& colliders() const { return colliders_; }

    /// Brings every body, collider and joint up to date with the transforms and settings: the
    /// changed ones (every one after a body was added or removed), and every joint.
    void SyncTransforms();
    /// The same for one collider (and its body) only.
    void SyncOne(Collider2D& collider);

    // ---- registration, by the components themselves ----
    void AddBody(Rigidbody2D& body);
    void RemoveBody(Rigidbody2D& body);
    void AddCollider(Collider2D& collider);
    /// With `notify`, trigger and collision exits are sent for the pairs it was in.
    void RemoveCollider(Collider2D& collider, bool notify);
    void AddJoint(Joint2D& joint);
    void RemoveJoint(Joint2D& joint);
    /// A body stopped (or resumed) simulating: its colliders' pairs end at once when it stops.
    void OnSimulatedChanged(Rigidbody2D& body);
    /// A body's material changed: its colliders rebuild.
    void OnBodyMaterialChanged(Rigidbody2D& body);
    /// A registered collider's transform or shape changed: it is synced at the next sync.
    void QueueChanged(Collider2D& collider);
    /// A registered body's transform changed (or its mass needs working out again).
    void QueueChanged(Rigidbody2D& body);

    // ---- queries (see Physics2D) ----
    std::vector<RaycastHit2D> Raycast(Vector2 origin, Vector2 direction, float distance, int mask, bool all);
    std::vector<RaycastHit2D> RayIntersection(const Ray& ray, float distance, int mask, bool all);
    std::vector<Collider2D*> OverlapPoint(Vector2 point, int mask, bool all);
    std::vector<Collider2D*> OverlapShape(const b2Shape& shape, const b2Transform& xf, int mask, bool all);
    ColliderDistance2D Distance(const Collider2D& a, const Collider2D& b);

    /// True when a query with `mask` may report the collider.
    bool Accepts(const Collider2D& c, int mask) const;
    /// World x, y and z-turn (radians) of a transform, or of a world position and rotation.
    static Vector2 Pose(const Transform& t, float& angle);
    static Vector2 Pose(Vector3 position, Quaternion rotation, float& angle);
    /// Order key of a collider: older first.
    static unsigned Serial(const Collider2D& c);

private:
    void SyncBody(Rigidbody2D& rb);
    void SyncCollider(Collider2D& c);
    void SyncJoint(Joint2D& j);
    void Attach(Collider2D& c, Rigidbody2D* rb);
    void Detach(Collider2D& c);
    void Rebuild(Collider2D& c, Vector2 scale, Vector2 offset, float angle);
    void DestroyJointOf(Joint2D& j);
    void WakeTouching(b2Body& body);
    void RefilterIfMatrixChanged();
    void RefilterChangedLayers();
    void MarkMassDirty(Rigidbody2D& rb);
    /// Empties a changed list into `out` in registration order (the order a full sync visits).
    template <typename T> static void TakeChanged(std::vector<T*>& list, std::vector<T*>& out);
    /// Sorts colliders or bodies into registration order (the order a scan of all would meet them).
    template <typename T> static void InRegistrationOrder(std::vector<T*>& list) {
        std::sort(list.begin(), list.end(), [](const T* a, const T* b) { return a->rt_.index < b->rt_.index; });
    }
    /// Takes an item off a changed list (the last one fills its place).
    template <typename T> static void Unqueue(std::vector<T*>& list, T& item);
    /// Puts a collider on the list the next overlap pass looks at besides the bodies' colliders.
    void QueuePass(Collider2D& c);
    void UnqueuePass(Collider2D& c);
    void BeforeStep(Rigidbody2D& rb, float dt);
    void AfterStep(Rigidbody2D& rb);
    Rigidbody2D* FindRigidbody(const Collider2D& c) const;
    /// The colliders attached to a body, in registration order (the order a scan of all would meet them).
    static std::vector<Collider2D*> AttachedTo(const Rigidbody2D& rb);
    void SortHits(std::vector<RaycastHit2D>& hits) const;

    struct Callbacks;
    std::unique_ptr<Callbacks> callbacks_;  // Box2D filter and listener
    std::unique_ptr<b2World> world_;
    b2Body* ground_ = nullptr;              // the world's anchor for joints without a body
    std::vector<Rigidbody2D*> bodies_;
    std::vector<Collider2D*> colliders_;
    /// Beside each collider, in the same places: its object and the layer its fixtures were
    /// filtered for, read without touching the collider.
    struct LayerSeen {
        const GameObject* object;
        int layer;
    };
    std::vector<LayerSeen> layers_;
    std::vector<Joint2D*> joints_;
    std::vector<Collider2D*> changedColliders_;  // moved or edited since their last sync
    std::vector<Rigidbody2D*> changedBodies_;
    std::vector<Collider2D*> passColliders_;     // synced or relayered since the last overlap pass
    std::vector<Collider2D*> takenColliders_;    // scratch lists of one sync
    std::vector<Rigidbody2D*> takenBodies_, takenMass_;
    ContactTracker tracker_;
    std::array<int, 32> matrix_{};          // layer collision masks at the last sync
    bool attachmentsDirty_ = true;
    bool queriesHitTriggers_ = true;
    unsigned stamp_ = 0;
    friend class ContactTracker;
};

}  // namespace engine
