/*
 * Adapts the shared slot drag so that bones stay above the banner and pointer moves are ignored
 * while one is being placed. PlaceItemOnRequiredPlace raises isPlacing, MoveObject checks it, and
 * Landed lowers it again.
 */
#include "levels/drag/FishFossil/FossilDragManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "levels/common/BannerSafe.h"

namespace Velmora::Trickset::FishFossil {

void FossilDragManager::Start() {
    SlotDragCopy::Start();
    isPlacing = false;
}

void FossilDragManager::MoveObject() {
    if (isPlacing) return;
    SlotDragCopy::MoveObject();
}

float FossilDragManager::GetSelectedObjectBottomOffset() const { return Common::HalfHeight(selectedItem.get()); }

engine::Vector3 FossilDragManager::MousePos() const {
    const engine::Vector3 p = SlotDragCopy::MousePos();
    const engine::GameObject* item = selectedItem.get();
    engine::Camera* camera = stepCamera();
    if (!item || !camera) return p;
    // Only a height under the floor is raised; the bone's own z is kept.
    return engine::Vector3(p.x, std::max(p.y, Common::BannerFloor(*camera, GetSelectedObjectBottomOffset())),
                           item->transform()->position().z);
}

void FossilDragManager::PlaceItemOnRequiredPlace() {
    // Raised only when a placement can go ahead; otherwise no landing would follow to clear it and
    // dragging would stay blocked.
    if (isPlacable && selectedItem && activeRenderer) isPlacing = true;
    SlotDragCopy::PlaceItemOnRequiredPlace();
}

void FossilDragManager::Landed(engine::GameObject* item, engine::GameObject* /*slot*/) {
    isPlacing = false;
    if (auto* r = item ? item->GetComponent<engine::SpriteRenderer>() : nullptr) r->sortingOrder -= 1;
}

}  // namespace Velmora::Trickset::FishFossil
