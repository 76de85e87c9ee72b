#include "engine/data/SceneLoader.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/data/DataText.h"
#include "engine/data/ObjectReader.h"
#include "engine/data/Resources.h"

namespace engine {

void SceneLoader::Install() { SceneManager::SetLoader(&SceneLoader::LoadInto); }

bool SceneLoader::LoadInto(const SceneEntry& entry, Scene& scene) {
    return LoadFile(entry.path.empty() ? "Scenes/" + entry.name : entry.path, scene);
}

bool SceneLoader::LoadFile(std::string_view path, Scene& scene) {
    const std::string file = std::string(path) + ".json";
    std::string text, error;
    if (!Resources::ReadText(file, text, &error)) {
        LogError("Scene '{}': {}", scene.name(), error);
        return false;
    }
    Json j;
    if (!detail::ParseJson(text, file, j)) return false;
    std::vector<GameObject*> roots = ObjectReader::ReadScene(j, file);
    // Every root is in the scene (inactive) before the first one wakes, so searches made from an
    // Awake see the whole scene.
    std::vector<std::pair<Ref<GameObject>, bool>> moved;
    moved.reserve(roots.size());
    for (GameObject* r : roots) {
        moved.emplace_back(r, r->activeSelf());
        r->SetActive(false);
        r->MoveToScene(scene);
    }
    // An Awake may destroy a later root; the weak references skip it.
    for (auto& [root, wasActive] : moved)
        if (wasActive && root) root->SetActive(true);
    return j.is_object() && j.contains("objects") && j["objects"].is_array();
}

}  // namespace engine
