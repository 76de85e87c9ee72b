/*
 * Holds the process-wide tables behind component type lookup: one owns a record per C++ type, the
 * other maps data names and aliases to those records. A type gets its record from Of, and becomes
 * loadable by name once SetName or AddComponentAlias adds a key for it. Neither will take a name
 * that another type holds.
 */
#include "engine/core/ComponentType.h"

#include <atomic>

#include "engine/core/ComponentAlias.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
struct Tables {
    std::unordered_map<std::type_index, std::unique_ptr<ComponentType>> byType;
    std::unordered_map<std::string, ComponentType*> byName;
};
Tables& tables() {
    static Tables t;
    return t;
}
}  // namespace

int NextComponentQuerySlot() {
    // Atomic, so types first asked about on different threads still get different slots.
    static std::atomic<int> next{0};
    return next++;
}

ComponentType& ComponentRegistry::Of(std::type_index type) {
    auto& t = tables();
    auto it = t.byType.find(type);
    if (it != t.byType.end()) return *it->second;
    // Records are held by pointer, so a rehash of the table leaves references handed out earlier
    // valid. The starting name comes from the type_index and is not a key in byName, so Find
    // misses it until SetName runs.
    auto entry = std::make_unique<ComponentType>();
    entry->type = type;
    entry->name = type.name();
    auto* raw = entry.get();
    t.byType.emplace(type, std::move(entry));
    return *raw;
}

ComponentType* ComponentRegistry::Find(const std::string& name) {
    auto& t = tables();
    auto it = t.byName.find(name);
    return it == t.byName.end() ? nullptr : it->second;
}

void ComponentRegistry::SetName(ComponentType& type, const std::string& name) {
    auto& t = tables();
    // Two types under one data name would make scene data ambiguous: the first keeps it.
    if (auto taken = t.byName.find(name); taken != t.byName.end() && taken->second != &type) {
        LogError("Component data name '{}' is already taken by another type; this one keeps '{}'", name, type.name);
        return;
    }
    // Drops the key of the old name only if it is this type's own; aliases stay. Renaming "A" to
    // "B" leaves "B" and any alias loadable.
    if (!type.name.empty()) {
        auto it = t.byName.find(type.name);
        if (it != t.byName.end() && it->second == &type) t.byName.erase(it);
    }
    type.name = name;
    t.byName[name] = &type;
}

void AddComponentAlias(ComponentType& type, const std::string& alias) {
    auto& t = tables();
    if (auto taken = t.byName.find(alias); taken != t.byName.end() && taken->second != &type) {
        LogError("Component data name '{}' is already taken by another type; '{}' is not also known by it", alias,
                 type.name);
        return;
    }
    t.byName[alias] = &type;
}

std::vector<ComponentType*> ComponentRegistry::All() {
    std::vector<ComponentType*> out;
    // An alias is a second key of a type listed under its own name.
    for (auto& [name, type] : tables().byName)
        if (name == type->name) out.push_back(type);
    return out;
}

}  // namespace engine
