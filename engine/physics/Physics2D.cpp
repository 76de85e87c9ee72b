/*
 * Static front of 2D physics: each call looks up the current engine's system and forwards to it.
 * Queries and getters use Find and fall back to an empty result or a default when there is no
 * system, while the two world setters use Make, which asks the engine for one. Box and Circle
 * check their input and choose between a shape test and a point test for the overlap calls. Layer
 * rules bypass the system and go to the project settings.
 */
#include "engine/physics/Physics2D.h"

#include <box2d/box2d.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/ProjectSettings.h"
#include "engine/physics/Box2DShapes.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Physics2DSystem.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

using b2util::FromB2;
using b2util::ToB2;

namespace {

// The current engine's physics, if any collider or body ever made one.
Physics2DSystem* Find() {
    Engine* e = Engine::current();
    return e ? e->FindSystem<Physics2DSystem>() : nullptr;
}

// For calls that must store something in the system. Without an engine there is nowhere to keep
// the value, so the call is logged under the caller's name and null tells the caller to skip it.
Physics2DSystem* Make(const char* caller) {
    if (Engine* e = Engine::current()) return &e->GetSystem<Physics2DSystem>();
    LogError("Physics2D.{} called without a running engine; ignored", caller);
    return nullptr;
}

// The upper bound is exclusive: layer 31 passes, while -1 and 32 are refused.
bool ValidLayer(int layer) { return layer >= 0 && layer < LayerMask::kLayerCount; }

}  // namespace

// A hit without a collider, such as the empty one returned for a miss, gives null here instead of
// a dereference.
Rigidbody2D* RaycastHit2D::rigidbody() const {
    Collider2D* c = collider.get();
    return c ? c->attachedRigidbody() : nullptr;
}

Transform* RaycastHit2D::transform() const {
    Collider2D* c = collider.get();
    return c ? c->transform() : nullptr;
}

GameObject* Collision2D::gameObject() const {
    Collider2D* c = collider.get();
    return c ? c->gameObject() : nullptr;
}

Transform* Collision2D::transform() const {
    Collider2D* c = collider.get();
    return c ? c->transform() : nullptr;
}

// The last argument false asks for one hit, not all; the list is empty on a miss, so it is checked
// before front().
RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask) {
    Physics2DSystem* s = Find();
    if (!s) return {};
    auto hits = s->Raycast(origin, direction, distance, layerMask, false);
    return hits.empty() ? RaycastHit2D{} : hits.front();
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vector2 origin, Vector2 direction, float distance, int layerMask) {
    Physics2DSystem* s = Find();
    return s ? s->Raycast(origin, direction, distance, layerMask, true) : std::vector<RaycastHit2D>{};
}

// The ray here is a 3D one, passed on whole; the hits are unpacked as in Raycast.
RaycastHit2D Physics2D::GetRayIntersection(const Ray& ray, float distance, int layerMask) {
    Physics2DSystem* s = Find();
    if (!s) return {};
    auto hits = s->RayIntersection(ray, distance, layerMask, false);
    return hits.empty() ? RaycastHit2D{} : hits.front();
}

std::vector<RaycastHit2D> Physics2D::GetRayIntersectionAll(const Ray& ray, float distance, int layerMask) {
    Physics2DSystem* s = Find();
    return s ? s->RayIntersection(ray, distance, layerMask, true) : std::vector<RaycastHit2D>{};
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, int layerMask) {
    Physics2DSystem* s = Find();
    if (!s) return nullptr;
    auto found = s->OverlapPoint(point, layerMask, false);
    return found.empty() ? nullptr : found.front();
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point, int layerMask) {
    Physics2DSystem* s = Find();
    return s ? s->OverlapPoint(point, layerMask, true) : std::vector<Collider2D*>{};
}

