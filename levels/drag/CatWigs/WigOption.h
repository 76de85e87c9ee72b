#pragma once
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"

namespace Velmora::Trickset::CatWigs {

/// A wig on the table, and the cat that wants it.
struct WigOption {
    int correctCharacterIndex = 0;
    engine::Ref<engine::Transform> root;
    engine::Ref<engine::SpriteRenderer> renderer;
    engine::Ref<engine::Collider2D> hitCollider;
    /// Its place on the head, local to the cat's picture.
    engine::Vector3 equippedLocalPosition{0.0f};
    engine::Vector3 equippedLocalScale{1.0f};

    static void Describe(engine::Schema<WigOption>& s) {
        s.Field("correctCharacterIndex", &WigOption::correctCharacterIndex);
        s.Field("root", &WigOption::root);
        s.Field("renderer", &WigOption::renderer);
        s.Field("hitCollider", &WigOption::hitCollider);
        s.Field("equippedLocalPosition", &WigOption::equippedLocalPosition);
        s.Field("equippedLocalScale", &WigOption::equippedLocalScale);
    }
};

}  // namespace Velmora::Trickset::CatWigs
