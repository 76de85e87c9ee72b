/*
 * Looks up the sound service through the service object on each call, keeping no pointer of its
 * own, and plays the button tap through it; without a service object the tap does nothing.
 */
#include "framework/sound/ServiceSounds.h"

#include "framework/service/ServiceManager.h"
#include "framework/sound/AudioSources.h"
#include "framework/sound/SoundManager.h"
#include "framework/sound/SoundManagerConst.h"

namespace Velmora::Trickset {

Velmora::Core::SoundManager* ServiceSounds() {
    Velmora::Core::ServiceManager* service = Velmora::Core::ServiceManager::instance();
    return service ? service->soundManager.get() : nullptr;
}

void PlayTapSound() {
    using namespace Velmora::Core;
    if (SoundManager* sounds = ServiceSounds())
        sounds->PlaySound(AudioSources::gameplaySounds, SoundManagerConst::gameplaySounds, SoundSFX::Tap, false);
}

}  // namespace Velmora::Trickset
