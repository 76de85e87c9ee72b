/*
 * Plays the button click through the sound service held by the service object.
 */
#include "framework/selection/TapSound.h"

#include "framework/service/ServiceManager.h"
#include "framework/sound/AudioSources.h"
#include "framework/sound/SoundManager.h"
#include "framework/sound/SoundManagerConst.h"

namespace Velmora::Trickset {

void PlayTapSound() {
    using namespace Velmora::Core;
    ServiceManager* service = ServiceManager::instance();
    // The conditional gives null when there is no service object, so this one test covers both
    // missing links.
    if (SoundManager* sounds = service ? service->soundManager.get() : nullptr)
        sounds->PlaySound(AudioSources::gameplaySounds, SoundManagerConst::gameplaySounds, SoundSFX::Tap, false);
}

}  // namespace Velmora::Trickset
