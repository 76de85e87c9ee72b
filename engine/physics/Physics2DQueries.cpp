// The queries of Physics2DSystem (see Physics2D for what they promise).
#include "engine/physics/Physics2DSystem.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Box2DShapes.h"
#include "engine/physics/Collider2D.h"

namespace engine {

using b2util::ColliderOf;
using b2util::FromB2;
using b2util::ToB2;

namespace {
bool Finite(Vector2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// Nearest a camera looking along +z first, then the oldest.
bool ByDepthThenAge(const Collider2D* a, const Collider2D* b) {
    // Compares z exactly: a tolerance could make a equal b and b equal c while a differs from c,
    // which a sort cannot handle. Colliders at z 0, 0 and -1 with serials 4, 2 and 9 come out as
    // 9, 2, 4.
    const float za = a->transform()->position().z, zb = b->transform()->position().z;
    if (za != zb) return za < zb;
    return Physics2DSystem::Serial(*a) < Physics2DSystem::Serial(*b);
}
}  // namespace

// ---- queries ----

bool Physics2DSystem::Accepts(const Collider2D& c, int mask) const {
    // A collider that has left this system drops out here, before its layer is looked at. The
    // layer is read from the object itself, so a change counts at once, without the refiltering
    // that a step does.
    if (c.rt_.system != this) return false;
    if (c.isTrigger() && !queriesHitTriggers_) return false;
    return LayerMask(mask).Contains(c.gameObject()->layer());
}

// Reads z and serial once per hit instead of in each comparison. Both are read before the hit is
// moved into `keyed`, since the move takes its collider reference along. Each hit must hold a live
// collider.
void Physics2DSystem::SortHits(std::vector<RaycastHit2D>& hits) const {
    struct Keyed {
        RaycastHit2D hit;
        float z;
        unsigned serial;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(hits.size());
    for (auto& h : hits) {
        const float z = h.collider->transform()->position().z;
        const unsigned serial = Serial(*h.collider);
        keyed.push_back({std::move(h), z, serial});
    }
    std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        if (a.hit.distance != b.hit.distance) return a.hit.distance < b.hit.distance;
        if (a.z != b.z) return a.z < b.z;
        return a.serial < b.serial;
    });
    hits.clear();
    for (auto& k : keyed) hits.push_back(std::move(k.hit));
}

// Lets the broad phase pick fixtures near the point, then tests each accepted one with TestPoint.
// Box2D reports them in no useful order, so the callback carries on even when `all` is false, and
// the list is cut to one entry after sorting.
std::vector<Collider2D*> Physics2DSystem::OverlapPoint(Vector2 point, int mask, bool all) {
    std::vector<Collider2D*> out;
    if (!Finite(point)) {
        LogError("Physics2D: the query point ({}, {}) is not finite", point.x, point.y);
        return out;
    }
    SyncTransforms();
    struct Query : b2QueryCallback {
        Physics2DSystem* sys;
        b2Vec2 p;
        int mask;
        unsigned stamp;
        std::vector<Collider2D*>* out;
        bool ReportFixture(b2Fixture* f) override {
            Collider2D* c = ColliderOf(f);
            // A collider can own several fixtures. The stamp left by the first one that contains
            // the point makes the rest skip it, so it is listed once; a fixture that misses leaves
            // no stamp, and its siblings still get their turn.
            if (!c || c->rt_.queryStamp == stamp || !sys->Accepts(*c, mask)) return true;
            if (f->TestPoint(p)) {
                c->rt_.queryStamp = stamp;
                out->push_back(c);
            }
            return true;
        }
    } q;
    q.sys = this;
    q.p = ToB2(point);
    q.mask = mask;
    q.stamp = ++stamp_;
    q.out = &out;
    b2AABB box;
    box.lowerBound = q.p - b2Vec2(1e-4f, 1e-4f);
    box.upperBound = q.p + b2Vec2(1e-4f, 1e-4f);
    world_->QueryAABB(&q, box);
    std::stable_sort(out.begin(), out.end(), ByDepthThenAge);
    if (!all && out.size() > 1) out.erase(out.begin() + 1, out.end());
    return out;
}

std::vector<Collider2D*> Physics2DSystem::OverlapShape(const b2Shape& shape, const b2Transform& xf, int mask, bool all) {
    SyncTransforms();
    std::vector<Collider2D*> out;
    struct Query : b2QueryCallback {
        Physics2DSystem* sys;
        const b2Shape* shape;
        b2Transform xf;
        int mask;
        unsigned stamp;
        std::vector<Collider2D*>* out;
        bool ReportFixture(b2Fixture* f) override {
            Collider2D* c = ColliderOf(f);
            if (!c || c->rt_.queryStamp == stamp || !sys->Accepts(*c, mask)) return true;
            // A chain shape has one child per edge, so the children are tried until one overlaps;
            // the break keeps the collider from being added again for its next edge.
            for (int32 i = 0; i < f->GetShape()->GetChildCount(); ++i)
                if (b2TestOverlap(shape, 0, f->GetShape(), i, xf, f->GetBody()->GetTransform())) {
                    c->rt_.queryStamp = stamp;
                    out->push_back(c);
                    break;
                }
            return true;
        }
    } q;
    q.sys = this;
    q.shape = &shape;
    q.xf = xf;
    q.mask = mask;
    q.stamp = ++stamp_;
    q.out = &out;
    b2AABB box;
    shape.ComputeAABB(&box, xf, 0);
    world_->QueryAABB(&q, box);
    std::stable_sort(out.begin(), out.end(), ByDepthThenAge);
    if (!all && out.size() > 1) out.erase(out.begin() + 1, out.end());
    return out;
}

// Keeps one entry per collider in `best`, filled from the Box2D ray cast and from a point query at
// the origin, and then turns the entries into sorted hits. An infinite distance is cast over
// kUnlimitedRay, as Box2D needs a real end point.
std::vector<RaycastHit2D> Physics2DSystem::Raycast(Vector2 origin, Vector2 direction, float distance, int mask, bool all) {
    std::vector<RaycastHit2D> hits;
    if (!Finite(origin) || !Finite(direction) || std::isnan(distance)) {
        LogError("Physics2D.Raycast: origin ({}, {}), direction ({}, {}) and distance {} must be numbers", origin.x,
                 origin.y, direction.x, direction.y, distance);
        return hits;
    }
    const float len = glm::length(direction);
    const Vector2 dir = len > 0 ? direction / len : Vector2(0, 0);
    const float reach = std::isinf(distance) ? kUnlimitedRay : distance;
    const b2Vec2 p1 = ToB2(origin), p2 = ToB2(origin + dir * reach);
    // Box2D needs two distinct end points, so a ray without length becomes a point query. The last
    // test catches a reach lost in rounding: at x = 1000000 a float cannot hold an extra 0.01, and
    // p2 equals p1. OverlapPoint has already put these colliders in hit order.
    if (len < 1e-9f || distance <= 0 || (p1.x == p2.x && p1.y == p2.y)) {
        for (Collider2D* c : OverlapPoint(origin, mask, all)) {
            RaycastHit2D h;
            h.collider = c;
            h.point = origin;
            hits.push_back(std::move(h));
        }
        return hits;
    }
    SyncTransforms();
    struct Best {
        Collider2D* c;
        Vector2 point, normal;
        float distance;
    };
    std::vector<Best> best;
    auto record = [&](Collider2D* c, Vector2 point, Vector2 normal, float d) {
        // One ray can hit several fixtures of a collider, and the nearest hit stays. After hits at
        // 4 and 2.5 the entry holds 2.5, and a later 3 changes nothing.
        for (auto& b : best)
            if (b.c == c) {
                if (d < b.distance) b = {c, point, normal, d};
                return;
            }
        best.push_back({c, point, normal, d});
    };
    struct Cast : b2RayCastCallback {
        Physics2DSystem* sys;
        int mask;
        float reach;
        std::function<void(Collider2D*, Vector2, Vector2, float)> record;
        float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
            Collider2D* c = ColliderOf(f);
            // -1 tells Box2D to go on as if this fixture were not there, while 1 keeps the ray at
            // full length. Returning `fraction` would clip the ray and lose the colliders farther
            // along.
            if (!c || !sys->Accepts(*c, mask)) return -1.0f;
            record(c, FromB2(point), FromB2(normal), fraction * reach);
            return 1.0f;
        }
    } cast;
    cast.sys = this;
    cast.mask = mask;
    cast.reach = reach;
    cast.record = record;
    world_->RayCast(&cast, p1, p2);
    // Rays that start inside a shape hit it at once (Box2D reports no hit for those).
    for (Collider2D* c : OverlapPoint(origin, mask, true)) record(c, origin, -dir, 0.0f);
    for (auto& b : best) {
        RaycastHit2D h;
        h.collider = b.c;
        h.point = b.point;
        h.normal = b.normal;
        h.distance = b.distance;
        h.fraction = std::isinf(distance) ? 0.0f : b.distance / distance;
        hits.push_back(std::move(h));
    }
    SortHits(hits);
    if (!all && hits.size() > 1) hits.erase(hits.begin() + 1, hits.end());
    return hits;
}

