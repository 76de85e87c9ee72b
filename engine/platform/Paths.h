#pragma once
#include <filesystem>
#include <string_view>

namespace engine {

/// Where the game's files live: the read-only assets and the user's writable data folder.
class Paths {
public:
    /// The assets root: $TRICKSET_ASSETS_DIR when set, else the folder given to SetAssetsRoot,
    /// else an `assets` folder beside the executable, else one in the working directory
    /// (the relative path `assets` when neither exists).
    static std::filesystem::path assetsRoot();
    /// Sets the app's own choice of assets root; an empty path clears it.
    static void SetAssetsRoot(std::filesystem::path root);

    /// The user's data folder: $TRICKSET_DATA_DIR when set, else
    /// $XDG_DATA_HOME/Velmora/Trickset, else ~/.local/share/Velmora/Trickset.
    /// Not created here; writers create it when they first save.
    static std::filesystem::path userDataPath();

    /// Folder holding the running executable (empty when it cannot be found).
    static std::filesystem::path executableDir();

    /// True when `relative` is a path that stays under its root: not absolute, no `..`
    /// component, no backslash, no NUL. The empty path (the root itself) is accepted.
    static bool IsSafeRelative(std::string_view relative);
    /// `root / relative` when `relative` is safe; otherwise an empty path and one logged error.
    static std::filesystem::path Join(const std::filesystem::path& root, std::string_view relative);
};

}  // namespace engine
