#pragma once
#include "engine/data/Schema.h"
#include "levels/drag/templates/controller/SortController.h"

namespace Velmora::Trickset::CatSizes {

/// An open box; it takes cats of the class acceptsCatIndex.
class BoxSlot : public SortSlot {
public:
    static void Describe(engine::Schema<BoxSlot>& s) {
        s.Base<engine::Behaviour>();
        s.Field("acceptsCatIndex", &BoxSlot::accepts);
        s.Field("catAnchor", &BoxSlot::anchor);
        s.Field("boxFrontRenderer", &BoxSlot::frontRenderer);
        s.Field("IsOccupied", &BoxSlot::occupied);
    }
};

}  // namespace Velmora::Trickset::CatSizes
