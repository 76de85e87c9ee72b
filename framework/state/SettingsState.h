#pragma once

namespace Velmora::Core {

/// The player's stored switches and the rate-us bookkeeping. A stored bool is 1 or 0 and reads
/// true only when it equals 1. Reading or writing the music and sound switches also applies them
/// to the sound service (ServiceManager::instance()->soundManager) when there is one.
class SettingsState {
public:
    /// Cache of the sound switch: filled from "SoundState" on first use in each engine, updated by
    /// every SetSoundState; SoundState() returns it rather than the store.
    static inline bool soundState = true;

    /// Music switch ("MusicState", default true); reading applies it with TurnMusic.
    static bool MusicState();
    /// Stores the music switch, then applies it with TurnMusic.
    static void SetMusicState(bool value);
    /// Haptics switch ("HapticsState", default true).
    static bool HapticState();
    static void SetHapticState(bool value);
    /// Sound switch (the cache); reading re-applies it to channels 1-3 with TurnSoundEffects.
    static bool SoundState();
    /// Stores the sound switch, applies it with TurnSoundEffects, then updates the cache.
    static void SetSoundState(bool value);
    /// The player rated the game ("Rated", default false).
    static bool IsRated();
    static void SetIsRated(bool value);
    /// The privacy notice was accepted once ("FormAppeared", default false).
    static bool IsFormAppeared();
    static void SetIsFormAppeared(bool value);
    /// The selection screen's automatic level entry fired ("IsAutoLevel", default false).
    static bool IsAutoLevel();
    static void SetIsAutoLevel(bool value);

    /// The rate-us popup was offered at `level` ("Rate_" + the level in decimal).
    static bool IsRateDisplayed(int level);
    /// Stores 1 under "Rate_" + the level in decimal.
    static void SetRateDisplayed(int level);

private:
    static void EnsureSoundStateLoaded();
};

}  // namespace Velmora::Core
