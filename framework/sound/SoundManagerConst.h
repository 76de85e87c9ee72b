#pragma once

namespace Velmora::Core {

/// Resource folders of the sound service. The folders that clip names are appended to end in "/";
/// the music folders are loaded whole and carry none.
struct SoundManagerConst {
    static constexpr const char* backgroundMusicPath = "Sounds/Music/Background";
    static constexpr const char* celebMusicPath = "Sounds/Music/Celeb Screen";
    static constexpr const char* gameplaySounds = "Sounds/Gameplay/";
    static constexpr const char* voiceOver = "Sounds/Voice Overs/";
    static constexpr const char* persuasive = "Sounds/Persuasive/";
    static constexpr const char* selectionScreenMusicPath = "Sounds/Music/Selection Screen";
    static constexpr const char* appreciative = "Sounds/Appreciative/";
};

}  // namespace Velmora::Core
