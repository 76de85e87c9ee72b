#pragma once
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/physics/Collider2D.h"

namespace Velmora::Trickset::Octopus {

/// One object lying around the octopus; a wanted one belongs in one hand.
struct ItemData {
    /// A label (not read by the level).
    std::string id;
    engine::Ref<engine::Transform> root;
    engine::Ref<engine::Collider2D> collider;
    /// A wanted object.
    bool isCorrect = false;
    /// Index of its hand in handSlots (-1: none).
    int targetSlotIndex = -1;
    /// The held copy shown in a left or in a right hand.
    engine::Ref<engine::Transform> leftHandObject;
    engine::Ref<engine::Transform> rightHandObject;
    engine::Vector3 startPosition{0.0f};
    engine::Vector3 startScale{1.0f};
    bool isPlaced = false;

    static void Describe(engine::Schema<ItemData>& s) {
        s.Field("id", &ItemData::id);
        s.Field("root", &ItemData::root);
        s.Field("collider", &ItemData::collider);
        s.Field("isCorrect", &ItemData::isCorrect);
        s.Field("targetSlotIndex", &ItemData::targetSlotIndex);
        s.Field("leftHandObject", &ItemData::leftHandObject);
        s.Field("rightHandObject", &ItemData::rightHandObject);
        s.Field("startPosition", &ItemData::startPosition);
        s.Field("startScale", &ItemData::startScale);
        s.Field("isPlaced", &ItemData::isPlaced);
    }
};

}  // namespace Velmora::Trickset::Octopus
