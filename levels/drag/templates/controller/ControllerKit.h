#pragma once
// What every level controller copy does the same way: its camera, the level input gate, the
// pointer in the world, picking a piece under the pointer, the sound routine, clips on a level's
// own audio sources, and the completion request. A copy keeps its own component, names and
// defaults and calls these; its differences are one row of ControllerOptions.
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Math.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"

namespace engine {
class AudioClip;
class AudioSource;
class Camera;
class Component;
class SceneEvent;
class Transform;
}  // namespace engine

namespace Velmora::Trickset::Controller {

/// Which camera a copy reads the pointer through.
enum class CameraChoice {
    GameplayElseMain,  ///< the gameplay controller's camera, else the scene's main camera
    MainOnly,          ///< the scene's main camera
    GameplayOnly,      ///< the gameplay controller's camera, no fallback
};

/// How a copy turns the pointer into a world point.
enum class PointerPlane {
    ControllerPlane,  ///< depth |camera z - controller z|, result at the controller's z
    ZeroPlane,        ///< depth |camera z|, result at z 0
    ControllerDepthAtZero,  ///< depth |camera z - controller z|, result at z 0
};

/// The camera of `choice` now (null when there is none).
engine::Camera* ChooseCamera(CameraChoice choice);
/// True while level input is held: `complete`, input disabled or the no-network notice.
bool Gated(bool complete);
/// True while the pointer is over an interface element.
bool OverInterface();
/// The primary pointer in the world, through `camera` (the scene's main camera when null), in
/// the plane of `plane`; `controller` is the copy's own transform. Origin without any camera.
engine::Vector3 PointerWorld(engine::Camera* camera, PointerPlane plane, const engine::Transform* controller);

/// The sound routine every copy carries as PlayGameplaySfx: nothing for a blank name or without
/// the sound service; otherwise the clip of "Sounds/Gameplay/" on channel 2, not looped.
void PlayGameplaySfx(const std::string& sfxName);
/// The same clip looped on channel 2 (a level's song); nothing for a blank name or without the
/// sound service.
void PlayGameplayLoop(const std::string& sfxName);
/// Stops channel 2, and says whether it still plays (false without the sound service).
void StopGameplayChannel();
bool GameplayChannelPlaying();
/// Plays a level's own audio source when it is set and the sound switch is on (a level's own
/// clips obey the switch as every other sound does).
void PlayOwnSource(engine::AudioSource* source);

/// Loops `clip` on a level's own source unless it already plays, the sound switch is off or the
/// source or clip is missing.
void PlayOwnLoop(engine::AudioSource* source, const std::shared_ptr<engine::AudioClip>& clip);
/// Stops a level's own source when it plays and clears its loop flag.
void StopOwnLoop(engine::AudioSource* source);
/// Plays `clip` once where `camera` stands (the scene's main camera when null), on an object of
/// its own, unless the sound switch is off or there is no clip or camera.
void PlayOneShotAtCamera(const std::shared_ptr<engine::AudioClip>& clip, engine::Camera* camera);

/// The win every copy ends with: raises `onStarted`, hides the interface, then asks for the
/// level's completion `delay` seconds later on unscaled time, owned by `owner` (which also sets
/// the input gate). With `gateInput` the copy sets the gate itself first; a non-blank `clip`
/// plays through the sound routine before the event.
void RequestCompletion(engine::Component& owner, engine::SceneEvent& onStarted, float delay, bool gateInput = false,
                       const std::string& clip = {});

/// The piece under `point`: the 2D collider overlapping it among `mask`, then the component T on
/// that collider's object or its nearest ancestor that has one. Null when there is none.
template <typename T>
T* PieceAt(engine::Vector2 point, engine::LayerMask mask) {
    engine::Collider2D* hit = engine::Physics2D::OverlapPoint(point, mask);
    return hit ? hit->gameObject()->template GetComponentInParent<T>(true) : nullptr;
}

}  // namespace Velmora::Trickset::Controller
