/*
 * Lets the finger push the carrot sideways and notes when the carrot first reaches the knife.
 * DragManager raises isDragging on the carrot it picks and lowers it on release, while Cutter
 * raises isCarrotInteract from the physics callback. CarrotSlicingManager reads both flags and
 * cuts only while both are set.
 */
#include "levels/rub/CarrotSlicing/Carrot.h"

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

namespace Velmora::Trickset::CarrotSlicing {

namespace {
constexpr float kMinX = -1.8f, kMaxX = 1.8f;  // world units
}  // namespace

void Carrot::Describe(engine::Schema<Carrot>& s) {
    s.Base<engine::Behaviour>();
    s.Field("isDragging", &Carrot::isDragging);
    s.Field("carrotChild", &Carrot::carrotChild);
}

void Cutter::Describe(engine::Schema<Cutter>& s) {
    s.Base<engine::Behaviour>();
    s.Field("isCarrotInteract", &Cutter::isCarrotInteract);
}

void Cutter::OnTriggerEnter2D(engine::Collider2D* other) {
    // The flag is only ever raised here, so lifting the carrot off the blade and coming back needs
    // no new contact.
    if (other && other->gameObject()->GetComponent<Carrot>()) isCarrotInteract = true;
}

void DragManager::Describe(engine::Schema<DragManager>& s) {
    s.Base<engine::Behaviour>();
    s.Field("_dragOffset", &DragManager::_dragOffset);
    s.Field("_currentCarrot", &DragManager::_currentCarrot);
    s.Field("layerMask", &DragManager::layerMask);
}

void DragManager::Update() {
    if (Common::InputHeldOrOverUI()) return;
    const engine::PointerState pointer = engine::Input::PrimaryPointer();
    const engine::Camera* camera = engine::Camera::main();
    if (pointer.down) {
        engine::Collider2D* hit = Common::CameraPick(camera, pointer.position, layerMask);
        if (Carrot* carrot = hit ? hit->gameObject()->GetComponent<Carrot>() : nullptr) {
            _currentCarrot = carrot;
            carrot->isDragging = true;
            const engine::Vector3 at = Common::PointerWorld(camera, pointer.position);
            const engine::Vector3 p = carrot->transform()->position();
            // x keeps the grab distance so the carrot does not jump to the pointer, but z is the
            // carrot's own depth, used unchanged below. A carrot at x 1.0 grabbed at 1.3 stores
            // -0.3; a pointer at 2.5 then asks for 2.2 and is clamped to 1.8.
            _dragOffset = engine::Vector3(p.x - at.x, p.y - at.y, p.z);
        }
    }
    if (pointer.held && _currentCarrot) {
        const engine::Vector3 p = Common::PointerWorld(camera, pointer.position);
        engine::Transform* t = _currentCarrot->transform();
        t->SetPosition(engine::Vector3(std::clamp(p.x + _dragOffset.x, kMinX, kMaxX), t->position().y, _dragOffset.z));
    }
    if (pointer.up && _currentCarrot) {
        Common::StopGameplaySfx(Velmora::Core::AudioSources::gameplaySounds);
        // The flag has to drop before the reference is reset.
        _currentCarrot->isDragging = false;
        _currentCarrot.reset();
    }
}

}  // namespace Velmora::Trickset::CarrotSlicing
