/*
 * Moves the potato with the pointer along y. A press picks the potato and stores its offset from
 * the pointer, holding applies that offset again, and release lets go. The isDragging flag set
 * here is what SlicingManager reads to decide whether movement may cut.
 */
#include "levels/rub/PotatoSlicing/PotatoDrag.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "levels/common/CameraPick.h"
#include "levels/common/GameplaySfx.h"
#include "levels/common/InputGate.h"

namespace Velmora::Trickset::PotatoSlicing {

namespace {
constexpr float kMinY = 0.0f, kMaxY = 4.0f;  // world units
}  // namespace

void PotatoDrag::Describe(engine::Schema<PotatoDrag>& s) {
    s.Base<engine::Behaviour>();
    s.Field("isDragging", &PotatoDrag::isDragging);
}

void DragManager::Describe(engine::Schema<DragManager>& s) {
    s.Base<engine::Behaviour>();
    s.Field("_dragOffset", &DragManager::_dragOffset);
    s.Field("_currentPotato", &DragManager::_currentPotato);
    s.Field("layerMask", &DragManager::layerMask);
}

void DragManager::Update() {
    // This level's drag does not test the interface.
    if (Common::InputHeld()) return;
    const engine::PointerState pointer = engine::Input::PrimaryPointer();
    const engine::Camera* camera = engine::Camera::main();
    // Press, hold and release are handled in this order, so the offset is ready before a move uses
    // it and a last move is applied before the potato is let go.
    if (pointer.down) {
        engine::Collider2D* hit = Common::CameraPick(camera, pointer.position, layerMask);
        if (PotatoDrag* potato = hit ? hit->gameObject()->GetComponent<PotatoDrag>() : nullptr) {
            _currentPotato = potato;
            potato->isDragging = true;
            const engine::Vector3 at = Common::PointerWorld(camera, pointer.position);
            const engine::Vector3 p = potato->transform()->position();
            // x and y are distances from the pointer, while z is the potato's own depth, written
            // back unchanged. Grabbing a potato at y 3 with the pointer at 2.5 stores 0.5, so it
            // does not jump to the finger.
            _dragOffset = engine::Vector3(p.x - at.x, p.y - at.y, p.z);
        }
    }
    if (pointer.held && _currentPotato) {
        const engine::Vector3 p = Common::PointerWorld(camera, pointer.position);
        engine::Transform* t = _currentPotato->transform();
        // With an offset of 0.5, a pointer at y 1 puts the potato at 1.5, and one at -1 gives
        // -0.5, which is raised to 0.
        t->SetPosition(engine::Vector3(t->position().x, std::clamp(p.y + _dragOffset.y, kMinY, kMaxY), _dragOffset.z));
    }
    if (pointer.up && _currentPotato) {
        Common::StopGameplaySfx(Velmora::Core::AudioSources::gameplaySounds);
        _currentPotato->isDragging = false;
        _currentPotato.reset();
    }
}

}  // namespace Velmora::Trickset::PotatoSlicing
