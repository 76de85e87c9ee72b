#pragma once
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/render/SpriteRenderer.h"

namespace Velmora::Trickset::FrogNails {

/// A false nail and the finger it belongs on.
struct FrogNail {
    engine::Ref<engine::Transform> transform;
    engine::Ref<engine::SpriteRenderer> renderer;
    /// Its finger.
    engine::Ref<engine::Transform> targetSlot;
    bool IsPlaced = false;
    int originalSortingOrder = 0;

    /// Stores the renderer's sorting order and draws it on top (order 100).
    void SetSortingOnTop() {
        if (!renderer) return;
        originalSortingOrder = renderer->sortingOrder;
        renderer->sortingOrder = kOnTop;
    }
    void RestoreSorting() {
        if (renderer) renderer->sortingOrder = originalSortingOrder;
    }
    void MarkPlaced() {
        IsPlaced = true;
        RestoreSorting();
    }

    static void Describe(engine::Schema<FrogNail>& s) {
        s.Field("transform", &FrogNail::transform);
        s.Field("renderer", &FrogNail::renderer);
        s.Field("targetSlot", &FrogNail::targetSlot);
        s.Field("IsPlaced", &FrogNail::IsPlaced);
        s.Field("originalSortingOrder", &FrogNail::originalSortingOrder);
    }

private:
    static constexpr int kOnTop = 100;
};

}  // namespace Velmora::Trickset::FrogNails
