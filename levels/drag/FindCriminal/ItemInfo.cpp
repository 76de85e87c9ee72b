/*
 * Gives an item's record its landing step, which raises the item's event and can move its sprite
 * to another sorting layer.
 */
#include "levels/drag/FindCriminal/ItemInfo.h"

#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/render/SpriteRenderer.h"

namespace Velmora::Trickset::FindCriminal {

// The event fires before the changeLayer test, so items that keep their layer still raise it.
void ItemInfo::ChangeLayer() {
    onComplete.Invoke();
    if (!changeLayer) return;
    if (auto* renderer = GetComponent<engine::SpriteRenderer>()) renderer->sortingLayerName = "Default";
}

void ItemInfo::Describe(engine::Schema<ItemInfo>& s) {
    s.Base<engine::Behaviour>();
    s.Field("itemID", &ItemInfo::itemID);
    s.Field("nailObj", &ItemInfo::nailObj);
    s.Field("enableNailObj", &ItemInfo::enableNailObj);
    s.Field("changeLayer", &ItemInfo::changeLayer);
    s.Field("onComplete", &ItemInfo::onComplete);
    s.Method("ChangeLayer", &ItemInfo::ChangeLayer);
}

}  // namespace Velmora::Trickset::FindCriminal
