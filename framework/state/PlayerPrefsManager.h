#pragma once
#include <string>

namespace Velmora::Trickset {

/// Typed access to the stored progress and bookkeeping values. Every getter reads its key with
/// its default; every setter writes its key and nothing else (the store is not saved), except
/// SetRewardedlvlShown. A stored bool is 1 or 0 and reads true only when it equals 1.
class PlayerPrefsManager {
public:
    /// Current level, 1-based ("levelNumber", default 0).
    static int levelPrefs();
    static void SetLevelPrefs(int value);
    /// Index of the next reward level ("rewardedLevelNumber", default 0).
    static int rewardLevelPrefs();
    static void SetRewardLevelPrefs(int value);
    /// Index of the last 16-level selection page ("pageCount", default 0).
    static int pageCount();
    static void SetPageCount(int value);
    /// Kept for the data it names; nothing reads it ("AppOpenBlocker", default 0).
    static int AppOpenBlocker();
    static void SetAppOpenBlocker(int value);
    /// Selection page to show ("CurrentPage", default 0).
    static int CurrentPage();
    static void SetCurrentPage(int value);
    /// Number of launches ("SessionCount", default 0).
    static int SessionCount();
    static void SetSessionCount(int value);
    /// Set to 1 at every launch ("SequenceID", default 0).
    static int SequenceID();
    static void SetSequenceID(int value);

    /// The publisher analytics' install event was sent ("InstallMeticaEvent", default false).
    static bool InstallMeticaEvent();
    static void SetInstallMeticaEvent(bool value);
    /// The selection screen was opened by the gameplay Home button
    /// ("LevelSelectionOpenedFromGameplayHome", default false).
    static bool LevelSelectionOpenedFromGameplayHome();
    static void SetLevelSelectionOpenedFromGameplayHome(bool value);

    /// Whether the key "ShownAd_Level{level}" exists.
    static bool GetRewardedlvlShown(int level);
    /// True writes 1 under "ShownAd_Level{level}", false deletes it; then the store is saved.
    static void SetRewardedlvlShown(int level, bool isShown);
};

}  // namespace Velmora::Trickset
