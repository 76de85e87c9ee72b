#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/data/AssetRef.h"
#include "framework/sound/AudioSources.h"

namespace Velmora::Core {

/// Loads the sound service's clips by resource path: folder + clip name, no separator added.
class LoadFromResources {
public:
    /// Extensions a clip name may carry; one of them is cut off, checked in this order.
    static constexpr std::array<std::string_view, 3> SupportedAudioExtensions = {".mp3", ".ogg", ".wav"};

    /// Trims the name and cuts one trailing supported extension (any letter case) once:
    /// " Tap.MP3 " -> "Tap", "a.mp3.wav" -> "a.mp3"; a blank name gives "".
    static std::string NormalizeAudioResourceName(std::string_view name);

    /// The clip at folder + the member's name, or null.
    engine::AssetRef<engine::AudioClip> GetAudioClip(const std::string& folder, SoundSFX clip) const;
    /// The clip at folder + the normalised name, or null. A blank name gives null silently, a
    /// missing clip null with one error naming it; a name that would leave its folder ("..", a
    /// leading "/", a backslash) gives null with one warning.
    engine::AssetRef<engine::AudioClip> GetAudioClip(const std::string& folder, std::string_view name) const;
    /// Every clip under `folder`, in path order (a missing folder logs one error).
    std::vector<engine::AssetRef<engine::AudioClip>> GetAudioClips(const std::string& folder) const;

    /// Same as GetAudioClip.
    engine::AssetRef<engine::AudioClip> GetAudioClipFromResources(const std::string& folder, SoundSFX clip) const {
        return GetAudioClip(folder, clip);
    }
    engine::AssetRef<engine::AudioClip> GetAudioClipFromResources(const std::string& folder,
                                                                  std::string_view name) const {
        return GetAudioClip(folder, name);
    }
    /// Same as GetAudioClips.
    std::vector<engine::AssetRef<engine::AudioClip>> GetAudioClipsFromResources(const std::string& folder) const {
        return GetAudioClips(folder);
    }

private:
    engine::AssetRef<engine::AudioClip> LoadPath(const std::string& folder, const std::string& name) const;
};

}  // namespace Velmora::Core
