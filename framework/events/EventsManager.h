#pragma once
#include <map>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/tween/TweenHandle.h"

namespace Velmora::Trickset {

/// Static hub between the levels and the framework: a level announces that it is finished, asks
/// the interface to hide its buttons, or asks for a camera shake. Never instantiated.
class EventsManager {
public:
    /// The current level is finished.
    static inline engine::Event<> levelComplete;
    /// Hide the level's interface buttons now.
    static inline engine::Event<> disableUI;
    /// Shake the camera.
    static inline engine::Event<> shakeCamera;

    /// One pending scheduled completion per owner, keyed by the owner's instance id. Entries whose
    /// call is no longer active (owner destroyed, engine gone) are dropped before it is returned.
    static std::map<int, engine::TweenHandle>& pendingLevelCompleteTweens();

    /// Raises levelComplete; nothing at all without listeners.
    static void onLevelComplete();
    /// Raises disableUI; nothing at all without listeners.
    static void onDisableUI();
    /// Raises shakeCamera; nothing at all without listeners.
    static void onShakeCamera();

    /// Holds level input and raises levelComplete after `delay` seconds of unscaled time. With a
    /// live owner at most one request is pending per owner (a second call returns the pending
    /// handle and ignores its delay) and the call dies with the owner's object; a null or
    /// destroyed owner gets a plain call that is neither recorded nor tied to anything.
    static engine::TweenHandle ScheduleLevelComplete(engine::Component* owner, float delay);

    /// False without an interface event system; otherwise whether touch 0 (or, with no touch,
    /// the mouse) is over an interface element.
    static bool IsPointerOverUI();
};

}  // namespace Velmora::Trickset
