/*
 * Finds which graphics of one canvas lie under a screen point, by handing the query to the
 * raycaster on the same object and sorting its hits.
 */
#include "levels/rub/discovering/CanvasGraphicRaycaster.h"

#include "engine/core/GameObject.h"
#include "engine/data/Schema.h"
#include "engine/ui/GraphicRaycaster.h"

namespace Velmora::Trickset::DiscoveringItem {

std::vector<engine::RaycastResult> CanvasGraphicRaycaster::Raycast(engine::Vector2 screenPoint) {
    std::vector<engine::RaycastResult> hits;
    engine::GraphicRaycaster* raycaster = GetComponent<engine::GraphicRaycaster>();
    // Added on the first call that finds none; later calls then find it through GetComponent.
    if (!raycaster) raycaster = gameObject()->AddComponent<engine::GraphicRaycaster>();
    if (!raycaster) return hits;
    raycaster->Raycast(screenPoint, hits);
    engine::GraphicRaycaster::Sort(hits);
    return hits;
}

void CanvasGraphicRaycaster::Describe(engine::Schema<CanvasGraphicRaycaster>& s) { s.Base<engine::Behaviour>(); }

}  // namespace Velmora::Trickset::DiscoveringItem
