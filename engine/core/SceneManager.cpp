/*
 * Static front over the running engine: the build list, the loader and the scene events all live
 * in the Engine that E() finds, so nothing is stored here. A load request is reduced to a build
 * index, checked against the list and only queued; the caller's frame goes on with the old scenes.
 * LoadInto is the other half, passing an entry and the scene to fill to the installed loader.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
// Aborts rather than return null, so callers use the reference unchecked.
Engine& E() {
    Engine* e = Engine::current();
    if (!e) {
        Log::Error("SceneManager used with no engine running");
        std::abort();
    }
    return *e;
}
}  // namespace

void SceneManager::SetBuildList(std::vector<SceneEntry> entries) { E().buildList_ = std::move(entries); }
const std::vector<SceneEntry>& SceneManager::buildList() { return E().buildList_; }
void SceneManager::SetLoader(Loader loader) { E().loader_ = std::move(loader); }
int SceneManager::sceneCountInBuildSettings() { return static_cast<int>(E().buildList_.size()); }

// With duplicate names the first entry wins; later ones can be loaded only by index.
int SceneManager::BuildIndexOf(const std::string& name) {
    const auto& list = E().buildList_;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].name == name) return static_cast<int>(i);
    return -1;
}

// The -1 of an unknown name fails the same range test as a bad index, so one check serves both
// forms.
static bool CheckIndex(int index, const std::string& what) {
    if (index >= 0 && index < SceneManager::sceneCountInBuildSettings()) return true;
    LogError("Scene '{}' couldn't be loaded because it has not been added to the build list", what);
    return false;
}

void SceneManager::LoadScene(const std::string& name) {
    int i = BuildIndexOf(name);
    if (CheckIndex(i, name)) E().QueueSceneLoad(i, nullptr);
}

void SceneManager::LoadScene(int buildIndex) {
    if (CheckIndex(buildIndex, std::to_string(buildIndex))) E().QueueSceneLoad(buildIndex, nullptr);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    int i = BuildIndexOf(name);
    if (!CheckIndex(i, name)) return nullptr;
    return LoadSceneAsync(i);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
    if (!CheckIndex(buildIndex, std::to_string(buildIndex))) return nullptr;
    auto op = std::make_shared<AsyncOperation>();
    // The engine and the caller share this operation, which is how progress reaches the caller.
    E().QueueSceneLoad(buildIndex, op);
    return op;
}

Scene& SceneManager::GetActiveScene() { return E().activeScene(); }
std::vector<Scene*> SceneManager::loadedScenes() { return E().loadedScenes(); }
Event<Scene&>& SceneManager::sceneLoaded() { return E().sceneLoaded_; }
Event<Scene&>& SceneManager::sceneUnloaded() { return E().sceneUnloaded_; }

bool SceneManager::LoadInto(const SceneEntry& entry, Scene& scene) {
    auto& loader = E().loader_;
    // An empty std::function would throw when called, so a missing loader is reported as a failed
    // load.
    if (!loader) {
        LogError("Scene '{}' has no builder and no scene loader is installed", entry.name);
        return false;
    }
    return loader(entry, scene);
}

}  // namespace engine
