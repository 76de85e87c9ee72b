/*
 * Mirrors registered bodies, colliders and joints into a Box2D world and steps it. Much of a
 * change is only flagged or queued when it happens; SyncTransforms carries it out later in a fixed
 * order: bodies, then the colliders placed relative to them, then mass, then joints. FixedStep
 * syncs, steps Box2D, writes the results back to the transforms and then dispatches contact
 * events. The state in each component's `rt_` ties this together: pointers to Box2D objects,
 * places in the lists, and the last synced pose, which tells a move by other code from the
 * simulation's own.
 */
#include "engine/physics/Physics2DSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/ProjectSettings.h"
#include "engine/physics/Box2DShapes.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Joint2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

using b2util::ColliderOf;
using b2util::FromB2;
using b2util::ToB2;

namespace {

constexpr float kPi = 3.14159265358979323846f;

// Wraps an angle difference in radians into (-pi, pi].
float WrapRadians(float a) {
    // fmod keeps the sign of its dividend, so a negative remainder is lifted by a full turn before
    // the shift back. For -1.5 pi the remainder is -0.5 pi, lifted to 1.5 pi, and the result is
    // 0.5 pi.
    a = std::fmod(a + kPi, 2 * kPi);
    if (a < 0) a += 2 * kPi;
    return a - kPi;
}

// The tolerance grows with the coordinates of `p`, as floats get coarser away from the origin:
// near (1000, 0) it is about 0.001. Angles are wrapped first, so poses a full turn apart match.
bool SamePose(Vector2 p, float a, Vector2 q, float b) {
    const float tol = 1e-6f * (1.0f + std::fabs(p.x) + std::fabs(p.y));
    return std::fabs(p.x - q.x) <= tol && std::fabs(p.y - q.y) <= tol && std::fabs(WrapRadians(a - b)) <= 1e-6f;
}

// A continuous body is swept against other moving bodies (a Box2D bullet) only in a step that
// moves it farther than this (world units), the least it could pass through unseen. Sweeping
// bodies that overlap while barely moving, like a pile just spawned on one spot, buys nothing and
// costs Box2D a time-of-impact event per touching pair and sub-step: over 100 ms in one step for
// six traced pictures. Against static bodies Box2D sweeps every dynamic body anyway.
constexpr float kSweepDistance = 0.05f;

/// Whether `body`'s next step of `dt` seconds could move any of its points farther than
/// kSweepDistance: its velocity with this step's gravity, and its turn at its farthest point.
bool MovesFarEnoughToSweep(const b2Body& body, b2Vec2 gravity, float dt) {
    // A body at rest under default gravity with dt = 0.02 gains a speed of about 0.196 and moves
    // about 0.004 units, so it is not swept. Without spin it takes about 2.5 units per second to
    // pass kSweepDistance at that dt.
    const b2Vec2 v = body.GetLinearVelocity() + dt * body.GetGravityScale() * gravity;
    float reach = 0.0f;  // farthest fixture bound from the centre of mass
    if (body.GetAngularVelocity() != 0.0f) {
        const b2Vec2 c = body.GetWorldCenter();
        for (const b2Fixture* f = body.GetFixtureList(); f; f = f->GetNext())
            for (int32 i = 0; i < f->GetShape()->GetChildCount(); ++i) {
                const b2AABB& box = f->GetAABB(i);
                const float dx = std::max(std::fabs(box.lowerBound.x - c.x), std::fabs(box.upperBound.x - c.x));
                const float dy = std::max(std::fabs(box.lowerBound.y - c.y), std::fabs(box.upperBound.y - c.y));
                reach = std::max(reach, std::sqrt(dx * dx + dy * dy));
            }
    }
    return (v.Length() + std::fabs(body.GetAngularVelocity()) * reach) * dt > kSweepDistance;
}

bool SameVec(Vector2 a, Vector2 b) { return std::fabs(a.x - b.x) <= 1e-6f && std::fabs(a.y - b.y) <= 1e-6f; }

b2BodyType ToB2(RigidbodyType2D t) {
    switch (t) {
        case RigidbodyType2D::Dynamic: return b2_dynamicBody;
        case RigidbodyType2D::Kinematic: return b2_kinematicBody;
        case RigidbodyType2D::Static: return b2_staticBody;
    }
    return b2_dynamicBody;
}

// Identity of the ancestor chain, so re-parenting is noticed.
std::size_t ChainOf(const Transform* t) {
    // Mixing in one pointer and then multiplying makes the order of the ancestors count.
    // SyncCollider compares the result with the stored one and looks for a body again when they
    // differ.
    std::size_t h = 1469598103934665603ull;
    for (; t; t = t->parent()) h = (h ^ reinterpret_cast<std::uintptr_t>(t)) * 1099511628211ull;
    return h;
}

bool Finite(Vector2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// Farther than this (metres) is never a real place; squares and sums stay inside a float.
constexpr float kMaxCoordinate = 1e15f;

bool Usable(Vector2 v) { return Finite(v) && std::fabs(v.x) <= kMaxCoordinate && std::fabs(v.y) <= kMaxCoordinate; }
bool UsablePose(Vector2 p, float angle) { return Usable(p) && std::isfinite(angle); }

// Takes an item off an unordered list it knows its place in (`slot` gives that place, or -1);
// the last item fills the place.
template <typename T, typename Slot>
void TakeOff(std::vector<T*>& list, T& item, Slot slot) {
    // Taking A off [A, B, C] gives [C, B], with C told its new place 0. The item's own slot must
    // be cleared last: when the item is the last entry, the move has just written the old place
    // back into it.
    const int at = slot(item);
    if (at < 0) return;
    list[at] = list.back();
    slot(*list[at]) = at;
    list.pop_back();
    slot(item) = -1;
}

// One error when an object's pose turns unusable; it stays out of the simulation until it is usable again.
bool CheckPose(const Component& c, Vector2 p, float angle, bool& reported) {
    // A usable pose clears `reported`, so an object that goes bad, recovers and goes bad again
    // gets a second message, while one that stays bad is logged once.
    if (UsablePose(p, angle)) {
        reported = false;
        return true;
    }
    if (!reported)
        LogError("Physics2D: '{}' is at ({}, {}) turned {} rad, not a usable pose; physics keeps its last one",
                 c.gameObject()->name, p.x, p.y, angle);
    reported = true;
    return false;
}

}  // namespace

/// Box2D's hooks: triggers and ignored layer pairs make no Box2D contact; begun contacts are
/// recorded for the relative velocity of collision enters.
struct Physics2DSystem::Callbacks final : b2ContactFilter, b2ContactListener {
    explicit Callbacks(ContactTracker& t) : tracker(t) {}
    bool ShouldCollide(b2Fixture* fa, b2Fixture* fb) override {
        const Collider2D* a = ColliderOf(fa);
        const Collider2D* b = ColliderOf(fb);
        if (!a || !b || a->isTrigger() || b->isTrigger()) return false;
        if (a->gameObject() == b->gameObject()) return false;
        return !ProjectSettings::GetIgnoreLayerCollision(a->gameObject()->layer(), b->gameObject()->layer());
    }
    void BeginContact(b2Contact* contact) override { tracker.OnBeginContact(*contact); }
    ContactTracker& tracker;
};

Physics2DSystem::Physics2DSystem()
    : callbacks_(std::make_unique<Callbacks>(tracker_)), world_(std::make_unique<b2World>(b2Vec2(0.0f, -9.81f))) {
    world_->SetContactFilter(callbacks_.get());
    world_->SetContactListener(callbacks_.get());
    b2BodyDef def;
    def.type = b2_staticBody;
    // A static body at the origin without fixtures; it stands in for the world in joints that have
    // no connected body.
    ground_ = world_->CreateBody(&def);
    matrix_.fill(-1);
}

Physics2DSystem::~Physics2DSystem() {
    // Components normally leave before the engine drops its systems; forget any that did not.
    for (auto* c : colliders_) {
        c->rt_.watch.Stop();
        c->rt_.Reset();
    }
    for (auto* rb : bodies_) {
        rb->rt_.watch.Stop();
        rb->rt_.Reset();
    }
    for (auto* j : joints_) j->rt_.Reset();
    world_->SetContactListener(nullptr);
    world_->SetContactFilter(nullptr);
}

Vector2 Physics2DSystem::gravity() const { return FromB2(world_->GetGravity()); }

void Physics2DSystem::SetGravity(Vector2 g) {
    if (!Finite(g)) {
        LogError("Physics2D.gravity: ({}, {}) is not a finite vector; ignored", g.x, g.y);
        return;
    }
    world_->SetGravity(ToB2(g));
    // Box2D does not integrate sleeping bodies, so without this a resting body would ignore the
    // new gravity until something else woke it.
    for (auto* rb : bodies_)
        if (rb->rt_.body) rb->rt_.body->SetAwake(true);
}

Vector2 Physics2DSystem::Pose(const Transform& t, float& angle) { return Pose(t.position(), t.rotation(), angle); }

// The angle is where the rotated x axis points in the xy plane. A turn of 90 degrees about z sends
// the axis to (0, 1, 0), which gives pi / 2; a tilt about x leaves the axis and the angle as they
// were.
Vector2 Physics2DSystem::Pose(Vector3 position, Quaternion rotation, float& angle) {
    const Vector3 x = rotation * Vector3(1, 0, 0);
    angle = std::atan2(x.y, x.x);
    return {position.x, position.y};
}

unsigned Physics2DSystem::Serial(const Collider2D& c) { return static_cast<unsigned>(-c.GetInstanceID()); }

// ---- registration ----

void Physics2DSystem::AddBody(Rigidbody2D& rb) {
    auto& rt = rb.rt_;
    if (rt.system) return;
    float angle;
    Vector2 p = Pose(*rb.transform(), angle);
    // An unusable pose must not reach Box2D, so the body starts at the origin, and SyncBody moves
    // it once the transform gives a usable pose.
    if (!CheckPose(rb, p, angle, rt.poseRejected)) p = Vector2(0, 0), angle = 0;
    b2BodyDef def;
    def.type = ToB2(rb.bodyType_);
    def.position = ToB2(p);
    def.angle = angle;
    def.linearVelocity = Usable(rb.velocity_) ? ToB2(rb.velocity_) : b2Vec2(0, 0);
    def.angularVelocity = std::isfinite(rb.angularVelocity_) ? rb.angularVelocity_ * math::Deg2Rad : 0.0f;
    def.linearDamping = std::max(rb.drag_, 0.0f);  // Box2D stops the game on a negative one
    def.angularDamping = std::max(rb.angularDrag_, 0.0f);
    def.gravityScale = rb.gravityScale_;
    def.fixedRotation = rb.freezeRotation();
    def.enabled = rb.simulated_;
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(&rb);
    rt.body = world_->CreateBody(&def);
    rt.system = this;
    rt.index = static_cast<int>(bodies_.size());
    rt.syncedPosition = p;
    rt.syncedAngle = angle;
    rt.massDirty = true;
    bodies_.push_back(&rb);
    rt.watch.Start(*rb.transform(), *this, rb);
    // Colliders on or below this object may so far have a static body of their own or hang on a
    // body higher up; the flag makes the next sync search again for each of them.
    attachmentsDirty_ = true;
}

void Physics2DSystem::RemoveBody(Rigidbody2D& rb) {
    auto& rt = rb.rt_;
    if (rt.system != this) return;
    // Box2D destroys a body's joints and fixtures along with it, which would leave dead pointers
    // in the components, so both are taken off first. AttachedTo returns a copy, which lets Detach
    // shrink the body's own list during the loop.
    for (auto* j : joints_)
        if (j->rt_.joint && (j->rt_.bodyA == rt.body || j->rt_.bodyB == rt.body)) DestroyJointOf(*j);
    for (auto* c : AttachedTo(rb)) Detach(*c);
    // Keep the motion for a later enable.
    rb.velocity_ = FromB2(rt.body->GetLinearVelocity());
    rb.angularVelocity_ = rt.body->GetAngularVelocity() * math::Rad2Deg;
    world_->DestroyBody(rt.body);
    const int i = rt.index;
    bodies_[i] = bodies_.back();
    bodies_[i]->rt_.index = i;
    bodies_.pop_back();
    // Must follow the Detach calls: they mark the mass dirty and so put this body back on the
    // changed list, where the next sync would find it after its removal.
    Unqueue(changedBodies_, rb);
    rt.watch.Stop();
    rt.Reset();
    attachmentsDirty_ = true;
}

// Creates nothing in Box2D yet; the queue entry and shapeDirty make the next sync find a body and
// build the fixtures. `layers_` runs parallel to `colliders_`, index for index, so both must grow
// and shrink together.
void Physics2DSystem::AddCollider(Collider2D& c) {
    auto& rt = c.rt_;
    if (rt.system) return;
    rt.system = this;
    rt.index = static_cast<int>(colliders_.size());
    rt.shapeDirty = true;
    colliders_.push_back(&c);
    layers_.push_back({c.gameObject(), -1});
    rt.watch.Start(*c.transform(), *this, c);
    QueueChanged(c);
}

void Physics2DSystem::RemoveCollider(Collider2D& c, bool notify) {
    auto& rt = c.rt_;
    if (rt.system != this) return;
    // The tracker is told while the fixtures still exist, and events go out at the end, when the
    // collider is off the lists and its state is reset.
    tracker_.OnColliderRemoved(c, notify);
    Detach(c);
    const int i = rt.index;
    colliders_[i] = colliders_.back();
    colliders_[i]->rt_.index = i;
    colliders_.pop_back();
    layers_[i] = layers_.back();
    layers_.pop_back();
    Unqueue(changedColliders_, c);
    UnqueuePass(c);
    rt.watch.Stop();
    rt.Reset();
    if (notify) tracker_.Dispatch();
}

void Physics2DSystem::AddJoint(Joint2D& j) {
    if (j.rt_.system) return;
    j.rt_.system = this;
    j.rt_.dirty = true;
    joints_.push_back(&j);
}

void Physics2DSystem::RemoveJoint(Joint2D& j) {
    if (j.rt_.system != this) return;
    DestroyJointOf(j);
    std::erase(joints_, &j);
    j.rt_.Reset();
}

void Physics2DSystem::OnSimulatedChanged(Rigidbody2D& rb) {
    if (rb.rt_.system != this) return;
    rb.rt_.body->SetEnabled(rb.simulated_);
    if (rb.simulated_) return;
    for (auto* c : AttachedTo(rb)) tracker_.OnColliderRemoved(*c, true);
    tracker_.Dispatch();
}

// Friction and bounciness are copied into the fixtures when these are created, so a new material
// reaches them through a rebuild.
void Physics2DSystem::OnBodyMaterialChanged(Rigidbody2D& rb) {
    for (auto* c : AttachedTo(rb)) {
        c->rt_.shapeDirty = true;
        QueueChanged(*c);
    }
}

// The body's own list loses its order when TakeOff fills a gap from the end, so callers get a
// sorted copy, which they can loop over while colliders detach.
std::vector<Collider2D*> Physics2DSystem::AttachedTo(const Rigidbody2D& rb) {
    std::vector<Collider2D*> out = rb.rt_.colliders;
    InRegistrationOrder(out);
    return out;
}

// ---- the changed lists ----

void Physics2DSystem::QueueChanged(Collider2D& c) {
    // A slot of 0 or more means the item is queued already, so ten changes between two syncs leave
    // one entry.
    if (c.rt_.system != this || c.rt_.changedSlot >= 0) return;
    c.rt_.changedSlot = static_cast<int>(changedColliders_.size());
    changedColliders_.push_back(&c);
}

void Physics2DSystem::QueueChanged(Rigidbody2D& rb) {
    if (rb.rt_.system != this || rb.rt_.changedSlot >= 0) return;
    rb.rt_.changedSlot = static_cast<int>(changedBodies_.size());
    changedBodies_.push_back(&rb);
}

template <typename T>
void Physics2DSystem::Unqueue(std::vector<T*>& list, T& item) {
    TakeOff(list, item, [](T& x) -> int& { return x.rt_.changedSlot; });
}

template <typename T>
void Physics2DSystem::TakeChanged(std::vector<T*>& list, std::vector<T*>& out) {
    // Swapping reuses the storage of both vectors. The slots are cleared before the caller works
    // through `out`, so that an item changed during its own sync can queue again.
    out.swap(list);
    list.clear();
    for (T* item : out) item->rt_.changedSlot = -1;
    InRegistrationOrder(out);
}

void Physics2DSystem::QueuePass(Collider2D& c) {
    if (c.rt_.passSlot >= 0) return;
    c.rt_.passSlot = static_cast<int>(passColliders_.size());
    passColliders_.push_back(&c);
}

void Physics2DSystem::UnqueuePass(Collider2D& c) {
    TakeOff(passColliders_, c, [](Collider2D& x) -> int& { return x.rt_.passSlot; });
}

// Just marks the mass; it is applied after the colliders have been synced, not at each rebuild
// along the way.
void Physics2DSystem::MarkMassDirty(Rigidbody2D& rb) {
    rb.rt_.massDirty = true;
    QueueChanged(rb);
}

// ---- sync ----

Rigidbody2D* Physics2DSystem::FindRigidbody(const Collider2D& c) const {
    // Starts at the collider's own object, so the nearest body wins. Bodies not registered with
    // this system are passed over, and the search goes on to the ancestors.
    for (const Transform* t = c.transform(); t; t = t->parent())
        for (auto* rb : t->gameObject()->GetComponents<Rigidbody2D>())
            if (rb->rt_.system == this) return rb;
    return nullptr;
}

void Physics2DSystem::Detach(Collider2D& c) {
    auto& rt = c.rt_;
    ++rt.fixtureGeneration;
    if (rt.body) {
        // Fixtures go before the body that holds them. A body shared with a Rigidbody2D is left
        // standing; a static body made for this collider alone goes with it.
        for (b2Fixture* f : rt.fixtures) rt.body->DestroyFixture(f);
        if (rt.ownsBody) world_->DestroyBody(rt.body);
    }
    if (rt.rigidbody) {
        MarkMassDirty(*rt.rigidbody);
        TakeOff(rt.rigidbody->rt_.colliders, c, [](Collider2D& x) -> int& { return x.rt_.bodySlot; });
    }
    rt.fixtures.clear();
    rt.body = nullptr;
    rt.ownsBody = false;
    rt.rigidbody = nullptr;
    rt.shapeDirty = true;
}

// Expects a detached collider. It either joins the rigid body's b2Body or gets a static body of
// its own at its transform. The fixtures follow later, as shapeDirty leads SyncCollider on to
// Rebuild.
void Physics2DSystem::Attach(Collider2D& c, Rigidbody2D* rb) {
    auto& rt = c.rt_;
    if (rb) {
        rt.body = rb->rt_.body;
        rt.rigidbody = rb;
        rt.ownsBody = false;
        rt.bodySlot = static_cast<int>(rb->rt_.colliders.size());
        rb->rt_.colliders.push_back(&c);
    } else {
        float angle;
        Vector2 p = Pose(*c.transform(), angle);
        if (!CheckPose(c, p, angle, rt.poseRejected)) p = Vector2(0, 0), angle = 0;
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position = ToB2(p);
        def.angle = angle;
        rt.body = world_->CreateBody(&def);
        rt.ownsBody = true;
        rt.rigidbody = nullptr;
        rt.syncedPosition = p;
        rt.syncedAngle = angle;
    }
    rt.shapeDirty = true;
}

// Needs rt.body to be set. Scale goes into the pieces because Box2D bodies have none, while offset
// and angle place them in the body's frame. The built values are kept so that SyncCollider can
// tell when they are out of date.
void Physics2DSystem::Rebuild(Collider2D& c, Vector2 scale, Vector2 offset, float angle) {
    auto& rt = c.rt_;
    ++rt.fixtureGeneration;
    for (b2Fixture* f : rt.fixtures) rt.body->DestroyFixture(f);
    rt.fixtures.clear();
    std::vector<ShapePiece> pieces;
    c.BuildPieces(scale, pieces);
    const PhysicsMaterial2D material = c.effectiveMaterial();
    b2FixtureDef def;
    def.density = 1.0f;
    def.friction = std::max(material.friction, 0.0f);
    def.restitution = std::clamp(material.bounciness, 0.0f, 1.0f);
    def.isSensor = c.isTrigger();
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(&c);
    const int left = b2util::CreateFixtures(*rt.body, pieces, offset, angle, def, rt.fixtures);
    if (left > 0 && !rt.piecesReported)  // once, not at every rebuild of a moving shape
        LogError("Physics2D: {} shape piece(s) of '{}' reach beyond 10^6 m or are not finite; they are left out",
                 left, c.gameObject()->name);
    rt.piecesReported = left > 0;
    rt.builtScale = scale;
    rt.builtOffset = offset;
    rt.builtAngle = angle;
    rt.shapeDirty = false;
    // A static body has no mass to work out, but dynamic bodies asleep against the old shape would
    // not notice the new one, so those near it are woken.
    if (rt.rigidbody) MarkMassDirty(*rt.rigidbody);
    else WakeTouching(*rt.body);
}

void Physics2DSystem::WakeTouching(b2Body& body) {
    struct Waker : b2QueryCallback {
        b2Body* self;
        bool ReportFixture(b2Fixture* f) override {
            if (f->GetBody() != self && f->GetBody()->GetType() == b2_dynamicBody) f->GetBody()->SetAwake(true);
            return true;
        }
    } waker;
    waker.self = &body;
    for (b2Fixture* f = body.GetFixtureList(); f; f = f->GetNext()) {
        // A disabled body has no boxes in the broad phase, so GetAABB has nothing to return for
        // it.
        if (!body.IsEnabled()) break;
        for (int32 i = 0; i < f->GetShape()->GetChildCount(); ++i) world_->QueryAABB(&waker, f->GetAABB(i));
    }
}

void Physics2DSystem::SyncBody(Rigidbody2D& rb) {
    auto& rt = rb.rt_;
    const Transform& t = *rb.transform();
    const Vector3 position = t.position();
    const Quaternion rotation = t.rotation();
    if (rt.seen && position == rt.seenPosition && rotation == rt.seenRotation) return;  // untouched since
    rt.seen = true;
    rt.seenPosition = position;
    rt.seenRotation = rotation;
    float angle;
    const Vector2 p = Pose(position, rotation, angle);
    // SamePose recognises the simulation's own result: AfterStep stores the pose it wrote to the
    // transform as the synced one, so it matches here and the body is neither teleported nor
    // woken.
    if (!CheckPose(rb, p, angle, rt.poseRejected) || SamePose(p, angle, rt.syncedPosition, rt.syncedAngle)) return;
    // Makes the body's colliders work out their offset again at their next sync, even if their own
    // transforms read as before.
    ++rt.poseVersion;
    rt.body->SetTransform(ToB2(p), angle);
    rt.syncedPosition = p;
    rt.syncedAngle = angle;
    if (rt.body->GetType() == b2_dynamicBody) rt.body->SetAwake(true);
    else WakeTouching(*rt.body);
}

void Physics2DSystem::SyncCollider(Collider2D& c) {
    auto& rt = c.rt_;
    QueuePass(c);  // whatever this changes, the overlap pass sees
    const Transform& t = *c.transform();
    const std::size_t chain = ChainOf(&t);
    // An unsettled attachment, a changed parent chain or a missing Box2D body calls for a new
    // search. If it finds the same body again, the fixtures stay in place.
    if (attachmentsDirty_ || chain != rt.chain || !rt.body) {
        rt.chain = chain;
        Rigidbody2D* rb = FindRigidbody(c);
        if (!rt.body || rb != rt.rigidbody) {
            Detach(c);
            Attach(c, rb);
        }
    }
    const Vector3 position = t.position();
    const Quaternion rotation = t.rotation();
    const Vector3 lossy = t.lossyScale();
    const unsigned bodyVersion = rt.rigidbody ? rt.rigidbody->rt_.poseVersion : 0;
    if (!rt.shapeDirty && rt.seen && position == rt.seenPosition && rotation == rt.seenRotation &&
        lossy == rt.seenScale && bodyVersion == rt.seenBodyVersion)
        return;  // nothing moved since the last sync
    rt.seen = true;
    rt.seenPosition = position;
    rt.seenRotation = rotation;
    rt.seenScale = lossy;
    rt.seenBodyVersion = bodyVersion;
    const Vector2 scale(lossy.x, lossy.y);
    float angle;
    const Vector2 p = Pose(position, rotation, angle);
    if (rt.rigidbody && rt.rigidbody->rt_.poseRejected) return;  // its body reported the pose already
    if (!CheckPose(c, p, angle, rt.poseRejected)) return;
    if (!Usable(scale)) {
        if (!rt.poseRejected) LogError("Physics2D: '{}' has a scale that is not usable; physics keeps its last shape",
                                       c.gameObject()->name);
        rt.poseRejected = true;
        return;
    }
    Vector2 offset(0, 0);
    float turn = 0;
    if (rt.ownsBody) {
        if (!SamePose(p, angle, rt.syncedPosition, rt.syncedAngle)) {
            rt.body->SetTransform(ToB2(p), angle);
            rt.syncedPosition = p;
            rt.syncedAngle = angle;
            WakeTouching(*rt.body);
        }
    } else {
        float bodyAngle;
        // Turns the collider's pose into the body's frame. With the body at (2, 0) turned by 90
        // degrees and the collider at (2, 3), d is (0, 3) and the offset becomes (3, 0).
        const Vector2 bp = Pose(*rt.rigidbody->transform(), bodyAngle);
        const float cs = std::cos(-bodyAngle), sn = std::sin(-bodyAngle);
        const Vector2 d = p - bp;
        offset = Vector2(cs * d.x - sn * d.y, sn * d.x + cs * d.y);
        turn = WrapRadians(angle - bodyAngle);
    }
    // A child carried along by its body keeps its scale, offset and turn, so ordinary motion
    // causes no rebuild.
    if (rt.shapeDirty || !SameVec(scale, rt.builtScale) || !SameVec(offset, rt.builtOffset) ||
        std::fabs(WrapRadians(turn - rt.builtAngle)) > 1e-6f)
        Rebuild(c, scale, offset, turn);
}

void Physics2DSystem::DestroyJointOf(Joint2D& j) {
    if (j.rt_.joint) world_->DestroyJoint(j.rt_.joint);
    j.rt_.joint = nullptr;
    j.rt_.bodyA = j.rt_.bodyB = nullptr;
}

void Physics2DSystem::SyncJoint(Joint2D& j) {
    auto& rt = j.rt_;
    Rigidbody2D* own = j.attachedRigidbody();
    b2Body* a = own && own->rt_.system == this ? own->rt_.body : nullptr;
    b2Body* b = ground_;
    Rigidbody2D* other = nullptr;
    // An unassigned body leaves the joint held to the world. One that was assigned but is gone or
    // unregistered gives null instead, so the joint is dropped rather than pinned to the world.
    if (j.connectedBody_.assigned()) {
        other = j.connectedBody_.get();
        b = other && other->rt_.system == this ? other->rt_.body : nullptr;
    }
    const bool valid = a && b && a != b;
    if (rt.joint && (!valid || rt.dirty || rt.bodyA != a || rt.bodyB != b)) DestroyJointOf(j);
    if (rt.joint || !valid) return;
    const Vector3 ownScale = own->transform()->lossyScale();
    const Vector2 anchorA = j.anchor_ * Vector2(ownScale.x, ownScale.y);
    Vector2 anchorB;
    if (j.autoConnectedAnchor_) {
        const b2Vec2 world = a->GetWorldPoint(ToB2(anchorA));
        anchorB = FromB2(b->GetLocalPoint(world));
        if (other) {
            const Vector3 s = other->transform()->lossyScale();
            // The stored anchor is unscaled, hence the division: 3 units out on a body scaled by 2
            // is stored as 1.5. A zero scale stores 0 instead of dividing by it.
            j.connectedAnchor_ = Vector2(s.x != 0 ? anchorB.x / s.x : 0, s.y != 0 ? anchorB.y / s.y : 0);
        } else {
            j.connectedAnchor_ = FromB2(world);
        }
    } else if (other) {
        const Vector3 s = other->transform()->lossyScale();
        anchorB = j.connectedAnchor_ * Vector2(s.x, s.y);
    } else {
        anchorB = j.connectedAnchor_;  // a world point; the ground body sits at the origin
    }
    rt.joint = j.Build(*world_, *a, *b, anchorA, anchorB);
    rt.bodyA = a;
    rt.bodyB = b;
    rt.dirty = false;
}

void Physics2DSystem::RefilterIfMatrixChanged() {
    bool changed = false;
    for (int l = 0; l < 32; ++l) {
        const int m = ProjectSettings::GetLayerCollisionMask(l);
        if (m != matrix_[l]) changed = true;
        // There is no early exit, because masks left uncopied would look changed again at the next
        // sync.
        matrix_[l] = m;
    }
    if (!changed) return;
    for (b2Body* b = world_->GetBodyList(); b; b = b->GetNext())
        for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) f->Refilter();
}

