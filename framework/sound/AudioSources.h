#pragma once
#include <string>

namespace Velmora::Core {

/// The sound service's channels, in order: music, two gameplay/interface channels, voice-overs.
enum class AudioSources { bgMusic = 0, gameplaySounds = 1, gameplaySounds2 = 2, vocalAppreicate = 3 };

/// Framework clips; a member's name is its clip file name under "Sounds/Gameplay/".
enum class SoundSFX { none = 0, Tap = 1, stretchSlider = 2, hintAppear = 3, snakeeat = 4, hintAlert = 5 };

/// The member's name ("gameplaySounds"), or its number for a value outside the enumeration.
inline std::string ToString(AudioSources channel) {
    switch (channel) {
        case AudioSources::bgMusic: return "bgMusic";
        case AudioSources::gameplaySounds: return "gameplaySounds";
        case AudioSources::gameplaySounds2: return "gameplaySounds2";
        case AudioSources::vocalAppreicate: return "vocalAppreicate";
    }
    return std::to_string(static_cast<int>(channel));
}

/// The member's name ("Tap"), or its number for a value outside the enumeration.
inline std::string ToString(SoundSFX clip) {
    switch (clip) {
        case SoundSFX::none: return "none";
        case SoundSFX::Tap: return "Tap";
        case SoundSFX::stretchSlider: return "stretchSlider";
        case SoundSFX::hintAppear: return "hintAppear";
        case SoundSFX::snakeeat: return "snakeeat";
        case SoundSFX::hintAlert: return "hintAlert";
    }
    return std::to_string(static_cast<int>(clip));
}

}  // namespace Velmora::Core
