/*
 * Gathers one raycaster per blocking canvas at construction, then asks them in turn whether
 * something other than the scratch surface is in front at a screen point.
 */
#include "levels/rub/discovering/RaycastController.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "levels/rub/discovering/CanvasGraphicRaycaster.h"

namespace Velmora::Trickset::DiscoveringItem {

namespace {
CanvasGraphicRaycaster* RaycasterOn(engine::GameObject* canvasObject) {
    if (!canvasObject) return nullptr;
    CanvasGraphicRaycaster* r = canvasObject->GetComponent<CanvasGraphicRaycaster>();
    return r ? r : canvasObject->AddComponent<CanvasGraphicRaycaster>();
}
}  // namespace

RaycastController::RaycastController(engine::GameObject* surface,
                                     const std::vector<engine::Ref<engine::Canvas>>& canvases)
    : scratchSurface(surface) {
    const auto add = [this](engine::GameObject* canvasObject) {
        CanvasGraphicRaycaster* r = RaycasterOn(canvasObject);
        if (!r) return;
        // The surface's own canvas may be listed as well; a second entry would cast twice for the
        // same answer.
        for (const auto& known : canvasRaycasters)
            if (known.get() == r) return;
        canvasRaycasters.emplace_back(r);
    };
    // A surface without a Graphic adds no canvas of its own, so just the listed ones can block it.
    if (surface && surface->GetComponent<engine::Graphic>())
        if (engine::Canvas* own = surface->GetComponentInParent<engine::Canvas>(true)) add(own->gameObject());
    for (const auto& canvas : canvases)
        if (canvas) add(canvas->gameObject());
}

bool RaycastController::IsBlocked(engine::Vector2 screenPoint) const {
    for (const auto& raycaster : canvasRaycasters) {
        CanvasGraphicRaycaster* r = raycaster.get();
        if (!r) continue;
        const auto hits = r->Raycast(screenPoint);
        // Only the front hit counts: an element behind the surface on the same canvas does not
        // block. The first canvas that blocks ends the search.
        if (!hits.empty() && hits.front().gameObject.get() != scratchSurface.get()) return true;
    }
    return false;
}

}  // namespace Velmora::Trickset::DiscoveringItem
