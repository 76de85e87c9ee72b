#pragma once
#include "engine/data/FieldList.h"
#include "levels/drag/templates/controller/SortController.h"

namespace Velmora::Trickset::CatSizes {

/// A cat; its size class is catIndex.
class CatItem : public SortItem {
public:
    static void Describe(engine::Schema<CatItem>& s) {
        engine::FieldTable<CatItem>()
            .Base<engine::Behaviour>()
            .Field("catIndex", &CatItem::kind)
            .Field("wrongFlashOverlay", &CatItem::wrongFlashOverlay)
            .Field("catSFX", &CatItem::placeSfx)
            .Field("IsPlaced", &CatItem::placed)
            .Field("StartPosition", &CatItem::startPosition)
            .Field("StartScale", &CatItem::startScale)
            .Field("sr", &CatItem::sr)
            .Field("baseSortOrder", &CatItem::baseSortOrder)
            .Declare(s, "catIndex wrongFlashOverlay catSFX IsPlaced StartPosition StartScale sr baseSortOrder");
    }
};

}  // namespace Velmora::Trickset::CatSizes
