#pragma once
#include <optional>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/data/AssetRef.h"
#include "framework/sound/AudioSources.h"
#include "framework/sound/LoadFromResources.h"

namespace engine { template <typename T> class Schema; }

namespace Velmora::Core {

/// The sound service's data: one audio source per channel (child objects named after the
/// channels), the background playlist and the clip loader.
class SoundManagerModel : public engine::Behaviour {
public:
    /// Number of channels (members of the AudioSources enumeration).
    static constexpr int kTotalAudioSources = 4;

    /// The channel sources in channel order, built on first access when there are none: a child
    /// object per channel, named after its member, with an audio source that does not play on
    /// creation. An entry reads null once its source is destroyed.
    const std::vector<engine::Ref<engine::AudioSource>>& AudioSources();
    /// True when the channel sources exist (without building them).
    bool hasAudioSources() const { return !audioSources.empty(); }

    /// The background playlist (empty until the service loads the music folder).
    const std::vector<engine::AssetRef<engine::AudioClip>>& bgAudioClips() const { return backgroundAudioClips; }
    void SetBgAudioClips(std::vector<engine::AssetRef<engine::AudioClip>> clips) {
        backgroundAudioClips = std::move(clips);
    }
    /// The clip loader, created on first access.
    LoadFromResources& Load();
    /// Number of channels (4).
    int totalAudioSources() const { return kTotalAudioSources; }

    static void Describe(engine::Schema<SoundManagerModel>& s);

private:
    std::vector<engine::Ref<engine::AudioSource>> audioSources;
    std::vector<engine::AssetRef<engine::AudioClip>> backgroundAudioClips;
    std::optional<LoadFromResources> load;
};

}  // namespace Velmora::Core
