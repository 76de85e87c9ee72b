#pragma once
// The steps every move-object level shares (a tool pressed on its own collider and pushed about
// by the finger): the per-frame gate, the press pick, the rest watch that stops the work sound,
// and the release. Each level keeps the fields in its own controller and passes them in.
#include "engine/core/LayerMask.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "framework/sound/AudioSources.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace Velmora::Trickset::MoveObject {

/// True while the controller's MoveObject() does not run this frame: level input is held
/// (GameBase::isInputDisabled, GameBase::isInternetPanel) or the pointer is over the interface.
bool FrameGated();

/// The press pick: the object of the first collider on `layer` under the screen point (pixels)
/// through `camera`; null on a miss or without a camera (the selection then stays as it was).
engine::GameObject* PressPick(const engine::Camera* camera, engine::Vector2 screen, const engine::LayerMask& layer);

/// The rest watch, on a controller's own fields.
struct Rest {
    /// The pointer's screen position of the previous held frame, pixels.
    const engine::Vector3& lastMousePosition;
    /// Seconds the finger has rested so far.
    float& stationaryTime;
    /// Pixels of movement per frame that still count as resting.
    float stationaryThreshold;
    /// Seconds of rest before the work sound stops.
    float stationaryDuration;
    /// The channel the level's work sound plays on.
    Velmora::Core::AudioSources workChannel;
};

/// One held frame at `screen` (pixels): a finger within the threshold rests, and after the full
/// rest the line "Stationary phase detected" is logged, the work channel stopped and the time
/// begun again; a finger that moved begins it again at once. True when the finger moved.
/// `lastMousePosition` is left to the caller, which may still need the frame's movement.
bool RestStep(const Rest& r, engine::Vector3 screen);

/// The release: with a selection, stops the work channel and clears the selection and
/// `isDragging`. False (and nothing changed) without a selection.
bool Release(engine::Ref<engine::GameObject>& selection, bool& isDragging, Velmora::Core::AudioSources workChannel);

}  // namespace Velmora::Trickset::MoveObject