std::vector<RaycastHit2D> Physics2DSystem::RayIntersection(const Ray& ray, float distance, int mask, bool all) {
    std::vector<RaycastHit2D> hits;
    const Vector3 o = ray.origin;
    Vector3 d = ray.direction;
    if (!std::isfinite(o.x + o.y + o.z + d.x + d.y + d.z) || std::isnan(distance) || glm::length(d) < 1e-9f) {
        LogError("Physics2D.GetRayIntersection: the ray is not finite or has no direction");
        return hits;
    }
    d = glm::normalize(d);
    if (std::fabs(d.z) < 1e-9f) return hits;  // parallel to every collider's plane
    // Finds where the ray crosses the collider's plane. From z = -10 with the unit direction (0.6,
    // 0, 0.8), a collider at z = 0 gives t = 12.5 and a crossing 7.5 farther along x. As d has
    // unit length, t is the 3D distance and compares directly with `distance`; a negative t lies
    // behind the origin.
    auto consider = [&](Collider2D* c, bool containsChecked) {
        const float z = c->transform()->position().z;
        const float t = (z - o.z) / d.z;
        if (t < 0 || t > distance) return;
        const Vector3 p = o + d * t;
        if (!containsChecked) {
            bool inside = false;
            for (b2Fixture* f : c->rt_.fixtures)
                if (f->TestPoint(b2Vec2(p.x, p.y))) inside = true;
            if (!inside) return;
        }
        RaycastHit2D h;
        h.collider = c;
        h.point = Vector2(p.x, p.y);
        h.normal = Vector2(0, 0);
        h.distance = t;
        h.fraction = std::isinf(distance) ? 0.0f : t / distance;
        hits.push_back(std::move(h));
    };
    if (std::fabs(d.x) < 1e-6f && std::fabs(d.y) < 1e-6f) {
        // Along the view axis: the same x and y at every depth, so a point query finds them all.
        for (Collider2D* c : OverlapPoint(Vector2(o.x, o.y), mask, true)) consider(c, true);
    } else {
        SyncTransforms();
        // TestPoint looks at the shape alone and would also report a disabled body, which the
        // broad phase behind OverlapPoint leaves out; the IsEnabled test keeps both branches
        // alike.
        for (Collider2D* c : colliders_)
            if (Accepts(*c, mask) && c->rt_.body && c->rt_.body->IsEnabled()) consider(c, false);
    }
    // No z key is needed: d.z is the same for all hits, so equal distances mean equal depths and
    // age is the tie left to break.
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit2D& a, const RaycastHit2D& b) {
        if (a.distance != b.distance) return a.distance < b.distance;
        return Serial(*a.collider) < Serial(*b.collider);
    });
    if (!all && hits.size() > 1) hits.erase(hits.begin() + 1, hits.end());
    return hits;
}