// Box2D filters a pair once, when its contact is made: fixtures whose object changed layer are
// filtered again before a step (queries read layers as they are).
void Physics2DSystem::RefilterChangedLayers() {
    for (size_t i = 0; i < colliders_.size(); ++i) {
        LayerSeen& seen = layers_[i];
        if (const int layer = seen.object->layer(); layer != seen.layer) {
            seen.layer = layer;
            Collider2D& c = *colliders_[i];
            for (b2Fixture* f : c.rt_.fixtures) f->Refilter();
            // Pairs with a trigger have no Box2D contact to refilter, so the collider is also
            // queued for the overlap pass.
            QueuePass(c);
        }
    }
}

void Physics2DSystem::SyncTransforms() {
    RefilterIfMatrixChanged();
    if (attachmentsDirty_) {  // bodies came or went: every collider looks for its body again
        // The loops below cover all bodies and colliders, so the lists are taken just to empty
        // them and free their slots.
        TakeChanged(changedBodies_, takenBodies_);
        TakeChanged(changedColliders_, takenColliders_);
        for (auto* rb : bodies_) SyncBody(*rb);
        for (auto* c : colliders_) SyncCollider(*c);
        TakeChanged(changedBodies_, takenMass_);
        for (auto* rb : bodies_)
            if (rb->rt_.massDirty) rb->ApplyMass();
        // Cleared after the colliders are done, because SyncCollider reads it to decide whether to
        // search for a body.
        attachmentsDirty_ = false;
    } else {
        TakeChanged(changedBodies_, takenBodies_);
        // Bodies go first, since colliders compare the body's poseVersion and measure their offset
        // from it.
        for (auto* rb : takenBodies_) SyncBody(*rb);
        TakeChanged(changedColliders_, takenColliders_);
        for (auto* c : takenColliders_) SyncCollider(*c);
        TakeChanged(changedBodies_, takenMass_);  // bodies whose colliders were rebuilt
        for (auto* list : {&takenBodies_, &takenMass_})
            for (auto* rb : *list)
                if (rb->rt_.massDirty) rb->ApplyMass();
    }
    // Joints come last, as building one converts its anchors through the bodies' current poses.
    for (auto* j : joints_) SyncJoint(*j);
}

