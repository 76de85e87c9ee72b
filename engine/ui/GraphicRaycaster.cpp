/*
 * Finds the graphics of a canvas that lie under a screen point and orders the hits top-most first.
 * While enabled, the component is registered with the UiSystem. Raycast walks the drawn units that
 * the UiSystem holds, keeps the graphics assigned to this object's canvas and appends one filled
 * result per hit. Sort is a separate static step, so hits from several raycasters can be gathered
 * into one vector before they are ranked together.
 */
#include "engine/ui/GraphicRaycaster.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {

Canvas* GraphicRaycaster::canvas() const { return GetComponent<Canvas>(); }

Camera* GraphicRaycaster::eventCamera() const {
    const Canvas* c = canvas();
    return c ? c->eventCamera() : nullptr;
}

void GraphicRaycaster::Raycast(Vector2 point, std::vector<RaycastResult>& results) const {
    const Canvas* c = canvas();
    UiSystem* ui = UiSystem::find();
    // This object's canvas and the raycaster itself must both be active and enabled, otherwise the
    // results are left untouched.
    if (!ui || !c || !c->isActiveAndEnabled() || !isActiveAndEnabled()) return;
    Camera* camera = c->drawsAsOverlay() ? nullptr : c->eventCamera();
    if (!c->drawsAsOverlay()) {
        // A canvas that is not an overlay cannot be hit without a camera. Past this block, a null
        // camera therefore means overlay, which the overlay flag below relies on.
        if (!camera) return;
        if (!camera->pixelRect().Contains(point)) return;
    }
    // All units are searched, not just the one for this canvas, because a nested canvas draws its
    // own unit while its graphics can name this canvas as their raycastCanvas.
    for (const CanvasUnit& unit : ui->units()) {
        const Canvas* drawn = unit.canvas.get();
        if (!drawn) continue;
        for (const CanvasGraphic& e : unit.graphics) {
            if (e.raycastCanvas.get() != c || !e.blocksRaycasts) continue;
            Graphic* g = e.graphic.get();
            if (!g || !g->raycastTarget || !g->isActiveAndEnabled() || !g->Raycast(point, camera)) continue;
            RaycastResult r;
            r.gameObject = g->gameObject();
            r.graphic = g;
            r.module = const_cast<GraphicRaycaster*>(this);
            r.camera = camera;
            r.screenPosition = point;
            // The sorting values come from the canvas that draws the graphic, which may be a
            // nested one, while the camera comes from this object's canvas.
            r.sortingLayer = drawn->sortingLayerRank();
            r.sortingOrder = drawn->sortingOrder;
            r.depth = e.depth;
            r.overlay = camera == nullptr;
            r.cameraDepth = camera ? camera->depth : 0.0f;
            r.canvasSequence = drawn->sequence();
            if (const RectTransform* rt = g->rectTransform()) {
                Vector3 world;
                // If the point does not meet the rectangle's plane, the hit is still reported,
                // with worldPosition and distance left at their defaults. Distance is measured
                // along the camera's forward axis: from the origin looking along +z, a hit at (3,
                // 0, 4) has distance 4, not 5.
                if (RectTransformUtility::ScreenPointToWorldPointInRectangle(*rt, point, camera, world)) {
                    r.worldPosition = world;
                    if (camera)
                        r.distance = glm::dot(world - camera->transform()->position(), camera->transform()->forward());
                }
            }
            results.push_back(std::move(r));
        }
    }
}

void GraphicRaycaster::Sort(std::vector<RaycastResult>& results) {
    // The sort is stable, so hits that tie on every key keep the order in which they were
    // appended.
    std::stable_sort(results.begin(), results.end(), [](const RaycastResult& a, const RaycastResult& b) {
        if (a.overlay != b.overlay) return a.overlay;
        if (!a.overlay && a.camera != b.camera && a.cameraDepth != b.cameraDepth) return a.cameraDepth > b.cameraDepth;
        if (a.sortingLayer != b.sortingLayer) return a.sortingLayer > b.sortingLayer;
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
        if (a.canvasSequence != b.canvasSequence) {
            // Different canvases at the same layer and order: the nearer one (camera canvases) or
            // the one drawn later is on top.
            if (!a.overlay && a.distance != b.distance) return a.distance < b.distance;
            return a.canvasSequence > b.canvasSequence;
        }
        // Reached only when canvasSequence is equal, so depth never ranks graphics of differing
        // sequences against each other.
        return a.depth > b.depth;
    });
    // Indices are assigned after sorting, so index 0 is the top-most hit.
    for (size_t i = 0; i < results.size(); ++i) results[i].index = static_cast<int>(i);
}

void GraphicRaycaster::OnEnable() {
    if (UiSystem* ui = UiSystem::current()) ui->AddRaycaster(this);
}

void GraphicRaycaster::OnDisable() {
    // The UiSystem was given a raw pointer to this component, so it has to be withdrawn here.
    if (UiSystem* ui = UiSystem::find()) ui->RemoveRaycaster(this);
}

void GraphicRaycaster::Describe(Schema<GraphicRaycaster>& s) { s.Base<Behaviour>(); }

}  // namespace engine
