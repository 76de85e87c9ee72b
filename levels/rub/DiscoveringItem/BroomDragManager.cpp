/*
 * Turns pointer input into broom carrying: a press picks, holding moves, a release drops. The
 * broom held is kept in _currentBroom, and _dragOffset, fixed at the pick, ties its position to
 * the finger until the drop.
 */
#include "levels/rub/DiscoveringItem/BroomDragManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "levels/common/CameraPick.h"
#include "levels/common/InputGate.h"
#include "levels/rub/DiscoveringItem/Broom.h"

namespace Velmora::Trickset::DiscoveringItem {

void BroomDragManager::Update() {
    if (Common::InputHeldOrOverUI()) return;
    const engine::PointerState pointer = engine::Input::PrimaryPointer();
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    if (pointer.down) {
        if (engine::Collider2D* hit = Common::CameraPick(camera, pointer.position, layerMask.value))
            if (Broom* broom = hit->GetComponent<Broom>()) Pick(*broom, Common::PointerWorld(camera, pointer.position));
    }
    // Read after the press is handled, so a broom picked in this frame is also moved in it.
    Broom* broom = _currentBroom.get();
    if (pointer.held && broom) {
        const engine::Vector3 world = Common::PointerWorld(camera, pointer.position);
        broom->transform()->SetPosition({world.x + _dragOffset.x, world.y + _dragOffset.y, _dragOffset.z});
        broom->CheckMovementSound();
    }
    if (pointer.up && broom) Drop();
}

// The bristles go under the finger; the broom keeps that offset while carried.
void BroomDragManager::Pick(Broom& broom, engine::Vector3 hit) {
    // With the finger at (2, 1) and the bristles (0.5, -1) from the pivot, the broom goes to (1.5,
    // 2) and the stored offset is (-0.5, 1).
    _currentBroom = &broom;
    broom.OnPick();
    engine::Transform* t = broom.transform();
    const engine::Vector3 feather = t->TransformPoint(broom.featherOffset) - t->position();
    // The z ignores the hit point: minus the feather's own z puts the bristles at z = 0.
    const engine::Vector3 position{hit.x - feather.x, hit.y - feather.y, -feather.z};
    t->SetPosition(position);
    _dragOffset = {position.x - hit.x, position.y - hit.y, position.z};
}

void BroomDragManager::Drop() {
    Broom* broom = _currentBroom.get();
    _currentBroom = nullptr;
    if (!broom) return;
    // OnDrop must come first, because it kills the transform's tweens and would cancel the return
    // move started by the next call.
    broom->OnDrop();
    broom->ResetToInitialPosition();
}

void BroomDragManager::OnDisable() { _currentBroom = nullptr; }

void BroomDragManager::Describe(engine::Schema<BroomDragManager>& s) {
    s.Base<engine::Behaviour>();
    s.Field("layerMask", &BroomDragManager::layerMask);
}

}  // namespace Velmora::Trickset::DiscoveringItem
