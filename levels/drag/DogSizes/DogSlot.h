#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/render/SpriteRenderer.h"

namespace Velmora::Trickset::DogSizes {

/// A stool: where a dog sits on it, and the marker shown while the right dog sits there.
struct DogSlot {
    engine::Ref<engine::GameObject> stool;
    engine::Ref<engine::Transform> target;
    engine::Ref<engine::SpriteRenderer> correctOverlay;
    /// A dog sits on it (run time).
    bool occupied = false;

    static void Describe(engine::Schema<DogSlot>& s) {
        s.Field("stool", &DogSlot::stool);
        s.Field("target", &DogSlot::target);
        s.Field("correctOverlay", &DogSlot::correctOverlay);
        s.Field("occupied", &DogSlot::occupied);
    }
};

}  // namespace Velmora::Trickset::DogSizes
