#pragma once
#include <string_view>
#include <vector>

#include "engine/data/Json.h"

namespace engine {

class GameObject;

/// Builds object trees from JSON. Each object:
///   {"name", "active", "tag", "layer" (name or number),
///    "transform": {"position": [x,y,z], "rotation": [ex,ey,ez] (Euler degrees), "scale": [x,y,z]},
///    "components": [{"type": "SpriteRenderer", <field>: <value>, ...}], "children": [...]}
/// An object {"prefab": path, ...} is a copy of that prefab with its own name, pose, activity, tag,
/// layer and "fields": {"<Component>": {<field>: <value>}} of its root components.
/// A prefab is one root object, a scene {"objects": [...]}. Trees are built detached (in the
/// engine's template scene: never active, no callbacks); references resolve once the whole tree
/// exists. Bad input gets one error naming file, object path and field, and loading goes on with
/// defaults.
class ObjectReader {
public:
    /// Builds a detached template from a prefab object; null when `prefab` is not an object.
    /// `file` names the source in messages.
    static GameObject* ReadPrefab(const Json& prefab, std::string_view file);
    /// Parses then builds a prefab; bad JSON gets one error with the parse position.
    static GameObject* ParsePrefab(std::string_view text, std::string_view file);
    /// Builds the roots of a scene file, detached, in file order.
    static std::vector<GameObject*> ReadScene(const Json& scene, std::string_view file);
};

}  // namespace engine
