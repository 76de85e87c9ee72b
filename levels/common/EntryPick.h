#pragma once
// The tap pick of the levels that keep their pieces as records with a root and a hit area (the
// cows of the pasture, the pillows of the bedroom): the pointer's world point at the level
// object's depth, and the last record whose area holds it.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"

namespace engine { class Camera; }

namespace Velmora::Trickset::Common {

/// The primary pointer's world point at the depth of `level` (|camera z - level z| in front of
/// the camera), with the level's z; zero without a camera or a level.
engine::Vector3 PointerAtDepthOf(const engine::Camera* camera, const engine::Transform* level);

/// The last entry (a record with `root` and `hitArea` references) whose root is active and whose
/// hit area is enabled and holds the world point; later entries win where areas overlap.
template <typename Entry>
Entry* LastEntryUnder(std::vector<Entry>& entries, engine::Vector3 world) {
    for (size_t i = entries.size(); i-- > 0;) {
        Entry& entry = entries[i];
        if (!entry.root || !entry.root->gameObject()->activeInHierarchy()) continue;
        engine::Collider2D* hit = entry.hitArea.get();
        if (hit && hit->isActiveAndEnabled() && hit->OverlapPoint(engine::Vector2(world))) return &entry;
    }
    return nullptr;
}

}  // namespace Velmora::Trickset::Common