// Compares each fixture of `a` with each fixture of `b`. Until an overlap is found the smallest
// gap wins; after that gaps no longer count and the deepest overlap wins. SyncOne updates just
// these two colliders, unless attachments are in doubt.
ColliderDistance2D Physics2DSystem::Distance(const Collider2D& a, const Collider2D& b) {
    ColliderDistance2D result;
    if (a.rt_.system != this || b.rt_.system != this) return result;
    SyncOne(const_cast<Collider2D&>(a));
    SyncOne(const_cast<Collider2D&>(b));
    if (a.rt_.fixtures.empty() || b.rt_.fixtures.empty()) return result;
    result.isValid = true;
    result.distance = b2_maxFloat;
    float depth = 0;  // deepest overlap found, world units (negative)
    for (b2Fixture* fa : a.rt_.fixtures) {
        for (b2Fixture* fb : b.rt_.fixtures) {
            const b2Transform& xa = fa->GetBody()->GetTransform();
            const b2Transform& xb = fb->GetBody()->GetTransform();
            b2DistanceInput in;
            in.proxyA.Set(fa->GetShape(), 0);
            in.proxyB.Set(fb->GetShape(), 0);
            in.transformA = xa;
            in.transformB = xb;
            in.useRadii = true;
            b2SimplexCache cache;
            cache.count = 0;
            b2DistanceOutput out;
            b2Distance(&out, &cache, &in);
            if (out.distance > 0 && !result.isOverlapped) {
                if (out.distance < result.distance) {
                    result.distance = out.distance;
                    result.pointA = FromB2(out.pointA);
                    result.pointB = FromB2(out.pointB);
                    result.normal = glm::normalize(result.pointB - result.pointA);
                }
                continue;
            }
            // Touching or overlapping: the manifold gives the depth and the separating normal.
            b2WorldManifold wm;
            b2Manifold m;
            const int n = b2util::Collide(*fa->GetShape(), xa, *fb->GetShape(), xb, wm, m);
            float sep = 0;
            Vector2 point = FromB2(out.pointA);
            for (int i = 0; i < n; ++i)
                if (wm.separations[i] < sep) {
                    sep = wm.separations[i];
                    point = FromB2(wm.points[i]);
                }
            if (!result.isOverlapped || sep < depth) {
                result.isOverlapped = true;
                depth = sep;
                result.distance = sep;
                result.normal = n > 0 ? FromB2(wm.normal) : Vector2(0, 0);
                // Half the depth to each side of the contact point gives the pair. With sep =
                // -0.2, normal (1, 0) and point (3, 0), pointA is (3.1, 0) and pointB is (2.9, 0),
                // so going from A to B along the normal gives -0.2 again.
                result.pointA = point - result.normal * (0.5f * sep);
                result.pointB = point + result.normal * (0.5f * sep);
            }
        }
    }
    return result;
}

}  // namespace engine
