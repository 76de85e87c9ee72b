#pragma once
#include <map>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/data/AssetRef.h"
#include "framework/sound/AudioSources.h"
#include "framework/sound/SoundManagerConst.h"
#include "framework/sound/SoundManagerModel.h"

namespace engine { template <typename T> class Schema; }

namespace Velmora::Core {

/// The sound service: four channels (AudioSources), clips loaded on demand from folder + name,
/// the background playlist, voice-overs and volume fades. Every play operation is silent while
/// SettingsState::SoundState() is off. A channel outside the enumeration makes GetAudioSource
/// warn, and every operation given one then does nothing. Fades and the playlist are routines of
/// this component and stop when it is disabled.
class SoundManager : public engine::Behaviour {
public:
    /// The model on the same object, taken each time this component is enabled.
    engine::Ref<SoundManagerModel> references;
    /// The extra source of parallel voice-overs (an object "ParallelAudioSource"), if any.
    engine::Ref<engine::AudioSource> parallelAudioSource;
    /// The clip name (as given) that the parallel source holds.
    std::string oldAudioName;

    // ---- level-facing ----
    /// Replaces the channel's clip by folder + normalised name, sets its loop flag and starts it
    /// from the beginning. A blank name or a missing clip leaves the channel silent without a clip.
    void PlaySound(AudioSources channel, const std::string& folder, const std::string& clip, bool loop);
    /// The same with the member's name as the clip name.
    void PlaySound(AudioSources channel, const std::string& folder, SoundSFX clip, bool loop);
    /// Stops the channel (whatever the sound switch).
    void StopSound(AudioSources channel);
    /// Whether the channel is playing.
    bool isAudioPlaying(AudioSources channel);
    /// Whether `source` is playing (false for null).
    bool isAudioPlaying(const engine::AudioSource* source) const;
    /// Plays folder + normalised name once on the channel at `volumeScale`, over what it plays.
    void PlayOneShotSound(AudioSources channel, const std::string& folder, const std::string& clip, float volumeScale);
    /// Plays `clip` once on a caller's own source; nothing when either is missing.
    void PlayOneShotSound(engine::AudioSource* source, const engine::AssetRef<engine::AudioClip>& clip,
                          float volumeScale);
    /// Fades the channel's volume to `volume` (clamped to 0..1) over `seconds` of scaled time,
    /// replacing a fade running on it; `seconds` <= 0 sets the volume at once.
    void SetupAudioSourceVolume(AudioSources channel, float volume, float seconds);
    /// The channel's source, or null with the warning "AudioSource for {0} not found or out of range!".
    engine::AudioSource* GetAudioSource(AudioSources channel);
    /// Seconds of the clip set on the channel (0 without one).
    float AudioClipLength(AudioSources channel);

    // ---- framework ----
    /// Starts the background playlist on bgMusic (only while the sound switch is on and the
    /// channel is not already playing unmuted): one clip at a time, drawn uniformly (repeats
    /// allowed) from the music folder's clips.
    void PlayBackgroundMusic();
    /// Mutes bgMusic; it keeps playing silently.
    void StopBackgroundSound();
    /// Mutes or unmutes bgMusic; when turned on while it is not playing, logs "Music On" and
    /// starts the playlist.
    void TurnMusic(bool state);
    /// Mutes or unmutes channels 1-3 (bgMusic untouched).
    void TurnSoundEffects(bool state);
    /// Stops channels 1-3 and clears their clips (end of a gameplay scene).
    void ReleaseGameplayClips();
    /// Stops the fades of channels 1-3 and sets their volumes to 1 (end of a gameplay scene).
    void RestoreGameplayVolumes();
    /// Stops all four channels.
    void StopAllSounds();
    /// Sets `source`'s clip to folder + the member's name (`channel` is not used).
    void SetUpAudioClipInAudioSource(engine::AudioSource* source, const std::string& folder, AudioSources channel,
                                     SoundSFX clip);
    /// Sets `source`'s clip to folder + normalised name (`channel` is not used).
    void SetUpAudioClipInAudioSource(engine::AudioSource* source, const std::string& folder, AudioSources channel,
                                     const std::string& clip);

    // ---- voice-overs (they do not consult the sound switch) ----
    /// Unless vocalAppreicate plays, plays "Sounds/Persuasive/" + a random 0..1 on it.
    void PlayPersuasiveVoiceOver();
    /// Unless vocalAppreicate plays, plays "Sounds/Appreciative/" + a random 0..19 on it.
    void GetRandomApprieciative();
    /// Unless `channel` plays, sets folder + normalised name on it and plays it.
    void PlayVoiceOver(const std::string& folder, const std::string& name, AudioSources channel);
    /// Plays folder + name on the parallel source; a new name replaces that source's object, the
    /// same name still playing is left alone.
    void PlayVoiceOverInParallel(const std::string& folder, const std::string& name);
    /// Stops the parallel source when it plays.
    void StopParallelVO();

    static void Describe(engine::Schema<SoundManager>& s);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    SoundManagerModel* Model();
    void StopFade(const engine::AudioSource& source);
    engine::Routine MusicPlaylist();
    static engine::Routine FadeVolume(engine::Ref<engine::AudioSource> source, float target, float duration);

    // The running background playlist.
    engine::Coroutine musicRoutine;
    // Running fades by the instance id of their channel's source.
    std::map<int, engine::Coroutine> volumeRoutines;
};

}  // namespace Velmora::Core
