/*
 * Asks the sound service about one channel and keeps no state of its own, so a level has to ask
 * again to notice that a clip ended.
 */
#include "levels/common/ChannelState.h"

#include "framework/service/ServiceManager.h"
#include "framework/sound/SoundManager.h"

namespace Velmora::Trickset::Common {

bool GameplayChannelPlaying(Velmora::Core::AudioSources channel) {
    Velmora::Core::ServiceManager* service = Velmora::Core::ServiceManager::instance();
    Velmora::Core::SoundManager* sound = service ? service->soundManager.get() : nullptr;
    return sound && sound->isAudioPlaying(channel);
}

}  // namespace Velmora::Trickset::Common
