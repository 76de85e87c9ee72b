#pragma once
#include "engine/data/FieldList.h"
#include "levels/drag/templates/controller/SortController.h"

namespace Velmora::Trickset::CatSizes {

/// An open box; it takes cats of the class acceptsCatIndex.
class BoxSlot : public SortSlot {
public:
    static void Describe(engine::Schema<BoxSlot>& s) {
        engine::FieldTable<BoxSlot>()
            .Base<engine::Behaviour>()
            .Field("acceptsCatIndex", &BoxSlot::accepts)
            .Field("catAnchor", &BoxSlot::anchor)
            .Field("boxFrontRenderer", &BoxSlot::frontRenderer)
            .Field("IsOccupied", &BoxSlot::occupied)
            .Declare(s, "acceptsCatIndex catAnchor boxFrontRenderer IsOccupied");
    }
};

}  // namespace Velmora::Trickset::CatSizes
