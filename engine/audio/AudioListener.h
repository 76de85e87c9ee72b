#pragma once
#include "engine/core/Behaviour.h"

namespace engine {

/// The ear of the scene. Its settings are global to the current engine's mix (there is no
/// positional sound): one volume over everything and a pause of everything.
class AudioListener : public Behaviour {
public:
    /// Gain over the whole mix, 0..1; 1 without an engine.
    static float volume();
    static void SetVolume(float volume);
    /// While paused every source is silent and holds its place (isPlaying stays true).
    static bool pause();
    static void SetPause(bool paused);
};

}  // namespace engine
