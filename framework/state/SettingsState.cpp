/*
 * Keeps the player's switches in the key-value store and pushes the music and sound switches to
 * the sound service. The music switch is read from the store on each call, while the sound switch
 * is answered from the static soundState. A mark attached to the engine records that this cache
 * was filled, so EnsureSoundStateLoaded has to run before soundState is used.
 */
#include "framework/state/SettingsState.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/platform/KeyValueStore.h"
#include "framework/service/ServiceManager.h"
#include "framework/sound/SoundManager.h"

namespace Velmora::Core {

namespace {

using engine::Prefs;

// def counts only while the key is missing; a stored 2 reads false even where def is true.
bool GetBool(const char* key, bool def) { return Prefs::GetInt(key, def ? 1 : 0) == 1; }
void SetBool(const char* key, bool value) { Prefs::SetInt(key, value ? 1 : 0); }

// Marks that the sound-switch cache was filled in this engine, so a new engine (a new run, or the
// next test) fills it again from its own store.
struct SoundStateCacheMark final : engine::EngineSystem {};

// The sound service the switches apply to; none without an engine or a service.
SoundManager* SoundService() {
    ServiceManager* service = engine::Engine::current() ? ServiceManager::instance() : nullptr;
    return service ? service->soundManager.get() : nullptr;
}

}  // namespace

void SettingsState::EnsureSoundStateLoaded() {
    engine::Engine* engine = engine::Engine::current();
    // With no engine there is nowhere to keep the mark, so each call reads the store again.
    if (!engine) {
        soundState = GetBool("SoundState", true);
        return;
    }
    if (engine->FindSystem<SoundStateCacheMark>()) return;
    // Leaves the mark on the engine, so the next call returns above and does not read the store.
    engine->GetSystem<SoundStateCacheMark>();
    soundState = GetBool("SoundState", true);
}

bool SettingsState::MusicState() {
    const bool state = GetBool("MusicState", true);
    if (SoundManager* sound = SoundService()) sound->TurnMusic(state);
    return state;
}

void SettingsState::SetMusicState(bool value) {
    SetBool("MusicState", value);
    if (SoundManager* sound = SoundService()) sound->TurnMusic(value);
}

bool SettingsState::HapticState() { return GetBool("HapticsState", true); }
void SettingsState::SetHapticState(bool value) { SetBool("HapticsState", value); }

bool SettingsState::SoundState() {
    EnsureSoundStateLoaded();
    // Copied first, so the value returned is the one applied even if TurnSoundEffects leads to a
    // change of soundState.
    const bool state = soundState;
    if (SoundManager* sound = SoundService()) sound->TurnSoundEffects(state);
    return state;
}

void SettingsState::SetSoundState(bool value) {
    // Uses up this engine's one load before the new value is set, so a later load cannot replace
    // it.
    EnsureSoundStateLoaded();
    SetBool("SoundState", value);
    if (SoundManager* sound = SoundService()) sound->TurnSoundEffects(value);
    // Set last: while TurnSoundEffects runs, SoundState() still answers with the old value.
    soundState = value;
}

bool SettingsState::IsRated() { return GetBool("Rated", false); }
void SettingsState::SetIsRated(bool value) { SetBool("Rated", value); }
bool SettingsState::IsFormAppeared() { return GetBool("FormAppeared", false); }
void SettingsState::SetIsFormAppeared(bool value) { SetBool("FormAppeared", value); }
bool SettingsState::IsAutoLevel() { return GetBool("IsAutoLevel", false); }
void SettingsState::SetIsAutoLevel(bool value) { SetBool("IsAutoLevel", value); }

// Level 12 uses the key "Rate_12"; a missing key reads false.
bool SettingsState::IsRateDisplayed(int level) { return Prefs::GetInt("Rate_" + std::to_string(level), 0) == 1; }
void SettingsState::SetRateDisplayed(int level) { Prefs::SetInt("Rate_" + std::to_string(level), 1); }

}  // namespace Velmora::Core
