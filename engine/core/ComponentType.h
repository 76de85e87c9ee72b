#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {

class Component;
class Object;

/// Maps objects of an original tree to their copies while instantiating.
class RefRemap {
public:
    void Add(const Object* from, Object* to) { map_[from] = to; }
    /// The copy of `from`, or `from` itself when it lies outside the copied tree.
    Object* Map(Object* from) const {
        auto it = map_.find(from);
        return it == map_.end() ? from : it->second;
    }
    bool empty() const { return map_.empty(); }

private:
    std::unordered_map<const Object*, Object*> map_;
};

/// What the engine knows of one component type: how to make, copy and order it.
struct ComponentType {
    /// Name used in scene data (namespace-qualified with dots for game types).
    std::string name;
    std::type_index type = typeid(void);
    /// Update order: lower runs first; 0 by default.
    int executionOrder = 0;
    /// Creates a default instance (null for abstract types).
    std::function<std::unique_ptr<Component>()> create;
    /// Copies the declared fields of src into dst (same type), remapping references.
    std::function<void(Component& dst, const Component& src, const RefRemap& remap)> copyFields;
    /// Set when the type declared its fields; clones of undeclared types copy-construct.
    bool hasSchema = false;
    /// Opaque data-layer descriptor (fields and methods).
    std::shared_ptr<void> schema;
    /// Base types, for "is this type or a subclass" lookups by name.
    std::vector<const ComponentType*> bases;
    /// Whether this type is a T, by ComponentQuerySlot<T>(): 0 not learnt yet, 1 yes, 2 no. Learnt
    /// by the first component lookup that asks, so later lookups need no dynamic_cast.
    mutable std::vector<std::uint8_t> isA;
};

/// A new slot in every record's `isA` table (one per type that lookups ask about).
int NextComponentQuerySlot();
/// The `isA` slot of type T.
template <typename T> int ComponentQuerySlot() {
    static const int slot = NextComponentQuerySlot();
    return slot;
}

/// Registry of component types by C++ type and by data name. Filled by explicit registration lists.
class ComponentRegistry {
public:
    /// The entry for a C++ type, created on first use.
    static ComponentType& Of(std::type_index type);
    /// The entry registered under a data name, or null.
    static ComponentType* Find(const std::string& name);
    /// Gives a type its data name (and makes it loadable by that name).
    static void SetName(ComponentType& type, const std::string& name);
    /// Every named type.
    static std::vector<ComponentType*> All();
};

}  // namespace engine
