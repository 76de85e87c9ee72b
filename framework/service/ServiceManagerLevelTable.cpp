// The level table of the service object: built once from the catalog (or the scene-data records),
// looked up by level number, its cached resources released when a gameplay scene ends; and the
// list of the gameplay scene's own sprites that every level's art made ahead includes.
#include <string>

#include "engine/core/Log.h"
#include "framework/catalog/LevelArtPrefetch.h"
#include "framework/service/ServiceManager.h"
#include "framework/state/PlayerPrefsManager.h"

namespace Velmora::Core {

namespace {

constexpr int kLevelsPerPage = 16;
constexpr const char* kGameplayScene = "Scenes/GamePlayScene";

}  // namespace

void ServiceManager::EnsureLevelDataInitialized(bool forceReload) {
    if (_isLevelDataInitialized && !forceReload) return;
    // Marked before building: an empty result is not retried unless forced.
    _isLevelDataInitialized = true;
    if (levelCatalog && levelCatalog->HasEntries()) {
        auto records = levelCatalog->BuildRuntimeData();
        if (!records.empty()) {
            levelsData = std::move(records);
            RebuildLevelLookup();
            return;
        }
    }
    if (!levelsData.empty()) RebuildLevelLookup();
}

int ServiceManager::LevelsCount() {
    EnsureLevelDataInitialized(false);
    return static_cast<int>(levelsData.size());
}

void ServiceManager::RebuildLevelLookup() {
    _levelDataByNumber.clear();
    for (size_t i = 0; i < levelsData.size(); ++i) {
        const std::shared_ptr<::LevelsData>& record = levelsData[i];
        if (!record) continue;
        if (record->LevelNumber <= 0) record->LevelNumber = static_cast<int>(i) + 1;
        const int number = record->LevelNumber;
        if (_levelDataByNumber.contains(number)) {
            engine::LogError("Duplicate level number detected: {0}. Fix LevelCatalog entries to keep numbers unique.",
                             number);
            continue;
        }
        _levelDataByNumber.emplace(number, record);
    }
    const int count = static_cast<int>(levelsData.size());
    Velmora::Trickset::PlayerPrefsManager::SetPageCount((count + kLevelsPerPage - 1) / kLevelsPerPage - 1);
}

std::shared_ptr<::LevelsData> ServiceManager::GetLevelData(int levelNumber) {
    EnsureLevelDataInitialized(false);
    if (levelNumber <= 0) {
        engine::LogError("Invalid level number {0}. Level numbers start from 1.", levelNumber);
        return nullptr;
    }
    if (levelsData.empty()) {
        engine::Log::Error("Level data is not initialized.");
        return nullptr;
    }
    if (auto it = _levelDataByNumber.find(levelNumber); it != _levelDataByNumber.end() && it->second)
        return it->second;
    if (levelNumber <= static_cast<int>(levelsData.size())) return levelsData[levelNumber - 1];
    engine::LogError("Invalid level number {0}. Available levels: {1}.", levelNumber, levelsData.size());
    return nullptr;
}

void ServiceManager::ReleaseCachedLevelAssets() {
    // Selection pictures stay cached for the grid; each gameplay scene loads its level afresh.
    for (const auto& record : levelsData) {
        if (!record) continue;
        record->LevelTemplate.reset();
        record->HintSprite.reset();
    }
}

const std::vector<std::string>& ServiceManager::GameplaySceneSpriteIds() {
    if (!gameplaySceneSprites_) gameplaySceneSprites_ = SceneSpriteIds(kGameplayScene);
    return *gameplaySceneSprites_;
}

}  // namespace Velmora::Core
