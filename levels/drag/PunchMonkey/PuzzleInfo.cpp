/*
 * Carries out what follows a landing: ChangeLayer raises the record's event, then moves the sprite
 * to the Default layer if asked to.
 */
#include "levels/drag/PunchMonkey/PuzzleInfo.h"

#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/render/SpriteRenderer.h"

namespace Velmora::Trickset::PunchMonkey {

void PuzzleInfo::ChangeLayer() {
    onComplete.Invoke();
    // The event is raised before this test, so a record that keeps its layer still reports its
    // landing.
    if (!changeLayer) return;
    if (auto* renderer = GetComponent<engine::SpriteRenderer>()) renderer->sortingLayerName = "Default";
}

void PuzzleInfo::Describe(engine::Schema<PuzzleInfo>& s) {
    s.Base<engine::Behaviour>();
    s.Field("itemID", &PuzzleInfo::itemID);
    s.Field("nailObj", &PuzzleInfo::nailObj);
    s.Field("enableNailObj", &PuzzleInfo::enableNailObj);
    s.Field("changeLayer", &PuzzleInfo::changeLayer);
    s.Field("onComplete", &PuzzleInfo::onComplete);
    s.Method("ChangeLayer", &PuzzleInfo::ChangeLayer);
}

}  // namespace Velmora::Trickset::PunchMonkey
