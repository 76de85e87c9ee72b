#pragma once
#include "engine/core/Behaviour.h"

namespace engine { template <typename T> class Schema; }

namespace Velmora::Trickset {

/// The lock overlay of a selection widget: it takes the widget's taps and shows the lock notice.
class LockedHandler : public engine::Behaviour {
public:
    /// The overlay's click (scene-wired): "Tap", then the screen's lock notice.
    void OnLockWidgetClick();
    /// "Tap" when the sound service exists.
    void playClickSound();

    static void Describe(engine::Schema<LockedHandler>& s);
};

}  // namespace Velmora::Trickset
