/*
 * Turns the authored level catalog into records used at run time and loads their assets on demand.
 * BuildRuntimeData converts each filled entry through ToLevelsData; the record then holds only
 * paths until one of its resolving methods is called, which loads the asset and caches it in that
 * record.
 */
#include "framework/catalog/LevelCatalog.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

#include <fmt/format.h>

#include "engine/data/Resources.h"
#include "engine/data/Schema.h"

namespace {

// An empty string counts as blank, as all_of is true for an empty range.
bool IsBlank(const std::string& s) {
    return std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

// Returns the cached asset, loading it on first use; a blank path never loads.
template <typename T>
T* Resolve(engine::AssetRef<T>& cache, const std::string& path) {
    // A filled cache wins over the path, so changing the path afterwards has no effect. A load
    // that yields nothing leaves the cache empty, and the next call tries again.
    if (cache) return cache.get();
    if (IsBlank(path)) return nullptr;
    cache = engine::Resources::Load<T>(path);
    return cache.get();
}

}  // namespace

engine::GameObject* LevelsData::ResolveLevelTemplate() { return Resolve(LevelTemplate, LevelNamePath); }

engine::Sprite* LevelsData::ResolveHintSprite() { return Resolve(HintSprite, HintsPath); }

engine::Sprite* LevelsData::ResolveWidgetSprite() { return Resolve(WidgetSprite, WidgetsPath); }

std::string LevelsData::WidgetArtId() const {
    if (IsBlank(WidgetsPath) || !engine::Resources::IsSafePath(WidgetsPath)) return {};
    // The .png is tried first and wins when both files exist. With the error code overload a
    // failed lookup counts as no file instead of throwing.
    for (const char* extension : {".png", ".sprite.json"}) {
        std::error_code ec;
        if (std::filesystem::is_regular_file(engine::Resources::root() / (WidgetsPath + extension), ec))
            return WidgetsPath + extension;
    }
    return {};
}

void LevelsData::Describe(engine::Schema<LevelsData>& s) {
    s.Field("LevelNumber", &LevelsData::LevelNumber);
    s.Field("LevelNamePath", &LevelsData::LevelNamePath);
    s.Field("HintsPath", &LevelsData::HintsPath);
    s.Field("WidgetsPath", &LevelsData::WidgetsPath);
}

std::shared_ptr<LevelsData> LevelDefinition::ToLevelsData() const {
    auto record = std::make_shared<LevelsData>();
    record->LevelNumber = levelNumber;
    record->LevelNamePath = levelNamePath;
    record->HintsPath = hintsPath;
    record->WidgetsPath = widgetsPath;
    return record;
}

// Replaces all three paths but not levelNumber: 7 gives Prefabs/Level7, while 1, 0 and negative
// numbers give Prefabs/Level1.
void LevelDefinition::SetFallbackResourcePaths(int number) {
    const int n = number < 2 ? 1 : number;
    levelNamePath = fmt::format("Prefabs/Level{0}", n);
    hintsPath = fmt::format("Sprites/hints/Hint{0}", n);
    widgetsPath = fmt::format("Sprites/Widgets/Widget{0}", n);
}

void LevelDefinition::SetFallbackResourcePathsFromLevelNumber() { SetFallbackResourcePaths(levelNumber); }

void LevelDefinition::Describe(engine::Schema<LevelDefinition>& s) {
    s.Field("levelNumber", &LevelDefinition::levelNumber);
    s.Field("levelNamePath", &LevelDefinition::levelNamePath);
    s.Field("hintsPath", &LevelDefinition::hintsPath);
    s.Field("widgetsPath", &LevelDefinition::widgetsPath);
}

std::vector<std::shared_ptr<LevelsData>> LevelCatalog::BuildRuntimeData() const {
    std::vector<std::shared_ptr<LevelsData>> records;
    records.reserve(levels.size());
    int position = 0;
    for (const auto& entry : levels) {
        ++position;  // empty entries take a position too
        if (!entry) continue;
        auto record = entry->ToLevelsData();
        // Entries null, number 0 and number 5 yield records 2 and 5: the null is skipped at
        // position 1, the 0 takes its position 2, and the 5 is kept.
        if (record->LevelNumber <= 0) record->LevelNumber = position;
        records.push_back(std::move(record));
    }
    return records;
}

void LevelCatalog::Describe(engine::Schema<LevelCatalog>& s) { s.Field("levels", &LevelCatalog::levels); }
