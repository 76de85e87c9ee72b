/*
 * Moves an item's sprite to the Default sorting layer when its record asks for that, and lists the
 * record's fields and its callable method for scene data.
 */
#include "levels/drag/SheepsMeat/MeatInfo.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/render/SpriteRenderer.h"

namespace Velmora::Trickset::SheepsMeat {

void MeatInfo::ChangeLayer() {
    if (!changeLayer) return;
    if (auto* renderer = GetComponent<engine::SpriteRenderer>()) {
        // Relative to the current order, so each call lowers it again: 5 becomes 4, then 3.
        renderer->sortingOrder -= 1;
        renderer->sortingLayerName = "Default";
    }
}

void MeatInfo::Describe(engine::Schema<MeatInfo>& s) {
    s.Base<engine::Behaviour>();
    s.Field("itemID", &MeatInfo::itemID);
    s.Field("nailObj", &MeatInfo::nailObj);
    s.Field("changeLayer", &MeatInfo::changeLayer);
    s.Field("normalSheep", &MeatInfo::normalSheep);
    s.Method("ChangeLayer", &MeatInfo::ChangeLayer);
}

}  // namespace Velmora::Trickset::SheepsMeat
