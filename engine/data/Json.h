#pragma once
// The JSON value type of scene, prefab and data files. Ordered, so files keep the key order an
// author wrote and serialised trees read top-down ("name" first, "children" last).
#include <nlohmann/json.hpp>

namespace engine {
/// JSON value preserving key order.
using Json = nlohmann::ordered_json;
}  // namespace engine