namespace {
// Shared by OverlapBox and OverlapBoxAll, which differ just in `all`. The angle is in degrees.
std::vector<Collider2D*> Box(Vector2 center, Vector2 size, float angle, int mask, bool all) {
    Physics2DSystem* s = Find();
    if (!s) return {};
    // One test covers all five numbers: a NaN or infinity in any of them survives the sum, and
    // opposite infinities add up to NaN.
    if (!std::isfinite(center.x + center.y + size.x + size.y + angle)) {
        LogError("Physics2D.OverlapBox: centre, size and angle must be numbers");
        return {};
    }
    // Box2D takes half extents, and a negative size counts by its magnitude: (-2, 4) gives 1 and
    // 2.
    const float hx = std::fabs(size.x) * 0.5f, hy = std::fabs(size.y) * 0.5f;
    // With Box2D's default slop of 0.005, a 0.008 by 0.008 box has halves of 0.004 and is tested
    // as a point.
    if (hx < b2_linearSlop || hy < b2_linearSlop) return s->OverlapPoint(center, mask, all);  // a point-sized box
    b2PolygonShape box;
    box.SetAsBox(hx, hy);
    // Box2D gives polygons a small skin radius; left in place, it would let colliders just outside
    // the box count as overlapping.
    box.m_radius = 0;
    return s->OverlapShape(box, b2Transform(ToB2(center), b2Rot(angle * math::Deg2Rad)), mask, all);
}

std::vector<Collider2D*> Circle(Vector2 center, float radius, int mask, bool all) {
    Physics2DSystem* s = Find();
    if (!s) return {};
    if (!std::isfinite(center.x + center.y + radius)) {
        LogError("Physics2D.OverlapCircle: centre and radius must be numbers");
        return {};
    }
    // A zero or negative radius leaves no area, so just the centre is tested.
    if (radius <= 0) return s->OverlapPoint(center, mask, all);
    b2CircleShape circle;
    circle.m_radius = radius;
    return s->OverlapShape(circle, b2Transform(ToB2(center), b2Rot(0)), mask, all);
}
}  // namespace

Collider2D* Physics2D::OverlapBox(Vector2 center, Vector2 size, float angle, int layerMask) {
    auto found = Box(center, size, angle, layerMask, false);
    return found.empty() ? nullptr : found.front();
}

std::vector<Collider2D*> Physics2D::OverlapBoxAll(Vector2 center, Vector2 size, float angle, int layerMask) {
    return Box(center, size, angle, layerMask, true);
}

Collider2D* Physics2D::OverlapCircle(Vector2 center, float radius, int layerMask) {
    auto found = Circle(center, radius, layerMask, false);
    return found.empty() ? nullptr : found.front();
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vector2 center, float radius, int layerMask) {
    return Circle(center, radius, layerMask, true);
}

// Null colliders are caught before being dereferenced and give a default result, as does a missing
// system.
ColliderDistance2D Physics2D::Distance(const Collider2D* a, const Collider2D* b) {
    Physics2DSystem* s = Find();
    if (!s || !a || !b) return {};
    return s->Distance(*a, *b);
}

// A bad layer is logged and reads as not ignored.
bool Physics2D::GetIgnoreLayerCollision(int layerA, int layerB) {
    if (!ValidLayer(layerA) || !ValidLayer(layerB)) {
        LogError("Physics2D.GetIgnoreLayerCollision: layers {} and {} must be 0..31", layerA, layerB);
        return false;
    }
    return ProjectSettings::GetIgnoreLayerCollision(layerA, layerB);
}

void Physics2D::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    // Both layers are checked before anything is written, so one bad index leaves the settings
    // unchanged.
    if (!ValidLayer(layerA) || !ValidLayer(layerB)) {
        LogError("Physics2D.IgnoreLayerCollision: layers {} and {} must be 0..31", layerA, layerB);
        return;
    }
    ProjectSettings::IgnoreLayerCollision(layerA, layerB, ignore);  // the next sync refilters contacts
}

// Reading never creates the system; until one exists, the answer is a fixed default.
Vector2 Physics2D::gravity() {
    Physics2DSystem* s = Find();
    return s ? s->gravity() : Vector2(0.0f, -9.81f);
}

void Physics2D::SetGravity(Vector2 g) {
    if (Physics2DSystem* s = Make("SetGravity")) s->SetGravity(g);
}

bool Physics2D::queriesHitTriggers() {
    Physics2DSystem* s = Find();
    return s ? s->queriesHitTriggers() : true;
}

// May create the system, so a value set before any collider or body exists is still kept.
void Physics2D::SetQueriesHitTriggers(bool on) {
    if (Physics2DSystem* s = Make("SetQueriesHitTriggers")) s->SetQueriesHitTriggers(on);
}

// Without a system there is nothing to sync, so none is made for it.
void Physics2D::SyncTransforms() {
    if (Physics2DSystem* s = Find()) s->SyncTransforms();
}

}  // namespace engine
