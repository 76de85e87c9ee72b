/*
 * Turns a folder and a clip name into a resource path and loads the clip. Both GetAudioClip
 * overloads end in LoadPath, which checks the path and logs failures; only names given as text are
 * normalised first, while GetAudioClips loads a whole folder without these checks.
 */
#include "framework/sound/LoadFromResources.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"
#include "engine/data/Resources.h"

namespace Velmora::Core {

namespace {

// The cast matters: isspace is undefined for a negative char, which a non-ASCII byte can be.
bool IsBlank(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

bool EndsWithIgnoringCase(std::string_view text, std::string_view suffix) {
    // Keeps the iterator arithmetic below inside the text when it is shorter than the suffix.
    if (text.size() < suffix.size()) return false;
    return std::equal(suffix.begin(), suffix.end(), text.end() - static_cast<std::ptrdiff_t>(suffix.size()),
                      [](char a, char b) {
                          return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
                      });
}

// A clip name names a file inside its folder; anything that could climb out is refused.
bool LeavesFolder(std::string_view name) {
    // front() needs a name that is not empty; LoadPath returns for an empty one before asking.
    return name.front() == '/' || name.find("..") != std::string_view::npos ||
           name.find('\\') != std::string_view::npos || name.find('\0') != std::string_view::npos;
}

}  // namespace

std::string LoadFromResources::NormalizeAudioResourceName(std::string_view name) {
    while (!name.empty() && IsBlank(name.front())) name.remove_prefix(1);
    while (!name.empty() && IsBlank(name.back())) name.remove_suffix(1);
    for (std::string_view ext : SupportedAudioExtensions)
        if (EndsWithIgnoringCase(name, ext)) {
            name.remove_suffix(ext.size());
            // Stops after one cut, so "a.mp3.wav" keeps its ".mp3". A name that is just ".ogg"
            // becomes empty and loads nothing.
            break;
        }
    return std::string(name);
}

engine::AssetRef<engine::AudioClip> LoadFromResources::GetAudioClip(const std::string& folder, SoundSFX clip) const {
    return LoadPath(folder, ToString(clip));
}

engine::AssetRef<engine::AudioClip> LoadFromResources::GetAudioClip(const std::string& folder,
                                                                    std::string_view name) const {
    return LoadPath(folder, NormalizeAudioResourceName(name));
}

std::vector<engine::AssetRef<engine::AudioClip>> LoadFromResources::GetAudioClips(const std::string& folder) const {
    return engine::Resources::LoadAll<engine::AudioClip>(folder);
}

engine::AssetRef<engine::AudioClip> LoadFromResources::LoadPath(const std::string& folder,
                                                                const std::string& name) const {
    if (name.empty()) return {};
    if (LeavesFolder(name)) {
        engine::LogWarning("Sound clip name '{}' must stay inside its folder '{}'; nothing is loaded", name, folder);
        return {};
    }
    // The folder must bring its own final slash: "Sounds/Gameplay/" and "Tap" give
    // "Sounds/Gameplay/Tap".
    const std::string path = folder + name;
    std::string reason;
    // The check above saw only the name; this one covers the joined path, folder included.
    if (!engine::Resources::IsSafePath(path, &reason)) {
        engine::LogWarning("Sound clip: {}; nothing is loaded", reason);
        return {};
    }
    // A missing clip still plays nothing, but it is a fault of the content, so it is reported (the
    // level checker fails on it).
    std::string missing;
    auto clip = engine::Resources::Load<engine::AudioClip>(path, &missing);
    if (!clip) engine::LogError("Sound clip '{}' is missing: {}", path, missing);
    return clip;
}

}  // namespace Velmora::Core
