/*
 * Common base of the 2D colliders: it registers with the physics system when enabled, and reports
 * shape changes and answers queries through the runtime record rt_. Setters store a value and mark
 * the shape dirty, which queues the collider when it has a system. Queries synchronise this
 * collider first, so they see changes made earlier in the same frame.
 */
#include "engine/physics/Collider2D.h"

#include <box2d/box2d.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/physics/Box2DShapes.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Physics2DSystem.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

namespace {
// The render layer's sprite hook: one per process, installed at start-up.
SpriteShapeProvider& Provider() {
    // Built on first use, so it exists whenever the hook is first installed or asked for, whatever
    // the order of static initialisation.
    static SpriteShapeProvider provider;
    return provider;
}
}  // namespace

void Collider2D::Describe(Schema<Collider2D>& s) {
    s.Base<Behaviour>();
    s.Field("offset", &Collider2D::offset_);
    s.Field("isTrigger", &Collider2D::isTrigger_);
    s.Field("sharedMaterial", &Collider2D::material_);
}

Collider2D::~Collider2D() {
    if (rt_.system) rt_.system->RemoveCollider(*this, false);
}

void Collider2D::Awake() { FitShape(); }

void Collider2D::OnEnable() {
    if (Engine* e = Engine::current()) e->GetSystem<Physics2DSystem>().AddCollider(*this);
}

void Collider2D::OnDisable() {
    if (rt_.system) rt_.system->RemoveCollider(*this, true);
}

void Collider2D::MarkShapeDirty() {
    // Set even without a system, so the change stays recorded; queueing needs one.
    rt_.shapeDirty = true;
    if (rt_.system) rt_.system->QueueChanged(*this);
}

void Collider2D::SetOffset(Vector2 offset) {
    offset_ = offset;
    MarkShapeDirty();
}

void Collider2D::SetIsTrigger(bool trigger) {
    // Setting the same value again must not queue a needless change.
    if (isTrigger_ == trigger) return;
    isTrigger_ = trigger;
    MarkShapeDirty();
}

void Collider2D::SetSharedMaterial(std::shared_ptr<PhysicsMaterial2D> material) {
    material_ = std::move(material);
    MarkShapeDirty();
}

// The collider's own material wins, then the one on its body, then a default one. The result is a
// copy, so editing it changes neither source.
PhysicsMaterial2D Collider2D::effectiveMaterial() const {
    if (material_) return *material_;
    if (Rigidbody2D* rb = attachedRigidbody(); rb && rb->sharedMaterial()) return *rb->sharedMaterial();
    return {};
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
    // With a body in place the recorded rigidbody is returned. Otherwise the search starts at this
    // object and climbs the parents, and the nearest active and enabled one wins.
    if (rt_.system && rt_.body) return rt_.rigidbody;
    for (const Transform* t = transform(); t; t = t->parent())
        for (auto* rb : t->gameObject()->GetComponents<Rigidbody2D>())
            if (rb->isActiveAndEnabled()) return rb;
    return nullptr;
}

Bounds Collider2D::bounds() const {
    if (!rt_.system) return {};
    // Pending changes are applied before measuring; the cast is needed because the query is const
    // while synchronising is not.
    rt_.system->SyncOne(const_cast<Collider2D&>(*this));
    bool any = false;
    b2AABB box;
    for (b2Fixture* f : rt_.fixtures) {
        const b2Shape& shape = *f->GetShape();
        const b2Transform& xf = f->GetBody()->GetTransform();
        b2AABB one;
        shape.ComputeAABB(&one, xf, 0);
        // Only the skin is taken off, so a box's edge radius still counts. Circles are built
        // without a skin.
        if (shape.GetType() != b2Shape::e_circle) {  // report the shape without Box2D's skin
            const b2Vec2 skin(b2util::kSkin, b2util::kSkin);
            one.lowerBound += skin;
            one.upperBound -= skin;
        }
        // box starts uninitialised, so the first shape must be copied in rather than combined.
        if (!any) box = one;
        else box.Combine(one);
        any = true;
    }
    if (!any) return {};
    const b2Vec2 c = box.GetCenter(), e = box.GetExtents();
    Bounds b;
    // The 2D box takes its depth position from the transform and has no thickness.
    b.center = Vector3(c.x, c.y, transform()->position().z);
    b.extents = Vector3(e.x, e.y, 0);
    return b;
}

bool Collider2D::OverlapPoint(Vector2 point) const {
    if (!rt_.system) return false;
    rt_.system->SyncOne(const_cast<Collider2D&>(*this));
    for (b2Fixture* f : rt_.fixtures)
        if (f->GetBody()->IsEnabled() && f->TestPoint(b2util::ToB2(point))) return true;
    return false;
}

ColliderDistance2D Collider2D::Distance(const Collider2D* other) const { return Physics2D::Distance(this, other); }

void Collider2D::SetSpriteShapeProvider(SpriteShapeProvider provider) { Provider() = std::move(provider); }

bool Collider2D::QuerySpriteShape(const GameObject& object, SpriteShape& out) {
    // With no provider installed this gives false and leaves out untouched.
    const SpriteShapeProvider& p = Provider();
    return p && p(object, out);
}

}  // namespace engine
