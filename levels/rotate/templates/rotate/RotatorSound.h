#pragma once
// The turning loop of the swipe rotators, on a gameplay channel; it obeys the sound switch as
// every gameplay channel does.
#include <string>

#include "framework/sound/AudioSources.h"

namespace Velmora::Trickset::Rotate {

/// Starts `clip` of "Sounds/Gameplay/" looping on `channel` unless the channel already plays;
/// false (nothing played) for a blank name or without the sound service.
bool PlayLoopUnlessPlaying(Velmora::Core::AudioSources channel, const std::string& clip);

/// True for an empty name or one of white space only.
bool IsBlank(const std::string& name);

}  // namespace Velmora::Trickset::Rotate
