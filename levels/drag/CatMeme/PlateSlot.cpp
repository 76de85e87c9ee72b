/*
 * Keeps track of which places of a plate are taken and settles foods on them. The index found by
 * TryGetNearestAvailableTarget is what PlaceFoodAt takes; it checks the place again, marks it in
 * targetOccupied and starts the settling. targetOccupied runs parallel to foodAnchors, and the
 * const methods cope with a length that differs.
 */
#include "levels/drag/CatMeme/PlateSlot.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace Velmora::Trickset::CatMeme {

bool PlateSlot::IsFull() const {
    // all_of is true for an empty range, so a plate without places has to be ruled out first.
    if (foodAnchors.empty() || targetOccupied.size() != foodAnchors.size()) return false;
    return std::all_of(targetOccupied.begin(), targetOccupied.end(), [](bool taken) { return taken; });
}

void PlateSlot::EnsureRuntimeState() {
    // Flags of the right length are left alone, so calling this before a placement does not free
    // taken places.
    if (targetOccupied.size() != foodAnchors.size()) targetOccupied.assign(foodAnchors.size(), false);
}

bool PlateSlot::AcceptsFood(const FoodItem* food) const {
    if (!food) return false;
    if (acceptedFoods.empty()) return true;
    return std::any_of(acceptedFoods.begin(), acceptedFoods.end(), [food](const auto& f) { return f.get() == food; });
}

bool PlateSlot::TryGetNearestAvailableTarget(const FoodItem* food, engine::Vector3 from, float maxDistance, int& index,
                                             engine::Vector3& position, float& distance) const {
    index = -1;
    if (!AcceptsFood(food)) return false;
    // Compares squares, so only the winner needs a root. With maxDistance 2 the limit is 4: a
    // first place exactly 2 away passes (4 <= 4), a second one equally far does not (4 < 4).
    float best = maxDistance * maxDistance;
    for (size_t i = 0; i < foodAnchors.size(); ++i) {
        // A place past the end of targetOccupied counts as free, which lets the search run before
        // EnsureRuntimeState.
        if (!foodAnchors[i] || (i < targetOccupied.size() && targetOccupied[i])) continue;
        const engine::Vector3 at = foodAnchors[i]->position();
        const engine::Vector3 d = at - from;
        const float squared = glm::dot(d, d);
        if (index < 0 ? squared <= best : squared < best) {
            index = static_cast<int>(i);
            best = squared;
            position = at;
        }
    }
    if (index < 0) return false;
    distance = std::sqrt(best);
    return true;
}

bool PlateSlot::PlaceFoodAt(FoodItem* food, int index, float snapDuration) {
    EnsureRuntimeState();
    if (!food || index < 0 || index >= TotalTargets()) return false;
    engine::Transform* place = foodAnchors[static_cast<size_t>(index)].get();
    if (targetOccupied[static_cast<size_t>(index)] || !place) return false;
    // Marked before the tweens start, so no second food gets the place while this one is still on
    // its way.
    targetOccupied[static_cast<size_t>(index)] = true;
    food->SetPlaced();
    engine::Transform* t = food->transform();
    engine::tweens::Kill(t);
    // The parent comes before the tweens, because their zero position and rotation are meant in
    // the place's own space.
    t->SetParent(place, true);
    const engine::Ref<FoodItem> settled(food);
    engine::tweens::Sequence()
        .Append(engine::tweens::LocalMove(t, engine::Vector3(0.0f), snapDuration).SetEase(engine::Ease::OutBack))
        .Join(engine::tweens::LocalRotate(t, engine::Vector3(0.0f), snapDuration).SetEase(engine::Ease::OutBack))
        .Join(engine::tweens::Scale(t, engine::Vector3(1.0f), snapDuration).SetEase(engine::Ease::OutBack))
        .OnComplete([settled] {
            // The bounce waits for the end of the sequence: it kills the tweens of the transform
            // and would cut the settling short.
            if (settled) settled->PlayPlaceBounce();
        })
        .SetTarget(t)
        .SetLink(food->gameObject());
    return true;
}

void PlateSlot::Describe(engine::Schema<PlateSlot>& s) {
    s.Base<engine::Behaviour>();
    s.Field("acceptedFoods", &PlateSlot::acceptedFoods);
    s.Field("foodAnchors", &PlateSlot::foodAnchors);
    s.Field("targetOccupied", &PlateSlot::targetOccupied);
}

}  // namespace Velmora::Trickset::CatMeme
