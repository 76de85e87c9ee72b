#pragma once
// Whether a sound channel is playing, for the levels that restart a clip each time it ends.
#include "framework/sound/AudioSources.h"

namespace Velmora::Trickset::Common {

/// True while the sound service's channel plays; false without the service.
bool GameplayChannelPlaying(Velmora::Core::AudioSources channel);

}  // namespace Velmora::Trickset::Common
