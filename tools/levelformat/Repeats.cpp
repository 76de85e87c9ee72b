#include "tools/levelformat/Repeats.h"

#include <algorithm>
#include <map>

namespace levelformat {

namespace {

using engine::Json;

constexpr int kMostFieldsPerCopy = 3;  // field values a copy's "fields" may carry on average

/// What makes an object the piece it is: everything but its name, its pose and its own
/// components' field values (their types stay, in order).
Json Shape(const Json& object) {
    Json shape = object;
    shape.erase("name");
    shape.erase("transform");
    if (shape.contains("components") && shape["components"].is_array())
        for (Json& c : shape["components"])
            if (c.is_object()) c = Json{{"type", c.value("type", "")}};
    return shape;
}

struct Found {
    std::string path;
    const Json* object;
};

void Collect(const Json& node, const std::string& path, std::map<std::string, std::vector<Found>>& groups,
             std::vector<std::string>& order) {
    if (!node.contains("children") || !node["children"].is_array()) return;
    for (const Json& child : node["children"]) {
        if (!child.is_object()) continue;
        const std::string childPath = (path.empty() ? "" : path + "/") + child.value("name", "");
        const bool copy = child.contains("prefab");
        // A lone component is no piece: its copy line would say as much as the object does.
        const bool piece = !copy && ((child.contains("components") && child["components"].size() > 1) ||
                                     (child.contains("children") && !child["children"].empty()));
        if (piece) {
            const std::string key = Shape(child).dump();
            if (!groups.contains(key)) order.push_back(key);
            groups[key].push_back({childPath, &child});
        }
        if (!copy) Collect(child, childPath, groups, order);
    }
}

/// Field values of `object`'s own components that differ from `first`'s (same shape, so the
/// components pair up in order).
int DifferingFields(const Json& first, const Json& object) {
    if (!first.contains("components")) return 0;
    int differing = 0;
    const Json& a = first["components"];
    const Json& b = object["components"];
    for (size_t i = 0; i < a.size() && i < b.size(); ++i) {
        if (!a[i].is_object() || !b[i].is_object()) continue;
        for (auto it = a[i].begin(); it != a[i].end(); ++it)
            if (it.key() != "type" && (!b[i].contains(it.key()) || b[i][it.key()] != *it)) ++differing;
        for (auto it = b[i].begin(); it != b[i].end(); ++it)
            if (it.key() != "type" && !a[i].contains(it.key())) ++differing;
    }
    return differing;
}

}  // namespace

std::vector<Repeat> FindRepeats(const Json& level, int least) {
    std::map<std::string, std::vector<Found>> groups;
    std::vector<std::string> order;
    Collect(level, "", groups, order);
    std::vector<Repeat> repeats;
    for (const std::string& key : order) {
        const std::vector<Found>& found = groups[key];
        if (static_cast<int>(found.size()) < least) continue;
        Repeat r;
        for (const Found& f : found) {
            r.paths.push_back(f.path);
            r.differingFields += DifferingFields(*found.front().object, *f.object);
        }
        // Copies that each carry more than a few values of their own are pieces of their own.
        if (r.differingFields > kMostFieldsPerCopy * static_cast<int>(r.paths.size())) continue;
        repeats.push_back(std::move(r));
    }
    // The parts of a repeated piece repeat with it: only the piece is offered.
    std::vector<std::string> members;
    for (const Repeat& r : repeats) members.insert(members.end(), r.paths.begin(), r.paths.end());
    const auto inside = [&](const std::string& path) {
        return std::any_of(members.begin(), members.end(),
                           [&](const std::string& m) { return path.size() > m.size() && path.starts_with(m + "/"); });
    };
    std::erase_if(repeats, [&](const Repeat& r) { return std::all_of(r.paths.begin(), r.paths.end(), inside); });
    std::stable_sort(repeats.begin(), repeats.end(),
                     [](const Repeat& a, const Repeat& b) { return a.paths.size() > b.paths.size(); });
    return repeats;
}

}  // namespace levelformat
