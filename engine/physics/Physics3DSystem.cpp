/*
 * Keeps a list of boxes and answers raycasts against it by brute force. Add and Remove maintain
 * the list, whose order decides ties. Raycast carries the ray into the local space of each box,
 * intersects it there, and keeps the nearest entry point so far in `hit`. The list holds plain
 * pointers, so a box has to be removed before it is destroyed.
 */
#include "engine/physics/Physics3DSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"

namespace engine {

void Physics3DSystem::Add(BoxCollider& box) {
    // Adding a box twice keeps its first place, so it is tested once and its rank in ties stays.
    if (std::find(boxes_.begin(), boxes_.end(), &box) == boxes_.end()) boxes_.push_back(&box);
}

void Physics3DSystem::Remove(BoxCollider& box) { std::erase(boxes_, &box); }

bool Physics3DSystem::Raycast(const Ray& ray, float maxDistance, int layerMask, RaycastHit& hit) const {
    hit = {};
    const float len = glm::length(ray.direction);
    // Written as a negated comparison so that a NaN length is rejected too; an infinite
    // maxDistance passes.
    if (!(len > 1e-9f) || std::isnan(maxDistance) || maxDistance < 0) return false;
    const Vector3 dir = ray.direction / len;
    float best = maxDistance;
    for (BoxCollider* box : boxes_) {
        if (!LayerMask(layerMask).Contains(box->gameObject()->layer())) continue;
        // Slab test in the box's own space; the parameter t stays in world units because the
        // direction is mapped by the same (affine) inverse.
        const Matrix4 toLocal = box->transform()->worldToLocalMatrix();
        const Vector3 o = Vector3(toLocal * Vector4(ray.origin, 1.0f));
        // Left unnormalised on purpose: its length carries the box's scale, which is what keeps t
        // in world units.
        const Vector3 d = Vector3(toLocal * Vector4(dir, 0.0f));
        const Vector3 lo = box->center - glm::abs(box->size) * 0.5f, hi = box->center + glm::abs(box->size) * 0.5f;
        float tmin = -std::numeric_limits<float>::infinity(), tmax = std::numeric_limits<float>::infinity();
        int axis = -1;
        float sign = 0;
        bool miss = false;
        for (int i = 0; i < 3 && !miss; ++i) {
            // A ray parallel to this pair of faces has no crossing to divide for; it misses unless
            // the origin lies between them.
            if (std::fabs(d[i]) < 1e-12f) {
                if (o[i] < lo[i] || o[i] > hi[i]) miss = true;
                continue;
            }
            float t1 = (lo[i] - o[i]) / d[i], t2 = (hi[i] - o[i]) / d[i];
            float s = -1;  // entering through the low face
            if (t1 > t2) {
                std::swap(t1, t2);
                s = 1;
            }
            // The latest entry over the three axes is where the ray gets inside the box. From x =
            // -2 along +x, a box spanning -0.5 to 0.5 gives t1 = 1.5 and t2 = 2.5, so distance 1.5
            // and local normal (-1, 0, 0).
            if (t1 > tmin) {
                tmin = t1;
                axis = i;
                sign = s;
            }
            tmax = std::min(tmax, t2);
            if (tmin > tmax) miss = true;
        }
        // A negative tmin means the box is behind the origin or contains it; neither counts as a
        // hit.
        if (miss || axis < 0 || tmin < 0 || tmin > best) continue;
        if (hit.collider && tmin == best) continue;  // ties keep the earlier box
        Vector3 n(0, 0, 0);
        n[axis] = sign;
        // Normals map by the inverse transpose, which keeps them perpendicular to the face under
        // uneven scale.
        const Matrix4 normalToWorld = glm::transpose(toLocal);
        best = tmin;
        hit.collider = box;
        hit.distance = tmin;
        hit.point = ray.origin + dir * tmin;
        hit.normal = glm::normalize(Vector3(normalToWorld * Vector4(n, 0.0f)));
    }
    return static_cast<bool>(hit);
}

}  // namespace engine
