/*
 * Plays sounds by channel: GetAudioSource turns a channel into a source held by the
 * SoundManagerModel on the same object, a clip is loaded by folder and name, and the source is
 * started. Channel operations give up when that lookup returns null. Two kinds of routine run
 * beside this, one playlist in musicRoutine and one fade per source in volumeRoutines, and an old
 * one is stopped before its successor starts. The sound switch is read only when a play begins, so
 * silencing what already plays is done through the sources' mute flags.
 */
#include "framework/sound/SoundManager.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/data/Schema.h"
#include "framework/state/SettingsState.h"

namespace Velmora::Core {

namespace {

// The channels other than bgMusic. Muting effects, releasing clips and restoring volumes loop over
// this list, so a further effect channel takes part in them only once it is added here.
constexpr AudioSources kGameplayChannels[] = {AudioSources::gameplaySounds, AudioSources::gameplaySounds2,
                                              AudioSources::vocalAppreicate};

// Voice-over folders hold clips named by number.
constexpr int kPersuasiveClips = 2;
// Passed as the exclusive upper bound of the draw, so 20 yields the names "0" to "19"; it has to
// match the clips in the folder, or some draws find no clip.
constexpr int kAppreciativeClips = 20;

}  // namespace

void SoundManager::OnEnable() {
    references = GetComponent<SoundManagerModel>();
    if (!references) {
        engine::LogError("SoundManager on '{}' needs a SoundManagerModel on the same object", gameObject()->name);
        return;
    }
    // Called for its side effect: the first access builds the sources, and TurnSoundEffects does
    // nothing until they exist.
    references->AudioSources();
    engine::Log::Info("Created Audio Sources");
}

void SoundManager::OnDisable() {
    StopAllCoroutines();
    // The handles are cleared along with the routines, so no later StopFade or PlayBackgroundMusic
    // acts on a routine from before the disabling. A fade cut here stays at the volume it had
    // reached: from 1 to 0, cut halfway, it leaves 0.5.
    musicRoutine = {};
    volumeRoutines.clear();
}

SoundManagerModel* SoundManager::Model() {
    // Looked up again when the reference is empty, so calls that arrive before OnEnable still find
    // the model.
    if (!references) references = GetComponent<SoundManagerModel>();
    return references.get();
}

engine::AudioSource* SoundManager::GetAudioSource(AudioSources channel) {
    const int index = static_cast<int>(channel);
    // The index is checked against the channel count and then against the real vector, because
    // that vector is also a schema field and may hold fewer entries. A destroyed source reads null
    // and ends in the same warning.
    if (SoundManagerModel* model = Model(); model && index >= 0 && index < model->totalAudioSources()) {
        const auto& sources = model->AudioSources();
        if (index < static_cast<int>(sources.size()))
            if (engine::AudioSource* source = sources[index].get()) return source;
    }
    engine::LogWarning("AudioSource for {0} not found or out of range!", ToString(channel));
    return nullptr;
}

void SoundManager::SetUpAudioClipInAudioSource(engine::AudioSource* source, const std::string& folder,
                                               AudioSources /*channel*/, SoundSFX clip) {
    if (!source) return;
    SoundManagerModel* model = Model();
    // A failed load assigns null on purpose of the contract: the previous clip is dropped, so the
    // following Play cannot repeat an old sound under a new name.
    source->clip = model ? model->Load().GetAudioClip(folder, clip).shared() : nullptr;
}

void SoundManager::SetUpAudioClipInAudioSource(engine::AudioSource* source, const std::string& folder,
                                               AudioSources /*channel*/, const std::string& clip) {
    if (!source) return;
    SoundManagerModel* model = Model();
    source->clip = model ? model->Load().GetAudioClip(folder, clip).shared() : nullptr;
}

void SoundManager::PlaySound(AudioSources channel, const std::string& folder, const std::string& clip, bool loop) {
    // Tested before the channel is looked up, so with sound off the channel keeps its clip and
    // loop flag and no warning is logged.
    if (!SettingsState::SoundState()) return;
    engine::AudioSource* source = GetAudioSource(channel);
    if (!source) return;
    SetUpAudioClipInAudioSource(source, folder, channel, clip);
    // Written on each play because the source keeps the flag from its previous sound; a one-off
    // after a looped clip would otherwise repeat.
    source->loop = loop;
    source->Play();
}

void SoundManager::PlaySound(AudioSources channel, const std::string& folder, SoundSFX clip, bool loop) {
    if (!SettingsState::SoundState()) return;
    engine::AudioSource* source = GetAudioSource(channel);
    if (!source) return;
    SetUpAudioClipInAudioSource(source, folder, channel, clip);
    source->loop = loop;
    source->Play();
}

void SoundManager::StopSound(AudioSources channel) {
    if (engine::AudioSource* source = GetAudioSource(channel)) source->Stop();
}

bool SoundManager::isAudioPlaying(AudioSources channel) {
    engine::AudioSource* source = GetAudioSource(channel);
    return source && source->isPlaying();
}

bool SoundManager::isAudioPlaying(const engine::AudioSource* source) const { return source && source->isPlaying(); }

void SoundManager::PlayOneShotSound(AudioSources channel, const std::string& folder, const std::string& clip,
                                    float volumeScale) {
    if (!SettingsState::SoundState()) return;
    engine::AudioSource* source = GetAudioSource(channel);
    SoundManagerModel* model = Model();
    if (!source || !model) return;
    // The clip goes straight to the source without being set as source->clip here, so
    // AudioClipLength still reports the clip set earlier. A clip that fails to load is skipped.
    if (auto loaded = model->Load().GetAudioClip(folder, clip)) source->PlayOneShot(loaded.shared(), volumeScale);
}

void SoundManager::PlayOneShotSound(engine::AudioSource* source, const engine::AssetRef<engine::AudioClip>& clip,
                                    float volumeScale) {
    if (!SettingsState::SoundState() || !source || !clip) return;
    source->PlayOneShot(clip.shared(), volumeScale);
}

float SoundManager::AudioClipLength(AudioSources channel) {
    engine::AudioSource* source = GetAudioSource(channel);
    // Reads the clip that is set, whether or not it is playing; an invalid channel also gives 0.
    return source && source->clip ? source->clip->length() : 0.0f;
}

// ---- fades ----

void SoundManager::StopFade(const engine::AudioSource& source) {
    // A fade that ran to its end keeps its entry until the next StopFade or OnDisable, so the
    // handle found here may belong to a finished routine. The volume stays where the fade left it.
    auto it = volumeRoutines.find(source.GetInstanceID());
    if (it == volumeRoutines.end()) return;
    StopCoroutine(it->second);
    volumeRoutines.erase(it);
}

engine::Routine SoundManager::FadeVolume(engine::Ref<engine::AudioSource> source, float target, float duration) {
    if (!source) co_return;
    const float start = source->volume;
    float elapsed = 0;
    while (true) {
        // Resolved again after each wait; a raw pointer kept across co_await could dangle.
        engine::AudioSource* s = source.get();
        if (!s) co_return;
        elapsed += engine::Time::deltaTime();
        // Ends on the exact target instead of a rounded step. It also protects the division below,
        // which is reached only when duration is greater than the elapsed time.
        if (elapsed >= duration) {
            s->volume = target;
            co_return;
        }
        s->volume = start + engine::math::Clamp01(elapsed / duration) * (target - start);
        co_await engine::NextFrame();
    }
}

void SoundManager::SetupAudioSourceVolume(AudioSources channel, float volume, float seconds) {
    engine::AudioSource* source = GetAudioSource(channel);
    if (!source) return;
    // Stopped first, so an old fade cannot overwrite the new volume in a later frame; this covers
    // the immediate assignments below as well.
    StopFade(*source);
    // Checked before clamping, as a NaN has no place in 0..1. An infinite volume is ignored too,
    // not clamped to 1.
    if (!std::isfinite(volume)) {
        engine::LogWarning("SetupAudioSourceVolume on {}: the volume {} is not a number; ignored", ToString(channel),
                           volume);
        return;
    }
    const float target = engine::math::Clamp01(volume);
    if (!(seconds > 0)) {  // also a NaN duration
        source->volume = target;
        return;
    }
    if (!gameObject()->activeInHierarchy()) {  // no routine can run: take the end state
        source->volume = target;
        return;
    }
    volumeRoutines[source->GetInstanceID()] = StartCoroutine(FadeVolume(source, target, seconds));
}

void SoundManager::RestoreGameplayVolumes() {
    for (AudioSources channel : kGameplayChannels)
        if (engine::AudioSource* source = GetAudioSource(channel)) {
            // The fade has to end before the volume is set, or its next step would replace the 1.
            StopFade(*source);
            source->volume = 1;
        }
}

// ---- music ----

engine::Routine SoundManager::MusicPlaylist() {
    while (true) {
        // Waiting a frame in each round keeps the loop from spinning within one frame when a clip
        // does not start and the wait below ends at once.
        co_await engine::NextFrame();
        SoundManagerModel* model = Model();
        if (!model || model->bgAudioClips().empty()) co_return;  // nothing to draw: the channel stays silent
        engine::AudioSource* source = GetAudioSource(AudioSources::bgMusic);
        if (!source) co_return;
        const auto& clips = model->bgAudioClips();
        // The upper bound is exclusive, so three clips give the indices 0 to 2. The empty list was
        // ruled out above, which keeps the index valid.
        source->clip = clips[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(clips.size())))].shared();
        source->Play();
        // A named awaiter: g++ 12 may destroy a temporary with captures in a co_await twice.
        engine::Ref<engine::AudioSource> playing(source);
        // Muting does not end this wait, so the playlist moves on silently while music is off. If
        // the source is destroyed the wait ends, and the next round finds no source and finishes
        // the routine.
        engine::WaitWhile stillPlaying([playing] { return playing && playing->isPlaying(); });
        co_await stillPlaying;
    }
}

