#pragma once
// The conventions of the single-controller levels (one component on the level object does it
// all): the per-frame input gate, the press test, the world point on the plane z = 0, the sound
// routine and the completion, once.
#include <string>

#include "engine/core/Math.h"

namespace engine {
class Camera;
class Component;
class SceneEvent;
}  // namespace engine

namespace Velmora::Trickset::SingleController {

/// True while the per-frame handler does nothing: the game holds level input
/// (GameBase::isInputDisabled, GameBase::isInternetPanel) or the pointer is over the interface.
bool FrameGated();
/// The second interface test of the press frame: true when the press belongs to the interface.
bool PressOverUI();
/// The screen point (pixels) on the plane z = 0 as seen by `camera`: converted at `depth` world
/// units in front of it (the camera's distance from the plane), z set to 0. Zero without a camera.
engine::Vector3 PlanePoint(const engine::Camera* camera, engine::Vector2 screen, float depth);
/// The camera's distance from the plane z = 0 (|camera z|); 0 without a camera.
float PlaneDepth(const engine::Camera* camera);
/// The levels' `PlayGameplaySfx(name)`: the clip from "Sounds/Gameplay/" on gameplaySounds2, not
/// looped; a blank name or no sound service plays nothing.
void PlayControllerSfx(const std::string& name);

/// What the completion of a single-controller level does, with the level's own fields.
struct Completion {
    /// The level's `isComplete`; set here, and nothing happens when it already is.
    bool& isComplete;
    const std::string& completeSfxName;
    /// Raised at the completion; its listeners come from the level object.
    engine::SceneEvent& onLevelCompleteStarted;
    /// Seconds from the completion to the completion request.
    float completeDelay;
};

/// `TriggerComplete`: once per run sets `isComplete`, plays the completion sound, raises the
/// event, hides the interface and schedules the completion on `owner` (so leaving stops it).
/// False when the level was already complete.
bool TriggerCompleteOnce(engine::Component* owner, const Completion& c);

}  // namespace Velmora::Trickset::SingleController
