#pragma once
// The game's one start-up: the window, the gameplay harness and the level checker all bring the
// game up through BootGame, so what the tests run is what the player runs.

namespace engine { class Engine; }

namespace trickset {

/// Where the game starts once the engine is up.
enum class BootStart {
    /// Build index 0 of the build list: the start screen, which holds the service object.
    FirstScene,
    /// Only the service object, the same prefab the start screen holds, in the empty scene: for
    /// tools and tests that go straight to a level.
    ServiceObject,
};

struct BootOptions {
    BootStart start = BootStart::FirstScene;
    /// Take the screen density from the settings; false keeps the one already set (a test's
    /// fixed screen).
    bool densityFromSettings = true;
};

/// Resource path of the service object's prefab.
inline constexpr const char* kServicePrefab = "Prefabs/ServiceManager";

/// Brings the game up in `engine`: every type registered, the session's statics reset, collider
/// pointer callbacks and sprite collider shapes installed, the project settings and their build
/// list read, scenes loaded from data, the screen density applied, then the start `options`
/// names. An empty build list logs one error and leaves a backdrop camera. Resources must already
/// point at the assets folder.
void BootGame(engine::Engine& engine, const BootOptions& options = {});

}  // namespace trickset
