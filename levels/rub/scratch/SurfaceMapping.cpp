/*
 * Maps by one of two routes. A perspective camera needs a ray cast onto the surface's plane and
 * the triangle's texture coordinates; an orthographic camera or an overlay canvas needs only a
 * change of space and a scale.
 */
#include "levels/rub/scratch/SurfaceMapping.h"

#include <cmath>

#include "engine/core/Ray.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace Rubwick::Core {

engine::Vector2 SurfaceMapping::Map(engine::Vector2 s) const {
    if (!surface || boundsSize.x <= 0.0f || boundsSize.y <= 0.0f) return {0.0f, 0.0f};
    if (!isCanvasOverlay && !camera) return {0.0f, 0.0f};
    if (!isCanvasOverlay && !camera->orthographic) {
        // The ray through the point against the surface's plane, read through the triangle.
        const engine::Ray ray = camera->ScreenPointToRay(s);
        engine::Vector3 normal = surface->forward();
        const float length = glm::length(normal);
        // A zero-length normal stays zero, which makes the facing value 0 and ends in the parallel
        // case below.
        normal = length < 0.00001f ? engine::Vector3(0.0f) : normal / length;
        const float facing = glm::dot(ray.direction, normal);
        if (std::fabs(facing) < 1e-6f) return {0.0f, 0.0f};
        const float t = glm::dot(surface->position() - ray.origin, normal) / facing;
        if (t <= 0.0f) return {0.0f, 0.0f};
        const engine::Vector2 uv = triangle.GetUV(surface->InverseTransformPoint(ray.GetPoint(t)));
        return {uv.x * imageSize.x, uv.y * imageSize.y};
    }
    const engine::Vector3 world = isCanvasOverlay ? engine::Vector3(s.x, s.y, 0.0f)
                                                  : camera->ScreenToWorldPoint({s.x, s.y, 0.0f});
    const engine::Vector3 local = surface->InverseTransformPoint(world);
    const engine::Vector3 scale = surface->lossyScale();
    const float w = boundsSize.x, h = boundsSize.y;
    // Local units times the scale match boundsSize, and half the size moves the origin from centre
    // to corner. With scale 1, width 2 and a 200-pixel picture, local x 0.5 gives 150.
    return {(local.x * scale.x + w * 0.5f) * imageSize.x / w, (local.y * scale.y + h * 0.5f) * imageSize.y / h};
}

}  // namespace Rubwick::Core
