#pragma once
#include <string_view>

namespace engine {

class Scene;
struct SceneEntry;

/// Loads scene files (assets/Scenes/Name.json for the resource path "Scenes/Name") into scenes:
/// the roots are built detached, moved into the scene, then activated in file order, so every
/// Awake and OnEnable runs in hierarchy order before any Start.
class SceneLoader {
public:
    /// Installs this loader on the current engine's SceneManager.
    static void Install();
    /// The SceneManager loader: reads the entry's path (or "Scenes/<name>" when it has none).
    static bool LoadInto(const SceneEntry& entry, Scene& scene);
    /// Loads a scene file by resource path (no extension) into `scene`; false after one error
    /// when the file is missing or is not a scene.
    static bool LoadFile(std::string_view path, Scene& scene);
};

}  // namespace engine
