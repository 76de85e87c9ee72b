#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "levels/drag/CatMeme/FoodItem.h"

namespace Velmora::Trickset::CatMeme {

/// A plate with a few places; it takes only the foods it lists (every food when none are listed).
class PlateSlot : public engine::Behaviour {
public:
    std::vector<engine::Ref<FoodItem>> acceptedFoods;
    /// The plate's places.
    std::vector<engine::Ref<engine::Transform>> foodAnchors;
    /// One per place: taken (run time).
    std::vector<bool> targetOccupied;

    int TotalTargets() const { return static_cast<int>(foodAnchors.size()); }
    /// True when the plate has a place and every place is taken.
    bool IsFull() const;
    /// Rebuilds targetOccupied empty when its length is not the number of places.
    void EnsureRuntimeState();
    void Initialize() { EnsureRuntimeState(); }
    bool AcceptsFood(const FoodItem* food) const;
    /// The free place (with a transform) nearest `from`, within `maxDistance` (3D; a later place
    /// must be strictly nearer); false when the plate does not take the food or none is in reach.
    bool TryGetNearestAvailableTarget(const FoodItem* food, engine::Vector3 from, float maxDistance, int& index,
                                      engine::Vector3& position, float& distance) const;
    /// Takes the place and settles the food on it in `snapDuration`; false (nothing done) for a
    /// missing food, an index out of range, a taken place or a place without a transform. The
    /// food counts as placed from here, so a pick during its settling finds nothing.
    bool PlaceFoodAt(FoodItem* food, int index, float snapDuration);

    static void Describe(engine::Schema<PlateSlot>& s);
};

}  // namespace Velmora::Trickset::CatMeme
