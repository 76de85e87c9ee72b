#pragma once
// The sound helpers of the second collection. Clip names are names under "Sounds/Gameplay/";
// every sound here obeys the player's sound switch, also a clip on a level's own audio source.
#include <memory>
#include <string>

#include "framework/sound/AudioSources.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace Velmora::Trickset::Common {

/// Plays a gameplay clip once (no loop) on a channel; a blank name, or no service object or
/// sound service, plays nothing (the `PlayGameplaySfx` / `PlaySfx` / `PlayGameplaySound` of the
/// levels).
void PlayGameplaySfx(Velmora::Core::AudioSources channel, const std::string& clipName);
/// Stops a channel (nothing without the sound service).
void StopGameplaySfx(Velmora::Core::AudioSources channel);
/// Plays a clip once on a level's own source at `volumeScale` (0..1), unless the sound switch is
/// off or the source or clip is missing.
void PlayOnOwnSource(engine::AudioSource* source, const std::shared_ptr<engine::AudioClip>& clip,
                     float volumeScale = 1.0f);

}  // namespace Velmora::Trickset::Common
