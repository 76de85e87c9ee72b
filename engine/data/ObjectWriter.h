#pragma once
#include <string>

#include "engine/data/Json.h"

namespace engine {

class GameObject;
class Scene;

/// Writes object trees in the format ObjectReader reads: every declared field of every registered
/// component, references as paths inside the tree (a reference leaving the tree is written as null
/// with a warning), asset references as resource paths.
class ObjectWriter {
public:
    /// One root object (a prefab file).
    static Json WritePrefab(const GameObject& root);
    /// {"objects": [...]} of the scene's roots.
    static Json WriteScene(const Scene& scene);
    /// Indented text of a JSON value.
    static std::string ToText(const Json& j, int indent = 2);
};

}  // namespace engine