void SoundManager::PlayBackgroundMusic() {
    if (!SettingsState::SoundState()) return;
    engine::AudioSource* source = GetAudioSource(AudioSources::bgMusic);
    SoundManagerModel* model = Model();
    if (!source || !model) return;
    // Music that is already audible is left alone. A muted channel passes on: it is unmuted and
    // the playlist starts over with a new draw.
    if (source->isPlaying() && !source->mute) return;
    source->mute = false;
    // The folder is loaded only while the model's list is empty; later starts reuse that list.
    if (model->bgAudioClips().empty()) model->SetBgAudioClips(model->Load().GetAudioClips(SoundManagerConst::backgroundMusicPath));
    // Two playlists would both set clips on bgMusic, so the old one is stopped before another
    // starts.
    if (musicRoutine.running()) StopCoroutine(musicRoutine);
    if (gameObject()->activeInHierarchy()) musicRoutine = StartCoroutine(MusicPlaylist());
    source->mute = false;
}

void SoundManager::StopBackgroundSound() {
    if (engine::AudioSource* source = GetAudioSource(AudioSources::bgMusic)) source->mute = true;
}

void SoundManager::TurnMusic(bool state) {
    engine::AudioSource* source = GetAudioSource(AudioSources::bgMusic);
    if (!source) return;
    source->mute = !state;
    // Unmuting is enough while the playlist is still running silently. Otherwise it is started,
    // and PlayBackgroundMusic applies the sound switch itself, so with sound off the message
    // appears but nothing plays.
    if (state && !source->isPlaying()) {
        engine::Log::Info("Music On");
        PlayBackgroundMusic();
    }
}

