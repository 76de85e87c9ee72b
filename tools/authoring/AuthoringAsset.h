#pragma once
#include <filesystem>
#include <string>
#include <vector>

/// One asset file the authoring aids work on: its asset name (the file name without the kind's
/// extension) and its file path relative to the assets folder ("Prefabs/Level3.json").
struct AuthoringAsset {
    std::string name;
    std::string file;
};

/// Files under `folder` (relative to `assetsRoot`, subfolders included, in path order) whose name
/// ends with one of `extensions`, each named without that extension. A missing folder gives none.
std::vector<AuthoringAsset> ListAssets(const std::filesystem::path& assetsRoot, const std::string& folder,
                                       const std::vector<std::string>& extensions);
