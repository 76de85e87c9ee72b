/*
 * Links an insect to the plate it belongs on; InsectSortManager reads the link to find the
 * insect's slot, and an empty link means the object is no item.
 */
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"

namespace Velmora::Trickset::InsectSort {

/// The record on each insect: its plate.
class InsectInfo : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> platePosition;

    static void Describe(engine::Schema<InsectInfo>& s) {
        s.Base<engine::Behaviour>();
        s.Field("platePosition", &InsectInfo::platePosition);
    }
};

}  // namespace Velmora::Trickset::InsectSort
