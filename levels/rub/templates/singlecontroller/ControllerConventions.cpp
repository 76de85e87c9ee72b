/*
 * Gives a level its input gate, its pointer position on the plane z = 0, for which PlaneDepth
 * supplies the depth PlanePoint takes, and an ending that runs once.
 */
#include "levels/rub/templates/singlecontroller/ControllerConventions.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/data/SceneEvent.h"
#include "engine/render/Camera.h"
#include "framework/events/EventsManager.h"
#include "levels/common/GameplaySfx.h"
#include "levels/common/InputGate.h"

namespace Velmora::Trickset::SingleController {

bool FrameGated() { return Common::InputHeldOrOverUI(); }

bool PressOverUI() { return EventsManager::IsPointerOverUI(); }

float PlaneDepth(const engine::Camera* camera) {
    // A camera at z = -10 gives 10, the distance to the plane when it looks straight along z.
    return camera ? std::abs(camera->transform()->position().z) : 0.0f;
}

engine::Vector3 PlanePoint(const engine::Camera* camera, engine::Vector2 screen, float depth) {
    if (!camera) return engine::Vector3(0.0f);
    engine::Vector3 p = camera->ScreenToWorldPoint(engine::Vector3(screen, depth));
    p.z = 0.0f;
    return p;
}

void PlayControllerSfx(const std::string& name) {
    Common::PlayGameplaySfx(Velmora::Core::AudioSources::gameplaySounds2, name);
}

bool TriggerCompleteOnce(engine::Component* owner, const Completion& c) {
    if (c.isComplete) return false;
    // Set before the listeners run, so one that calls back in here gets false instead of a second
    // ending. The struct is const, but this member refers to the level's own flag.
    c.isComplete = true;
    PlayControllerSfx(c.completeSfxName);
    c.onLevelCompleteStarted.Invoke();
    EventsManager::onDisableUI();
    EventsManager::ScheduleLevelComplete(owner, c.completeDelay);
    return true;
}

}  // namespace Velmora::Trickset::SingleController