void SoundManager::TurnSoundEffects(bool state) {
    SoundManagerModel* model = Model();
    // GetAudioSource would build missing sources, so their existence is tested first. Without them
    // the request is not remembered for sources built later.
    if (!model || !model->hasAudioSources()) return;
    for (AudioSources channel : kGameplayChannels)
        if (engine::AudioSource* source = GetAudioSource(channel)) source->mute = !state;
}

void SoundManager::ReleaseGameplayClips() {
    for (AudioSources channel : kGameplayChannels)
        if (engine::AudioSource* source = GetAudioSource(channel)) {
            source->Stop();
            // Drops this source's hold on the clip; the source itself remains for the next
            // PlaySound.
            source->clip = nullptr;
        }
}

void SoundManager::StopAllSounds() {
    // Runs over the channel numbers 0 to 3 and so includes bgMusic, but not the parallel source,
    // which StopParallelVO handles.
    for (int i = 0; i < SoundManagerModel::kTotalAudioSources; ++i)
        if (engine::AudioSource* source = GetAudioSource(static_cast<AudioSources>(i))) source->Stop();
}

// ---- voice-overs ----

void SoundManager::PlayPersuasiveVoiceOver() {
    engine::AudioSource* source = GetAudioSource(AudioSources::vocalAppreicate);
    // A line already being spoken wins: the new request is dropped, not queued.
    if (!source || source->isPlaying()) return;
    SetUpAudioClipInAudioSource(source, SoundManagerConst::persuasive, AudioSources::vocalAppreicate,
                                std::to_string(engine::Random::Range(0, kPersuasiveClips)));
    source->Play();
}

