/*
 * Turns the primary pointer into picking, carrying and releasing one tool at a time. A press
 * stores the tool and its offset from the pointer, later frames place the tool from that offset,
 * and the release forgets it. The tool's own isClickable decides whether it follows.
 */
#include "levels/rub/ShoesPolish/ToolDragManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "levels/common/CameraPick.h"
#include "levels/common/InputGate.h"
#include "levels/common/StepCamera.h"
#include "levels/rub/ShoesPolish/Tool.h"

namespace Velmora::Trickset::ShoesPolish {

void ToolDragManager::Update() {
    if (Common::InputHeldOrOverUI()) return;
    const engine::Camera* camera = Common::StepCamera();
    if (!camera) return;
    const engine::PointerState pointer = engine::Input::PrimaryPointer();
    if (pointer.down) {
        engine::Collider2D* hit = Common::CameraPick(camera, pointer.position, layerMask.value);
        if (Tool* tool = hit ? hit->GetComponent<Tool>() : nullptr) {
            _currentTool = tool;
            tool->OnPicked();
            const engine::Vector3 at = Common::PointerWorld(camera, pointer.position);
            const engine::Vector3 p = tool->transform()->position();
            // x and y are distances from the pointer, z is the tool's own depth. A tool at (2, 1,
            // 5) pressed at (1.5, 1) stores (0.5, 0, 5); with the pointer at (3, 2) it lies at
            // (3.5, 2, 5).
            _dragOffset = {p.x - at.x, p.y - at.y, p.z};
        }
    }
    Tool* tool = _currentTool.get();
    // Tested every frame, so a tool sent home in mid-drag stops following and the glide alone
    // moves it.
    if (!tool || !tool->isClickable) return;
    if (pointer.held) {
        tool->OnHold();
        const engine::Vector3 at = Common::PointerWorld(camera, pointer.position);
        tool->transform()->SetPosition({at.x + _dragOffset.x, at.y + _dragOffset.y, _dragOffset.z});
    }
    if (pointer.up) {
        tool->OnReleased();
        _currentTool = nullptr;
    }
}

// Drops the tool without calling OnReleased.
void ToolDragManager::OnDisable() { _currentTool = nullptr; }

void ToolDragManager::Describe(engine::Schema<ToolDragManager>& s) {
    s.Base<engine::Behaviour>();
    s.Field("layerMask", &ToolDragManager::layerMask);
}

}  // namespace Velmora::Trickset::ShoesPolish
