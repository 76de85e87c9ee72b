#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Scene.h"

namespace engine {

/// One entry of the build list: a name and either a data file (under assets/) or a builder.
struct SceneEntry {
    std::string name;
    /// Resource path of the scene file, e.g. "Scenes/LevelSelection".
    std::string path;
    /// Builds the scene in code instead of from a file (tests, tools).
    std::function<void(Scene&)> build;
};

/// Progress of an asynchronous scene load.
class AsyncOperation {
public:
    /// 0..0.9 while loading; 0.9 while waiting for activation; 1 when done.
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    /// While false the loaded scene waits at progress 0.9 instead of replacing the current one.
    bool allowSceneActivation = true;
    /// Raised once, when the load has completed.
    Event<> completed;

private:
    friend class Engine;
    float progress_ = 0;
    bool done_ = false;
};

/// Loads scenes in single mode: the loaded scenes are replaced, the scene of objects kept across
/// loads stays. Loads take effect at the end of the current frame.
class SceneManager {
public:
    /// Scene file loader, supplied by the data layer: fills `scene` from `entry.path`.
    using Loader = std::function<bool(const SceneEntry& entry, Scene& scene)>;

    static void SetBuildList(std::vector<SceneEntry> entries);
    static const std::vector<SceneEntry>& buildList();
    static void SetLoader(Loader loader);
    static int sceneCountInBuildSettings();

    /// Queues a load by name or build index; an unknown scene logs an error and nothing happens.
    static void LoadScene(const std::string& name);
    static void LoadScene(int buildIndex);
    /// Loads in the background; the returned operation reports progress (null when unknown).
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);

    /// The scene new objects are created in.
    static Scene& GetActiveScene();
    /// Loaded scenes, the kept-across-loads scene excluded.
    static std::vector<Scene*> loadedScenes();

    /// Raised after a scene's objects are created (after their Awake and OnEnable).
    static Event<Scene&>& sceneLoaded();
    /// Raised after a scene's objects are destroyed.
    static Event<Scene&>& sceneUnloaded();

    /// Build index of a scene name, or -1.
    static int BuildIndexOf(const std::string& name);
    /// Runs the loader for an entry (used by the engine when a load takes effect).
    static bool LoadInto(const SceneEntry& entry, Scene& scene);
};

}  // namespace engine
