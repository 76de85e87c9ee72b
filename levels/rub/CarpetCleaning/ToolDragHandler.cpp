/*
 * Carries one tool at a time with the primary pointer. A press picks the tool under it and stores
 * the grip offset, holding moves the tool by that offset within fixed bounds, and lifting drops it
 * and sends it home. _currentTool links the three steps: it is empty between drags, and dragging
 * and dropping require it.
 */
#include "levels/rub/CarpetCleaning/ToolDragHandler.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "levels/common/CameraPick.h"
#include "levels/common/InputGate.h"
#include "levels/rub/CarpetCleaning/Tool.h"

namespace Velmora::Trickset::CarpetCleaning {

namespace {
// The carried tool's bounds, world units.
constexpr float kMinX = -5.0f, kMaxX = 5.0f;
constexpr float kMinY = -5.5f, kMaxY = 5.2f;
}  // namespace

void ToolDragHandler::Describe(engine::Schema<ToolDragHandler>& s) {
    s.Base<engine::Behaviour>();
    s.Field("layerMask", &ToolDragHandler::layerMask);
    s.Field("_dragOffset", &ToolDragHandler::_dragOffset);
    s.Field("_currentTool", &ToolDragHandler::_currentTool);
}

void ToolDragHandler::Update() {
    // While this gate is closed nothing below runs, neither picking, dragging nor dropping.
    if (Common::InputHeldOrOverUI()) return;
    const engine::PointerState pointer = engine::Input::PrimaryPointer();
    // Picking comes first so that a tool can follow the pointer in the very frame it is pressed;
    // dropping comes last because it clears _currentTool.
    if (pointer.down) TryPickTool();
    if (pointer.held && _currentTool) DragTool();
    if (pointer.up && _currentTool) DropTool();
}

void ToolDragHandler::TryPickTool() {
    const engine::Vector2 screen = engine::Input::PrimaryPointer().position;
    engine::Collider2D* hit = Common::CameraPick(engine::Camera::main(), screen, layerMask);
    Tool* tool = hit ? hit->gameObject()->GetComponent<Tool>() : nullptr;
    if (!tool) return;
    _currentTool = tool;
    tool->OnPick();
    const engine::Vector3 at = Common::PointerWorld(engine::Camera::main(), screen);
    const engine::Vector3 p = tool->transform()->position();
    // x and y are the gap between tool and finger, so the tool does not jump to the finger; z is
    // the tool's own depth, kept as it is.
    _dragOffset = engine::Vector3(p.x - at.x, p.y - at.y, p.z);
}

void ToolDragHandler::DragTool() {
    const engine::Vector3 p = Common::PointerWorld(engine::Camera::main(), engine::Input::PrimaryPointer().position);
    // The bounds limit the tool, not the finger. Picked at x 2.0 with the finger at 1.5, the
    // offset is 0.5; a finger at 4.8 asks for 5.3 and the tool stops at 5.0.
    _currentTool->transform()->SetPosition(engine::Vector3(std::clamp(p.x + _dragOffset.x, kMinX, kMaxX),
                                                           std::clamp(p.y + _dragOffset.y, kMinY, kMaxY),
                                                           _dragOffset.z));
}

void ToolDragHandler::DropTool() {
    _currentTool->OnDrop();
    _currentTool->ResetToInitialPosition();
    // Cleared last, since both calls above go through it.
    _currentTool.reset();
}

}  // namespace Velmora::Trickset::CarpetCleaning
