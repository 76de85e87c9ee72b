/*
 * Maps progress values to fixed keys in the engine's key-value store and keeps no copy of its own.
 * Numbers go straight to Prefs, bools pass through GetBool and SetBool, and the per-level ad marks
 * get their key from ShownAdKey. No setter checks its value, so range rules belong to the callers.
 */
#include "framework/state/PlayerPrefsManager.h"

#include "engine/platform/KeyValueStore.h"

namespace Velmora::Trickset {

namespace {

using engine::Prefs;

bool GetBool(const char* key) { return Prefs::GetInt(key, 0) == 1; }
void SetBool(const char* key, bool value) { Prefs::SetInt(key, value ? 1 : 0); }
// Level 7 gives "ShownAd_Level7". The test, the write and the delete all build their key here, so
// they meet on the same entry.
std::string ShownAdKey(int level) { return "ShownAd_Level" + std::to_string(level); }

}  // namespace

// The default 0 lies below the first level, so a caller must handle it: PlayableLevel() replaces
// it with 1, and AdvanceUnlockedLevel() counts it as level 1.
int PlayerPrefsManager::levelPrefs() { return Prefs::GetInt("levelNumber", 0); }
void PlayerPrefsManager::SetLevelPrefs(int value) { Prefs::SetInt("levelNumber", value); }
int PlayerPrefsManager::rewardLevelPrefs() { return Prefs::GetInt("rewardedLevelNumber", 0); }
void PlayerPrefsManager::SetRewardLevelPrefs(int value) { Prefs::SetInt("rewardedLevelNumber", value); }
int PlayerPrefsManager::pageCount() { return Prefs::GetInt("pageCount", 0); }
void PlayerPrefsManager::SetPageCount(int value) { Prefs::SetInt("pageCount", value); }
int PlayerPrefsManager::AppOpenBlocker() { return Prefs::GetInt("AppOpenBlocker", 0); }
void PlayerPrefsManager::SetAppOpenBlocker(int value) { Prefs::SetInt("AppOpenBlocker", value); }
int PlayerPrefsManager::CurrentPage() { return Prefs::GetInt("CurrentPage", 0); }
void PlayerPrefsManager::SetCurrentPage(int value) { Prefs::SetInt("CurrentPage", value); }
int PlayerPrefsManager::SessionCount() { return Prefs::GetInt("SessionCount", 0); }
void PlayerPrefsManager::SetSessionCount(int value) { Prefs::SetInt("SessionCount", value); }
int PlayerPrefsManager::SequenceID() { return Prefs::GetInt("SequenceID", 0); }
void PlayerPrefsManager::SetSequenceID(int value) { Prefs::SetInt("SequenceID", value); }

bool PlayerPrefsManager::InstallMeticaEvent() { return GetBool("InstallMeticaEvent"); }
void PlayerPrefsManager::SetInstallMeticaEvent(bool value) { SetBool("InstallMeticaEvent", value); }
bool PlayerPrefsManager::LevelSelectionOpenedFromGameplayHome() {
    return GetBool("LevelSelectionOpenedFromGameplayHome");
}
void PlayerPrefsManager::SetLevelSelectionOpenedFromGameplayHome(bool value) {
    SetBool("LevelSelectionOpenedFromGameplayHome", value);
}

// Tests that the key exists, not what it holds: a 0 stored there would still count as shown. That
// is why SetRewardedlvlShown deletes the key for false.
bool PlayerPrefsManager::GetRewardedlvlShown(int level) { return Prefs::HasKey(ShownAdKey(level)); }

void PlayerPrefsManager::SetRewardedlvlShown(int level, bool isShown) {
    if (isShown) Prefs::SetInt(ShownAdKey(level), 1);
    else Prefs::DeleteKey(ShownAdKey(level));
    Prefs::Save();
}

}  // namespace Velmora::Trickset
