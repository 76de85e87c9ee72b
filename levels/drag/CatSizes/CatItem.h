/*
 * Binds the fields of the shared sorting item to the names this level's scene data uses, adding no
 * state or behaviour of its own.
 */
#pragma once
#include "engine/data/Schema.h"
#include "levels/drag/templates/controller/SortController.h"

namespace Velmora::Trickset::CatSizes {

/// A cat; its size class is catIndex.
class CatItem : public SortItem {
public:
    static void Describe(engine::Schema<CatItem>& s) {
        s.Base<engine::Behaviour>();
        // The text is the name in the data, the member is where it is stored: catIndex fills kind.
        s.Field("catIndex", &CatItem::kind);
        s.Field("wrongFlashOverlay", &CatItem::wrongFlashOverlay);
        s.Field("catSFX", &CatItem::placeSfx);
        s.Field("IsPlaced", &CatItem::placed);
        s.Field("StartPosition", &CatItem::startPosition);
        s.Field("StartScale", &CatItem::startScale);
        s.Field("sr", &CatItem::sr);
        s.Field("baseSortOrder", &CatItem::baseSortOrder);
    }
};

}  // namespace Velmora::Trickset::CatSizes
