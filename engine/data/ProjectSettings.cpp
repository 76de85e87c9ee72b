/*
 * Holds one settings record for the whole process and updates it from JSON. Load reads and parses
 * the text and passes it to Apply, which edits a copy of the record and stores it at the end, so a
 * part that fails its checks keeps its earlier value. Layer names and the scene build list are not
 * in the record: Apply hands them to LayerMask and SceneManager as it goes. The query methods read
 * the record directly.
 */
#include "engine/data/ProjectSettings.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "engine/core/Engine.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/data/DataText.h"
#include "engine/data/Resources.h"

namespace engine {

namespace {

struct Settings {
    std::vector<std::string> tags;
    std::vector<std::string> sortingLayers;
    // The table is symmetric: code that changes bit b of row a must also change bit a of row b.
    std::array<std::uint32_t, LayerMask::kLayerCount> collides;  // bit b of row a: a and b collide
};

Settings Defaults() {
    Settings s;
    s.tags = {"Untagged", "Respawn", "Finish", "EditorOnly", "MainCamera", "Player", "GameController"};
    s.sortingLayers = {"Default"};
    s.collides.fill(0xffffffffu);
    return s;
}

// The project-settings registry, read by loaders and (later) physics and rendering.
Settings& Current() {
    // Built on first use, so callers do not depend on the order in which static objects are
    // initialised.
    static Settings s = Defaults();
    return s;
}

bool ValidLayer(int layer) { return layer >= 0 && layer < LayerMask::kLayerCount; }

// All or nothing: `out` is replaced only once every entry has proved to be a string. An empty list
// succeeds and empties `out`.
bool ReadNames(const Json& j, std::vector<std::string>& out) {
    if (!j.is_array()) return false;
    std::vector<std::string> names;
    for (const auto& e : j) {
        if (!e.is_string()) return false;
        names.push_back(e.get<std::string>());
    }
    out = std::move(names);
    return true;
}

// Gives a layer index from a name or an integer, or -1 when the value is neither or is out of
// range.
int LayerOf(const Json& j) {
    if (j.is_string()) return LayerMask::NameToLayer(j.get_ref<const std::string&>());
    if (j.is_number_integer()) {
        const auto v = j.get<long long>();
        // Comparing with the uncut value rejects numbers that only look valid after narrowing:
        // 4294967299 becomes 3 as an int, passes the range check, but differs from v and gives -1.
        return ValidLayer(static_cast<int>(v)) && v == static_cast<int>(v) ? static_cast<int>(v) : -1;
    }
    return -1;
}

// Reads the scene build list; each bad entry is left out with one error. False when anything was bad.
bool ReadBuildList(const Json& j, std::string_view source, std::vector<SceneEntry>& out) {
    if (!j.is_array()) {
        LogError("{}: scenes: expected a list of scene names, got {}; the build list stays", source,
                 detail::JsonKindName(j));
        return false;
    }
    bool ok = true;
    for (size_t i = 0; i < j.size(); ++i) {
        const Json& e = j[i];
        // Each call is followed by `continue`, so an item reports at most one error and later
        // items are still read.
        auto bad = [&](std::string_view why) {
            LogError("{}: scenes: item {}: {}; it is left out of the build list", source, i, why);
            ok = false;
        };
        SceneEntry entry;
        if (e.is_string()) {
            entry.name = e.get<std::string>();
        } else if (e.is_object()) {
            auto name = e.find("name");
            auto path = e.find("path");
            if (name == e.end() || !name->is_string()) {
                bad("a scene object needs a \"name\" string");
                continue;
            }
            if (path != e.end() && !path->is_string()) {
                bad(fmt::format("\"path\" must be a string, got {}", detail::JsonKindName(*path)));
                continue;
            }
            entry.name = name->get<std::string>();
            if (path != e.end()) entry.path = path->get<std::string>();
            // Unknown keys only warn; the entry is kept and the result stays true.
            for (auto it = e.begin(); it != e.end(); ++it)
                if (it.key() != "name" && it.key() != "path")
                    LogWarning("{}: scenes: item {}: unknown key '{}' ignored", source, i, detail::Printable(it.key()));
        } else {
            bad(fmt::format("expected a scene name or {{\"name\", \"path\"}}, got {}", detail::JsonKindName(e)));
            continue;
        }
        if (entry.name.empty()) {
            bad("the scene name is empty");
            continue;
        }
        // An empty "path" counts as a missing one: "Menu" gets "Scenes/Menu". The check below
        // therefore also covers paths made from names.
        if (entry.path.empty()) entry.path = "Scenes/" + entry.name;
        std::string reason;
        if (!Resources::IsSafePath(entry.path, &reason)) {
            bad(fmt::format("scene '{}': {}", detail::Printable(entry.name), reason));
            continue;
        }
        // Compares with accepted entries only, so the first valid one wins and a rejected entry
        // does not block a later one of the same name. Two names may share a path.
        const bool duplicate = std::any_of(out.begin(), out.end(), [&](const SceneEntry& s) { return s.name == entry.name; });
        if (duplicate) {
            bad(fmt::format("scene '{}' is listed twice", detail::Printable(entry.name)));
            continue;
        }
        out.push_back(std::move(entry));
    }
    return ok;
}

}  // namespace

void ProjectSettings::Reset() {
    Current() = Defaults();
    // Layer names live in LayerMask, outside the record, so they need their own reset.
    LayerMask::SetLayerNames(LayerMask::DefaultLayerNames());
}

bool ProjectSettings::Load(std::string_view path) {
    const std::string file = std::string(path) + ".json";
    std::string text, error;
    if (!Resources::ReadText(file, text, &error)) {
        LogError("Project settings: {}", error);
        return false;
    }
    Json j;
    // Up to here nothing has been changed, so an unreadable or malformed file leaves all settings
    // as they were.
    if (!detail::ParseJson(text, file, j)) return false;
    return Apply(j, file);
}

bool ProjectSettings::Apply(const Json& j, std::string_view source) {
    if (!j.is_object()) {
        LogError("{}: expected an object of settings, got {}", source, detail::JsonKindName(j));
        return false;
    }
    bool ok = true;
    // Marks the result as failed but does not stop: the remaining keys are still applied, so false
    // can mean partly applied.
    auto fail = [&](std::string_view key, std::string_view why) {
        LogError("{}: {}: {}; the defaults stay", source, key, why);
        ok = false;
    };
    // Starting from the current record means that keys absent from `j` keep their present values,
    // including those set by an earlier Apply.
    Settings next = Current();
    if (auto it = j.find("layers"); it != j.end()) {
        std::vector<std::string> names;
        if (!ReadNames(*it, names) || names.size() > LayerMask::kLayerCount) {
            fail("layers", "expected a list of at most 32 layer names");
        } else {
            // Unlisted layers get empty names: a list of 6 names leaves layers 6 to 31 unnamed.
            std::array<std::string, LayerMask::kLayerCount> table;
            std::copy(names.begin(), names.end(), table.begin());
            // Takes effect at once, and must come before "ignoredCollisions2D" is read, because
            // the pairs there are looked up by these new names.
            LayerMask::SetLayerNames(table);
        }
    }
    if (auto it = j.find("tags"); it != j.end()) {
        std::vector<std::string> tags;
        if (!ReadNames(*it, tags)) fail("tags", "expected a list of tag names");
        else {
            // ["Enemy"] becomes ["Untagged", "Enemy"]; a list that already has "Untagged" keeps
            // its own order.
            if (std::find(tags.begin(), tags.end(), "Untagged") == tags.end()) tags.insert(tags.begin(), "Untagged");
            next.tags = std::move(tags);
        }
    }
    if (auto it = j.find("sortingLayers"); it != j.end()) {
        std::vector<std::string> layers;
        // An empty list is refused, so at least one sorting layer exists at all times.
        if (!ReadNames(*it, layers) || layers.empty()) fail("sortingLayers", "expected a list of sorting layer names");
        else next.sortingLayers = std::move(layers);
    }
    if (auto it = j.find("ignoredCollisions2D"); it != j.end()) {
        // Begins with every pair colliding rather than with the current table, so the list
        // replaces earlier ignored pairs, also those set through IgnoreLayerCollision. An empty
        // list makes all layers collide again.
        auto rows = Defaults().collides;
        bool good = it->is_array();
        for (size_t i = 0; good && i < it->size(); ++i) {
            const Json& pair = (*it)[i];
            const int a = pair.is_array() && pair.size() == 2 ? LayerOf(pair[0]) : -1;
            const int b = pair.is_array() && pair.size() == 2 ? LayerOf(pair[1]) : -1;
            // Unlike the scene list, one bad pair discards the whole list, because `rows` is
            // stored only while `good` holds.
            if (a < 0 || b < 0) {
                fail("ignoredCollisions2D", fmt::format("item {} is not a pair of known layers", i));
                good = false;
                break;
            }
            // For the pair 4 and 5, row 4 loses bit 5 and row 5 loses bit 4. A layer paired with
            // itself loses its own bit.
            rows[a] &= ~(1u << b);
            rows[b] &= ~(1u << a);
        }
        if (!it->is_array()) fail("ignoredCollisions2D", "expected a list of layer pairs");
        if (good) next.collides = rows;
    }
    if (auto it = j.find("scenes"); it != j.end()) {
        std::vector<SceneEntry> scenes;
        // Called on its own line so that an earlier failure in `ok` cannot short-circuit it and
        // skip the scenes.
        const bool read = ReadBuildList(*it, source, scenes);
        ok = ok && read;
        // A list that is not a list keeps the current build list; bad entries only drop themselves.
        if (it->is_array()) {
            if (Engine::current()) SceneManager::SetBuildList(std::move(scenes));
            else LogWarning("{}: scenes: no engine is running, so there is no build list to set", source);
        }
    }
    for (auto it = j.begin(); it != j.end(); ++it)
        if (it.key() != "layers" && it.key() != "tags" && it.key() != "sortingLayers" &&
            it.key() != "ignoredCollisions2D" && it.key() != "scenes")
            LogWarning("{}: unknown setting '{}' ignored", source, detail::Printable(it.key()));
    // Stored even when `ok` is false, so the parts that passed take effect.
    Current() = std::move(next);
    return ok;
}

// Refers to the live record: a later Apply or Reset replaces the contents, so do not keep
// iterators or element references across them.
const std::vector<std::string>& ProjectSettings::tags() { return Current().tags; }

bool ProjectSettings::IsTag(std::string_view tag) {
    const auto& t = Current().tags;
    return std::find(t.begin(), t.end(), tag) != t.end();
}

const std::vector<std::string>& ProjectSettings::sortingLayers() { return Current().sortingLayers; }

int ProjectSettings::SortingLayerRank(std::string_view name) {
    const auto& s = Current().sortingLayers;
    auto it = std::find(s.begin(), s.end(), name);
    return it == s.end() ? -1 : static_cast<int>(it - s.begin());
}

bool ProjectSettings::GetIgnoreLayerCollision(int a, int b) {
    // An invalid layer counts as not ignored here, while GetLayerCollisionMask gives it an empty
    // mask.
    if (!ValidLayer(a) || !ValidLayer(b)) return false;
    return (Current().collides[a] >> b & 1u) == 0;
}

void ProjectSettings::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (!ValidLayer(a) || !ValidLayer(b)) {
        LogError("IgnoreLayerCollision: layers {} and {} must be in 0..31", a, b);
        return;
    }
    auto& rows = Current().collides;
    if (ignore) {
        rows[a] &= ~(1u << b);
        rows[b] &= ~(1u << a);
    } else {
        rows[a] |= 1u << b;
        rows[b] |= 1u << a;
    }
}

int ProjectSettings::GetLayerCollisionMask(int layer) {
    if (!ValidLayer(layer)) return 0;
    // The cast keeps the bit pattern, so a layer that collides with everything yields -1. Test
    // bits of the mask, not its sign.
    return static_cast<int>(Current().collides[layer]);
}

}  // namespace engine
