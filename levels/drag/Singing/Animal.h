#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/render/SpriteRenderer.h"

namespace Velmora::Trickset::Singing {

/// A singer of the row.
struct Animal {
    engine::Ref<engine::Transform> root;
    /// The two pictures.
    engine::Ref<engine::SpriteRenderer> idle;
    engine::Ref<engine::SpriteRenderer> singing;
    /// Whose x counts for nearness; the root when missing.
    engine::Ref<engine::Transform> aimPoint;
    /// Shown when done; looked up at start when missing.
    engine::Ref<engine::GameObject> tickObject;
    /// The animal's song.
    std::string singingLoopSfxName;
    int singCount = 0;
    bool isSinging = false;
    bool tickShown = false;
    /// Seconds sung in total.
    float singingTime = 0.0f;
    /// The root's local y at start.
    float baseY = 0.0f;

    float AimX() const { return (aimPoint ? aimPoint.get() : root.get())->position().x; }

    static void Describe(engine::Schema<Animal>& s) {
        s.Field("root", &Animal::root);
        s.Field("idle", &Animal::idle);
        s.Field("singing", &Animal::singing);
        s.Field("aimPoint", &Animal::aimPoint);
        s.Field("tickObject", &Animal::tickObject);
        s.Field("singingLoopSfxName", &Animal::singingLoopSfxName);
        s.Field("singCount", &Animal::singCount);
        s.Field("isSinging", &Animal::isSinging);
        s.Field("tickShown", &Animal::tickShown);
        s.Field("singingTime", &Animal::singingTime);
        s.Field("baseY", &Animal::baseY);
    }
};

}  // namespace Velmora::Trickset::Singing