void SoundManager::GetRandomApprieciative() {
    engine::AudioSource* source = GetAudioSource(AudioSources::vocalAppreicate);
    if (!source || source->isPlaying()) return;
    SetUpAudioClipInAudioSource(source, SoundManagerConst::appreciative, AudioSources::vocalAppreicate,
                                std::to_string(engine::Random::Range(0, kAppreciativeClips)));
    source->Play();
}

void SoundManager::PlayVoiceOver(const std::string& folder, const std::string& name, AudioSources channel) {
    engine::AudioSource* source = GetAudioSource(channel);
    // Tested before the clip is replaced, so a playing voice-over is not cut off.
    if (!source || source->isPlaying()) return;
    SetUpAudioClipInAudioSource(source, folder, channel, name);
    source->Play();
}

void SoundManager::PlayVoiceOverInParallel(const std::string& folder, const std::string& name) {
    // The source is tested as well as the name, because its object may have been destroyed while
    // oldAudioName still holds the name. Only the name is compared, so the same name with another
    // folder replays the clip already held.
    if (!parallelAudioSource || name != oldAudioName) {
        // The whole object goes, since it was created just to carry this source.
        if (parallelAudioSource) engine::Destroy(parallelAudioSource->gameObject());
        engine::GameObject* go = engine::GameObject::Create("ParallelAudioSource");
        auto* source = go->AddComponent<engine::AudioSource>();
        source->playOnAwake = false;
        SetUpAudioClipInAudioSource(source, folder, AudioSources::vocalAppreicate, name);
        parallelAudioSource = source;
        oldAudioName = name;
    } else if (parallelAudioSource->isPlaying()) {
        return;
    }
    parallelAudioSource->Play();
}

void SoundManager::StopParallelVO() {
    if (parallelAudioSource && parallelAudioSource->isPlaying()) parallelAudioSource->Stop();
}

void SoundManager::Describe(engine::Schema<SoundManager>& s) {
    s.Base<engine::Behaviour>();
    s.Method("PlayBackgroundMusic", &SoundManager::PlayBackgroundMusic);
    s.Method("StopBackgroundSound", &SoundManager::StopBackgroundSound);
    s.Method("TurnMusic", &SoundManager::TurnMusic);
    s.Method("TurnSoundEffects", &SoundManager::TurnSoundEffects);
    s.Method("ReleaseGameplayClips", &SoundManager::ReleaseGameplayClips);
    s.Method("RestoreGameplayVolumes", &SoundManager::RestoreGameplayVolumes);
    s.Method("StopAllSounds", &SoundManager::StopAllSounds);
    s.Method("PlayPersuasiveVoiceOver", &SoundManager::PlayPersuasiveVoiceOver);
    s.Method("GetRandomApprieciative", &SoundManager::GetRandomApprieciative);
    s.Method("StopParallelVO", &SoundManager::StopParallelVO);
}

}  // namespace Velmora::Core
