/*
 * Carries one picked object with the pointer and hands it back on release. MoveSingleTool is
 * called once a frame and keeps the drag in the caller's isDragging and selectedGameObject,
 * running the level's optional steps on the way. PickKeepingHome and ReleaseToHome build the usual
 * steps, linked by the home position that the first writes and the second reads.
 */
#include "levels/common/SingleToolDrag.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "levels/common/CameraPick.h"
#include "levels/common/GameplaySfx.h"

namespace Velmora::Trickset::Common {

engine::Vector3 PrimaryPointerWorld(const engine::Camera* camera) {
    return PointerWorld(camera, engine::Input::PrimaryPointer().position);
}

bool MoveSingleTool(const engine::Camera* camera, const engine::LayerMask& componentsLayer, bool& isDragging,
                    engine::Ref<engine::GameObject>& selectedGameObject, const SingleToolSteps& steps) {
    const engine::PointerState pointer = engine::Input::PrimaryPointer();
    // Press, held and release are separate tests, not alternatives, so a newly picked object can
    // already move to the pointer in the frame of the press.
    if (pointer.down)
        if (engine::Collider2D* hit = CameraPick(camera, pointer.position, componentsLayer.value)) {
            engine::GameObject* object = hit->gameObject();
            if (!steps.pick || steps.pick(*object)) {
                selectedGameObject = object;
                isDragging = true;
            }
        }
    if (pointer.held && isDragging && selectedGameObject) {
        selectedGameObject->transform()->SetPosition(steps.pointer ? steps.pointer() : PrimaryPointerWorld(camera));
        if (steps.moved) steps.moved(*selectedGameObject);
    }
    if (pointer.up && selectedGameObject) {
        // Only the flag is cleared here. Clearing the selection is left to the release step, as
        // SendHome does; a selection that stays set is released again at the next pointer up.
        isDragging = false;
        if (steps.release) steps.release(*selectedGameObject);
        return true;
    }
    return false;
}

void SendHome(engine::Ref<engine::GameObject>& selectedGameObject, engine::Vector3 home, float seconds) {
    StopGameplaySfx(Velmora::Core::AudioSources::gameplaySounds);
    if (engine::GameObject* object = selectedGameObject.get())
        engine::tweens::LocalMove(object->transform(), home, seconds);
    selectedGameObject.reset();
}

// The returned function holds a reference to home, which must outlive it.
std::function<bool(engine::GameObject& hit)> PickKeepingHome(engine::Vector3& home) {
    return [&home](engine::GameObject& hit) {
        home = hit.transform()->localPosition();
        return true;
    };
}

std::function<void(engine::GameObject& released)> ReleaseToHome(engine::Ref<engine::GameObject>& selectedGameObject,
                                                                const engine::Vector3& home, float seconds) {
    // Home is captured by reference and so read at the release, which picks up the value the pick
    // stored after this function was built. The selection is held by reference too, and both must
    // outlive the returned function.
    return [&selectedGameObject, &home, seconds](engine::GameObject&) { SendHome(selectedGameObject, home, seconds); };
}

}  // namespace Velmora::Trickset::Common
