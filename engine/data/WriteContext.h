#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/Json.h"

namespace engine {

class GameObject;

/// State of one tree being written: its roots, so references can be written as paths.
class WriteContext {
public:
    /// One root (a prefab: paths below it, "." for the root) or the roots of a scene
    /// (paths start with a root's name).
    WriteContext(std::vector<const GameObject*> roots, bool scene);

    /// The reference path of an object of the tree, or nothing when it lies outside.
    std::optional<std::string> PathOf(const GameObject* object) const;
    /// A reference value: {"ref": path[, "component": type]}; null (with one warning) when the
    /// object lies outside the tree.
    Json Reference(const GameObject* object, std::string_view component);

    /// Tracks the object and field being written, for warnings.
    std::string object;
    std::string field;

private:
    std::vector<const GameObject*> roots_;
    bool scene_;
};

}  // namespace engine
