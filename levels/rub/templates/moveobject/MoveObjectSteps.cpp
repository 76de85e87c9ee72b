/*
 * Carries a drag from picking the pressed object, through watching held frames for rest, to
 * letting go, with the state between frames kept in the caller's own fields.
 */
#include "levels/rub/templates/moveobject/MoveObjectSteps.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "levels/common/CameraPick.h"
#include "levels/common/GameplaySfx.h"
#include "levels/common/InputGate.h"

namespace Velmora::Trickset::MoveObject {

bool FrameGated() { return Common::InputHeldOrOverUI(); }

engine::GameObject* PressPick(const engine::Camera* camera, engine::Vector2 screen, const engine::LayerMask& layer) {
    engine::Collider2D* hit = Common::CameraPick(camera, screen, layer.value);
    return hit ? hit->gameObject() : nullptr;
}

bool RestStep(const Rest& r, engine::Vector3 screen) {
    if (glm::distance(screen, r.lastMousePosition) > r.stationaryThreshold) {
        // The struct is const here, but this member is a reference, so the write reaches the
        // controller's own timer.
        r.stationaryTime = 0.0f;
        return true;
    }
    r.stationaryTime += engine::Time::deltaTime();
    if (r.stationaryTime >= r.stationaryDuration) {
        engine::Log::Info("Stationary phase detected");
        Common::StopGameplaySfx(r.workChannel);
        // Starting over lets a finger that stays put trigger again: with a duration of 0.5, at
        // about 0.5 s and again near 1 s.
        r.stationaryTime = 0.0f;
    }
    return false;
}

bool Release(engine::Ref<engine::GameObject>& selection, bool& isDragging, Velmora::Core::AudioSources workChannel) {
    if (!selection) return false;
    Common::StopGameplaySfx(workChannel);
    selection = nullptr;
    isDragging = false;
    return true;
}

}  // namespace Velmora::Trickset::MoveObject
