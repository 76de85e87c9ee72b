/*
 * Keeps a looping source in step with the sound switch and the level's values; a flipped switch is
 * noticed only at the next call.
 */
#include "levels/common/OwnLoop.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "framework/state/SettingsState.h"

namespace Velmora::Trickset::Common {

void HoldOwnLoop(engine::AudioSource* source, float volume, float pitch) {
    if (!source || !source->clip) return;
    if (!Velmora::Core::SettingsState::SoundState()) {
        if (source->isPlaying()) source->Stop();
        return;
    }
    source->loop = true;
    source->volume = std::clamp(volume, 0.0f, 1.0f);
    source->pitch = pitch;
    // Play is called only on a silent source, so calls made every frame adjust the running loop
    // instead of starting it again.
    if (!source->isPlaying()) source->Play();
}

}  // namespace Velmora::Trickset::Common
