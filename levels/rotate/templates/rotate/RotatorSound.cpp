/*
 * Starts a looping clip on a channel that is silent, and tells blank clip names from usable ones.
 */
#include "levels/rotate/templates/rotate/RotatorSound.h"

#include "framework/service/ServiceManager.h"
#include "framework/sound/SoundManager.h"
#include "framework/sound/SoundManagerConst.h"

namespace Velmora::Trickset::Rotate {

bool IsBlank(const std::string& name) { return name.find_first_not_of(" \t\r\n\f\v") == std::string::npos; }

bool PlayLoopUnlessPlaying(Velmora::Core::AudioSources channel, const std::string& clip) {
    if (IsBlank(clip)) return false;
    Velmora::Core::ServiceManager* service = Velmora::Core::ServiceManager::instance();
    Velmora::Core::SoundManager* sound = service ? service->soundManager.get() : nullptr;
    if (!sound) return false;
    // A busy channel keeps what it plays, even another clip, and the result is still true: it does
    // not mean that this call started `clip`.
    if (!sound->isAudioPlaying(channel))
        sound->PlaySound(channel, Velmora::Core::SoundManagerConst::gameplaySounds, clip, true);
    return true;
}

}  // namespace Velmora::Trickset::Rotate
