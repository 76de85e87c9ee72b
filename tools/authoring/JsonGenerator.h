#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "framework/catalog/LevelCatalog.h"

namespace engine { template <typename T> class Schema; }

/// Dumps level records as indented JSON ({"levelData": [...]}) into the assets folder.
struct JsonGenerator {
    /// File written by StartList, relative to the assets folder.
    static constexpr const char* kOutputFile = "LevelsDataFile.json";

    std::vector<std::shared_ptr<LevelsData>> levelData;

    /// Fills levelData from the catalog asset at `catalogPath` ("Data/LevelCatalog") under
    /// Resources' root; false (after one error) when it is missing or unsafe.
    bool LoadFromCatalog(const std::string& catalogPath);
    /// Writes levelData to `relativeFile` under `assetsRoot` (a temporary file renamed into
    /// place); false (after one error) for a path that leaves the folder or a failed write.
    bool StartList(const std::filesystem::path& assetsRoot, const std::string& relativeFile = kOutputFile) const;

    /// Data fields: levelData.
    static void Describe(engine::Schema<JsonGenerator>& s);
};
