#pragma once
// What the self-drag levels share besides the item itself: clips, the pointer at an object's
// own depth, the interface of whichever gameplay scene runs the level, a level camera lent to
// that interface's canvas, calls and completions tied to the level object.
#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/TweenHandle.h"
#include "framework/sound/AudioSources.h"

namespace engine {
class Behaviour;
class Camera;
class Canvas;
class Component;
}  // namespace engine

namespace Velmora::Trickset {
class UIManager;
}

namespace Velmora::Trickset::SelfDrag {

using Channel = Velmora::Core::AudioSources;

/// Plays a clip of "Sounds/Gameplay/" on a channel (nothing without the sound service).
void PlayClip(Channel channel, const std::string& clip, bool loop = false);
/// Stops a channel.
void StopChannel(Channel channel);

/// The scene's main camera (null when none).
engine::Camera* MainCamera();
/// The world point under the primary pointer at the depth `at` has in front of `camera`: its
/// screen z as that camera projects it, so a dragged object keeps its depth. `at` itself
/// without a camera.
engine::Vector3 PointerWorldAt(const engine::Camera* camera, engine::Vector3 at);

/// The interface of the running level scene: the gameplay controller's, else the reward-level
/// controller's; null when neither runs (no log: a level works without it).
UIManager* GameplayInterface();

/// Lends a level's camera to the interface canvas and gives the old one back when released or
/// destroyed (with the level), so the next level finds the canvas as it was.
class CanvasCameraLease {
public:
    CanvasCameraLease() = default;
    ~CanvasCameraLease() { Release(); }
    CanvasCameraLease(const CanvasCameraLease&) = delete;
    CanvasCameraLease& operator=(const CanvasCameraLease&) = delete;

    /// The canvas on the running interface's object (null when none). When there is one and
    /// `camera` is given, its world camera becomes `camera`.
    engine::Canvas* Lend(engine::Camera* camera);
    /// Puts the canvas's old world camera back (once).
    void Release();

private:
    engine::Ref<engine::Canvas> canvas_;
    engine::Ref<engine::Camera> previous_;
    bool lent_ = false;
};

/// A call after `seconds` of unscaled (or scaled) time that dies with `owner`'s object.
engine::TweenHandle After(engine::Component* owner, float seconds, std::function<void()> fn, bool unscaled = true);

/// The self-drag completion: input held, the interface hidden, the completion scheduled
/// `delay` seconds later on `owner`.
void Complete(engine::Component* owner, float delay);

}  // namespace Velmora::Trickset::SelfDrag
