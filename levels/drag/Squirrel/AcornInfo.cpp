/*
 * Finishes a landed acorn by telling its listeners and, if asked, moving its sprite to the Default
 * sorting layer.
 */
#include "levels/drag/Squirrel/AcornInfo.h"

#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/render/SpriteRenderer.h"

namespace Velmora::Trickset::Squirrel {

void AcornInfo::ChangeLayer() {
    // Raised before the changeLayer test, so listeners hear of the landing either way, and they
    // run while the sprite is still on its earlier layer.
    onComplete.Invoke();
    if (!changeLayer) return;
    if (auto* renderer = GetComponent<engine::SpriteRenderer>()) renderer->sortingLayerName = "Default";
}

void AcornInfo::Describe(engine::Schema<AcornInfo>& s) {
    s.Base<engine::Behaviour>();
    s.Field("itemID", &AcornInfo::itemID);
    s.Field("nailObj", &AcornInfo::nailObj);
    s.Field("enableNailObj", &AcornInfo::enableNailObj);
    s.Field("changeLayer", &AcornInfo::changeLayer);
    s.Field("onComplete", &AcornInfo::onComplete);
    s.Method("ChangeLayer", &AcornInfo::ChangeLayer);
}

}  // namespace Velmora::Trickset::Squirrel
