#pragma once

namespace Velmora::Core {
class SoundManager;
}

namespace Velmora::Trickset {

/// The service object's sound service, or null when it has none.
Velmora::Core::SoundManager* ServiceSounds();

/// The framework's button click: "Tap" on gameplaySounds from "Sounds/Gameplay/", not looped,
/// through the service object's sound service (silent without one or while sound is off).
void PlayTapSound();

}  // namespace Velmora::Trickset
