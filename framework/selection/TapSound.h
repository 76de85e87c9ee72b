#pragma once

namespace Velmora::Trickset {

/// The framework's button click: "Tap" on gameplaySounds from "Sounds/Gameplay/", not looped,
/// through the service object's sound service (silent without one or while sound is off).
void PlayTapSound();

}  // namespace Velmora::Trickset
