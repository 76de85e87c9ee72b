#pragma once
// A level object's data edited into a fault, loaded alone and started: for the checks a level
// runs over its data at start.
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "levels/LevelTypes.h"
#include "tools/harness/Harness.h"
#include "tools/harness/Manifest.h"

namespace controller_test {

/// The text of assets/Prefabs/<prefab>.json.
inline std::string LevelJson(const std::string& prefab) {
    std::ifstream file(std::string(TRICKSET_ASSETS_DIR) + "/Prefabs/" + prefab + ".json");
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

/// The text of the level object of the manifest's level of that name (empty when unknown).
inline std::string LevelJsonOf(const std::string& level) {
    const auto entry = harness::ProjectLevel(level);
    return entry ? LevelJson("Level" + std::to_string(entry->number)) : std::string();
}

/// Replaces the first `from` in `json` by `to`; false when `from` is not there.
inline bool Edit(std::string& json, const std::string& from, const std::string& to) {
    const size_t at = json.find(from);
    if (at == std::string::npos) return false;
    json.replace(at, from.size(), to);
    return true;
}

/// Loads `json` into a harness of its own, runs its first frame and returns the error lines
/// (one line "no level object" when it does not load).
inline std::vector<std::string> ErrorsAtStart(const std::string& json, const std::string& file) {
    RegisterLevelTypes();
    harness::Harness h;
    if (!h.LoadJson(json, file)) return {"no level object"};
    h.Step();
    return h.errors();
}

}  // namespace controller_test
