#pragma once
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"

namespace Velmora::Trickset::AnimalSizes {

/// One animal of the stack.
struct AnimalEntry {
    engine::Ref<engine::Transform> root;
    engine::Ref<engine::SpriteRenderer> renderer;
    engine::Ref<engine::Collider2D> hitArea;
    /// 1 for the smallest up to the number of animals for the largest.
    int sizeRank = 1;
    /// The slot it stands in, 0 at the bottom.
    int currentSlot = 0;

    static void Describe(engine::Schema<AnimalEntry>& s) {
        s.Field("root", &AnimalEntry::root);
        s.Field("renderer", &AnimalEntry::renderer);
        s.Field("hitArea", &AnimalEntry::hitArea);
        s.Field("sizeRank", &AnimalEntry::sizeRank);
        s.Field("currentSlot", &AnimalEntry::currentSlot);
    }
};

}  // namespace Velmora::Trickset::AnimalSizes
