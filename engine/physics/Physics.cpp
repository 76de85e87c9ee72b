/*
 * Forwards 3D ray casts to the current engine's system; without an engine or system they report a
 * miss.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Engine.h"
#include "engine/physics/Physics3DSystem.h"

namespace engine {

bool Physics::Raycast(const Ray& ray, float maxDistance, int layerMask) {
    RaycastHit hit;
    return Raycast(ray, hit, maxDistance, layerMask);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask) {
    // Cleared first, so an early miss leaves no old hit behind.
    hit = {};
    Engine* e = Engine::current();
    const Physics3DSystem* s = e ? e->FindSystem<Physics3DSystem>() : nullptr;
    return s && s->Raycast(ray, maxDistance, layerMask, hit);
}

}  // namespace engine
