#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "tools/authoring/AuthoringAsset.h"

/// Collects the level templates ("Prefabs/Level<n>") and the hint and selection-grid pictures
/// ("Sprites/hints/Hint<n>", "Sprites/Widgets/Widget<n>") of an assets folder in number order,
/// reorders the three lists together and renumbers the files from 1.
class NameChangeHelper {
public:
    /// Works on the assets folder at `assetsRoot`.
    explicit NameChangeHelper(std::filesystem::path assetsRoot);

    /// Level templates, hint pictures and widget pictures, as collected (and reordered).
    std::vector<AuthoringAsset> levelNames;
    std::vector<AuthoringAsset> hintSprites;
    std::vector<AuthoringAsset> widgetsSprites;

    /// Fills levelNames with GetLevelTemplatesSorted(), then the two picture lists.
    void getLevelNames();
    /// The templates under "Prefabs" named "Level<n>", by n ascending.
    std::vector<AuthoringAsset> GetLevelTemplatesSorted() const;
    /// Logs "GetHintSprites" and fills hintSprites from "Sprites/hints" with the prefix "Hint".
    void GetHintSprites();
    /// Fills widgetsSprites from "Sprites/Widgets" with the prefix "Widget".
    void GetWidgetsSprites();
    /// The pictures under "Sprites/" + `path` named `prefix` + a number, by the number ascending.
    std::vector<AuthoringAsset> GetHintSpritesSorted(const std::string& path, const std::string& prefix) const;
    /// Moves element `fromIndex` to `toIndex` in all three lists; both must lie inside every list,
    /// else the error "Invalid indices provided." and nothing changes.
    void MoveElementInLists(int fromIndex, int toIndex);
    /// Renames template i (from 0) to "Level<i+1>" and hint and widget picture i to "<i+1>", each
    /// in its own folder with its own extension. Nothing is renamed (one error) when a new name
    /// is already taken by a file outside the lists or a file cannot be moved.
    bool RenameAll();

private:
    struct Rename {
        AuthoringAsset* asset;
        std::string newName;
    };
    bool ApplyRenames(std::vector<Rename>& renames);

    std::filesystem::path root_;
};