void Physics2DSystem::SyncOne(Collider2D& c) {
    if (c.rt_.system != this) return;
    // With attachments in doubt the collider may be on the wrong body, and settling that takes the
    // full sync. Otherwise the changed lists are left as they are for the next SyncTransforms.
    if (attachmentsDirty_) {
        SyncTransforms();
        return;
    }
    if (c.rt_.rigidbody) SyncBody(*c.rt_.rigidbody);
    SyncCollider(c);
    if (c.rt_.rigidbody && c.rt_.rigidbody->rt_.massDirty) c.rt_.rigidbody->ApplyMass();
}

// ---- the step ----

void Physics2DSystem::BeforeStep(Rigidbody2D& rb, float dt) {
    auto& rt = rb.rt_;
    b2Body& body = *rt.body;
    rt.preStepPosition = FromB2(body.GetPosition());
    if (body.GetType() == b2_staticBody) {
        rt.hasMove = rt.hasTurn = false;
        return;
    }
    if (rt.hasMove || rt.hasTurn) {
        rt.savedVelocity = FromB2(body.GetLinearVelocity());
        rt.savedAngular = body.GetAngularVelocity();
        // Moving by velocity lets the step push what is in the way. From x = 1 to x = 1.5 with dt
        // = 0.02 the body gets 25 units per second. AfterStep puts the saved velocity back, or the
        // body would fly on at that speed.
        if (rt.hasMove) body.SetLinearVelocity(ToB2((rt.moveTarget - rt.preStepPosition) / dt));
        // Takes the short way round: from 170 to -170 degrees it turns by 20, not by -340.
        if (rt.hasTurn) body.SetAngularVelocity(WrapRadians(rt.turnTarget - body.GetAngle()) / dt);
        body.SetAwake(true);
    }
    if (body.GetType() == b2_dynamicBody) {
        body.SetBullet(rb.detection_ == CollisionDetectionMode2D::Continuous &&
                       MovesFarEnoughToSweep(body, world_->GetGravity(), dt));
        if (rb.freezeRotation() && body.GetAngularVelocity() != 0) body.SetAngularVelocity(0);  // Box2D would turn it
        const bool fx = HasFlag(rb.constraints_, RigidbodyConstraints2D::FreezePositionX);
        const bool fy = HasFlag(rb.constraints_, RigidbodyConstraints2D::FreezePositionY);
        if (fx || fy) {  // (setting a velocity wakes the body, so only when a flag asks)
            b2Vec2 v = body.GetLinearVelocity();
            if (fx) v.x = 0;
            if (fy) v.y = 0;
            body.SetLinearVelocity(v);
        }
    }
}

