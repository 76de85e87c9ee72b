/*
 * Builds the channel sources and the clip loader on first use and hands out the same ones
 * afterwards.
 */
#include "framework/sound/SoundManagerModel.h"

#include "engine/core/GameObject.h"
#include "engine/data/Schema.h"

namespace Velmora::Core {

const std::vector<engine::Ref<engine::AudioSource>>& SoundManagerModel::AudioSources() {
    // A list filled through the schema field is used as it stands, and destroyed entries are not
    // rebuilt.
    if (!audioSources.empty()) return audioSources;
    audioSources.reserve(kTotalAudioSources);
    for (int i = 0; i < kTotalAudioSources; ++i) {
        engine::GameObject* child =
            engine::GameObject::Create(ToString(static_cast<Core::AudioSources>(i)), transform());
        auto* source = child->AddComponent<engine::AudioSource>();
        source->playOnAwake = false;
        // Added in channel order, because SoundManager indexes this list by the channel's number.
        audioSources.emplace_back(source);
    }
    return audioSources;
}

LoadFromResources& SoundManagerModel::Load() {
    if (!load) load.emplace();
    return *load;
}

void SoundManagerModel::Describe(engine::Schema<SoundManagerModel>& s) {
    s.Base<engine::Behaviour>();
    s.Field("audioSources", &SoundManagerModel::audioSources);
    s.Field("backgroundAudioClips", &SoundManagerModel::backgroundAudioClips);
}

}  // namespace Velmora::Core
