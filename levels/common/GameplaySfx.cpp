/*
 * Plays and stops gameplay sounds along two paths. Named clips go to a channel of the sound
 * service, which is looked up anew at each call. A clip on a level's own source bypasses the
 * service, so that path reads the sound switch itself.
 */
#include "levels/common/GameplaySfx.h"

#include <algorithm>
#include <cctype>

#include "engine/audio/AudioSource.h"
#include "framework/service/ServiceManager.h"
#include "framework/sound/SoundManager.h"
#include "framework/sound/SoundManagerConst.h"
#include "framework/state/SettingsState.h"

namespace Velmora::Trickset::Common {

namespace {

// An empty string counts as blank, because all_of is true over no characters. The unsigned char
// parameter matters: isspace is undefined for negative values, which a plain char can hold.
bool IsBlank(const std::string& s) {
    return std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

Velmora::Core::SoundManager* Sound() {
    Velmora::Core::ServiceManager* service = Velmora::Core::ServiceManager::instance();
    return service ? service->soundManager.get() : nullptr;
}

}  // namespace

void PlayGameplaySfx(Velmora::Core::AudioSources channel, const std::string& clipName) {
    if (IsBlank(clipName)) return;
    if (Velmora::Core::SoundManager* sound = Sound())
        sound->PlaySound(channel, Velmora::Core::SoundManagerConst::gameplaySounds, clipName, false);
}

void StopGameplaySfx(Velmora::Core::AudioSources channel) {
    if (Velmora::Core::SoundManager* sound = Sound()) sound->StopSound(channel);
}

void PlayOnOwnSource(engine::AudioSource* source, const std::shared_ptr<engine::AudioClip>& clip, float volumeScale) {
    if (!source || !clip || !Velmora::Core::SettingsState::SoundState()) return;
    // The scale is clamped, so 1.5 plays as 1 and a negative value as 0.
    source->PlayOneShot(clip, std::clamp(volumeScale, 0.0f, 1.0f));
}

}  // namespace Velmora::Trickset::Common