void Physics2DSystem::AfterStep(Rigidbody2D& rb) {
    auto& rt = rb.rt_;
    b2Body& body = *rt.body;
    if (body.GetType() == b2_staticBody) return;
    if (rt.hasMove || rt.hasTurn) {
        // Contacts may have stopped the body short, so it is placed exactly on the target. Adding
        // the wrapped difference keeps the body's count of turns: at 350 degrees with a target of
        // 10 it ends at 370.
        const b2Vec2 p = rt.hasMove ? ToB2(rt.moveTarget) : body.GetPosition();
        const float a = rt.hasTurn ? body.GetAngle() + WrapRadians(rt.turnTarget - body.GetAngle()) : body.GetAngle();
        body.SetTransform(p, a);
        if (rt.hasMove) body.SetLinearVelocity(ToB2(rt.savedVelocity));
        if (rt.hasTurn) body.SetAngularVelocity(rt.savedAngular);
        rt.hasMove = rt.hasTurn = false;
    }
    if (body.GetType() == b2_dynamicBody) {
        const bool fx = HasFlag(rb.constraints_, RigidbodyConstraints2D::FreezePositionX);
        const bool fy = HasFlag(rb.constraints_, RigidbodyConstraints2D::FreezePositionY);
        if (fx || fy) {
            b2Vec2 p = body.GetPosition(), v = body.GetLinearVelocity();
            // Contacts can still push along a frozen axis during the step, so the position from
            // before it is put back and the push is taken out of the velocity.
            if (fx) p.x = rt.preStepPosition.x, v.x = 0;
            if (fy) p.y = rt.preStepPosition.y, v.y = 0;
            body.SetTransform(p, body.GetAngle());
            body.SetLinearVelocity(v);
        }
    }
    const Vector2 p = FromB2(body.GetPosition());
    const float a = body.GetAngle();
    if (SamePose(p, a, rt.syncedPosition, rt.syncedAngle)) return;
    Transform& t = *rb.transform();
    float current;
    Pose(t, current);
    const Vector3 old = t.position();
    t.SetPosition(Vector3(p.x, p.y, old.z));
    const float turn = WrapRadians(a - current);
    // Turns about world z on top of the present rotation, so a tilt about x or y survives, just as
    // the old z does above.
    if (std::fabs(turn) > 1e-7f) t.SetRotation(math::AngleZ(turn * math::Rad2Deg) * t.rotation());
    // Reads the pose back instead of storing p and a: the transform may return slightly rounded
    // values, and those are what SyncBody will compare.
    rt.syncedPosition = Pose(t, rt.syncedAngle);
    ++rt.poseVersion;
}

// The sync and the refiltering come before the step so that Box2D works with current poses and
// layers. Events wait until all bodies have written their transforms, so whatever reacts to them
// sees the finished step.
void Physics2DSystem::FixedStep() {
    SyncTransforms();
    RefilterChangedLayers();
    const float dt = Time::fixedDeltaTime();
    for (auto* rb : bodies_) BeforeStep(*rb, dt);
    world_->Step(dt, kVelocityIterations, kPositionIterations);
    for (auto* rb : bodies_) AfterStep(*rb);
    tracker_.Update(*this);
    tracker_.Dispatch();
}

}  // namespace engine
