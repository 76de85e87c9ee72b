#pragma once
// A looping clip on a level's own audio source whose volume and pitch the level sets every frame
// (a scream that swells while held). It obeys the player's sound switch: stopped while it is off,
// started again when it comes back on.

namespace engine {
class AudioSource;
}  // namespace engine

namespace Velmora::Trickset::Common {

/// Loops the source's clip at `volume` (0..1) and `pitch` (a factor) this frame; stops it while
/// the sound switch is off. Nothing without a source or a clip.
void HoldOwnLoop(engine::AudioSource* source, float volume, float pitch);

}  // namespace Velmora::Trickset::Common
