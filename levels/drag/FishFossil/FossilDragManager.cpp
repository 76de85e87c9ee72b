#include "levels/drag/FishFossil/FossilDragManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/camera/CameraViewportHandler.h"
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

float FossilDragManager::GetSelectedObjectBottomOffset() const {
    const engine::GameObject* item = selectedItem.get();
    if (!item) return 0.0f;
    if (const auto* r = item->GetComponent<engine::SpriteRenderer>()) return r->bounds().extents.y;
    if (const auto* c = item->GetComponent<engine::Collider2D>()) return c->bounds().extents.y;
    return 0.0f;
}

engine::Vector3 FossilDragManager::MousePos() const {
    const engine::Vector3 p = SlotDragCopy::MousePos();
    const engine::GameObject* item = selectedItem.get();
    engine::Camera* camera = stepCamera();
    if (!item || !camera) return p;
    const float inset = Common::BottomBannerInset(camera);
    const CameraViewportHandler* view = CameraViewportHandler::Instance.get();
    const float viewBottom =
        view ? view->_bc.y : camera->transform()->position().y - camera->orthographicSize;
    return engine::Vector3(p.x, std::max(p.y, inset + viewBottom + GetSelectedObjectBottomOffset()),
                           item->transform()->position().z);
}

void FossilDragManager::PlaceItemOnRequiredPlace() {
    if (isPlacable && selectedItem && activeRenderer) isPlacing = true;
    SlotDragCopy::PlaceItemOnRequiredPlace();
}

void FossilDragManager::Landed(engine::GameObject* item, engine::GameObject* /*slot*/) {
    isPlacing = false;
    if (auto* r = item ? item->GetComponent<engine::SpriteRenderer>() : nullptr) r->sortingOrder -= 1;
}

}  // namespace Velmora::Trickset::FishFossil
