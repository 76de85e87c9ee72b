#include "framework/sound/SoundPlayHelper.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/data/Schema.h"
#include "framework/state/SettingsState.h"

namespace Velmora::Core {

void SoundPlayHelper::Awake() {
    if (auto* source = GetComponent<engine::AudioSource>()) source->playOnAwake = false;
}

void SoundPlayHelper::OnEnable() {
    auto* source = GetComponent<engine::AudioSource>();
    if (!source || !SettingsState::SoundState()) return;
    // A source listed after this component is enabled after it: let it start itself then.
    if (source->isActiveAndEnabled()) source->Play();
    else source->playOnAwake = true;
}

void SoundPlayHelper::OnDisable() {
    if (auto* source = GetComponent<engine::AudioSource>()) engine::Destroy(source);
}

void SoundPlayHelper::Describe(engine::Schema<SoundPlayHelper>& s) { s.Base<engine::Behaviour>(); }

}  // namespace Velmora::Core
