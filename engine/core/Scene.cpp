#include "engine/core/Scene.h"

#include <algorithm>

namespace engine {

void Scene::AddRoot(GameObject* go) {
    // A new object at the address of a noted removal: the old entry leaves first.
    if (removed_.contains(go)) Compact();
    roots_.push_back(go);
}

void Scene::RemoveRoot(GameObject* go) {
    if (deferring_) {
        removed_.insert(go);
        return;
    }
    Compact();
    // Teardown goes from the back, so look there first.
    if (auto it = std::find(roots_.rbegin(), roots_.rend(), go); it != roots_.rend()) roots_.erase(std::next(it).base());
}

void Scene::DeferRemovals(bool on) {
    deferring_ = on;
    if (!on) Compact();
}

void Scene::Compact() const {
    if (removed_.empty()) return;
    std::erase_if(roots_, [this](const GameObject* go) { return removed_.contains(go); });
    removed_.clear();
}

}  // namespace engine
