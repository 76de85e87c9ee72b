/*
 * Turns objects of one written tree into JSON references by walking from an object up through its
 * parents and joining their names into a path, with null for an object outside the tree.
 */
#include "engine/data/WriteContext.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

WriteContext::WriteContext(std::vector<const GameObject*> roots, bool scene) : roots_(std::move(roots)), scene_(scene) {}

std::optional<std::string> WriteContext::PathOf(const GameObject* go) const {
    std::vector<const std::string*> names;
    const Transform* t = go->transform();
    for (; t; t = t->parent()) {
        const GameObject* node = t->gameObject();
        // A prefab's walk stops before its root's name is added, so Handle under Door under the
        // root gives "Door/Handle", and the root itself leaves no names and becomes ".".
        if (!scene_ && !roots_.empty() && node == roots_.front()) break;
        names.push_back(&node->name);
        if (!t->parent()) {
            // Reaching a parentless object means a prefab's root was missed; in a scene it must be
            // a listed root.
            if (!scene_ || std::find(roots_.begin(), roots_.end(), node) == roots_.end()) return std::nullopt;
        }
    }
    if (!scene_ && !t) return std::nullopt;
    if (names.empty()) return std::string(".");
    std::string path;
    for (auto it = names.rbegin(); it != names.rend(); ++it) {
        if (!path.empty()) path += '/';
        path += **it;
    }
    return path;
}

Json WriteContext::Reference(const GameObject* go, std::string_view component) {
    auto path = PathOf(go);
    if (!path) {
        LogWarning("Writing '{}': {}: '{}' lies outside the written tree; the reference is written as null", object,
                   field, go->name);
        return nullptr;
    }
    Json ref = Json::object();
    ref["ref"] = *path;
    if (!component.empty()) ref["component"] = std::string(component);
    return ref;
}

}  // namespace engine
