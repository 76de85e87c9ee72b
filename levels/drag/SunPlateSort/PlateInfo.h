/*
 * Links a plate to the transform of its place; PlateSortManager accepts an object as an item only
 * when this link is set.
 */
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"

namespace Velmora::Trickset::SunPlateSort {

/// The record on each plate: its place.
class PlateInfo : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> platePosition;

    static void Describe(engine::Schema<PlateInfo>& s) {
        s.Base<engine::Behaviour>();
        s.Field("platePosition", &PlateInfo::platePosition);
    }
};

}  // namespace Velmora::Trickset::SunPlateSort
