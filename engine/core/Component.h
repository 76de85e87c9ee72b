#pragma once
#include <cstddef>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/ComponentType.h"
#include "engine/core/Object.h"

namespace engine {

class GameObject;
class Transform;

/// Something attached to a game object. Plain components have no callbacks; see Behaviour.
class Component : public Object {
public:
    ~Component() override = default;

    /// The object this component is attached to (never null while attached).
    GameObject* gameObject() const { return gameObject_; }
    /// Shorthand for gameObject()->transform().
    Transform* transform() const;
    /// The engine's record of this component's concrete type.
    const ComponentType& type() const { return *type_; }

    /// True when this component is a T; its type's record answers after the first ask.
    template <typename T> bool Is() const {
        const auto slot = static_cast<std::size_t>(ComponentQuerySlot<T>());
        auto& memo = type_->isA;
        if (slot < memo.size() && memo[slot] != 0) return memo[slot] == 1;
        const bool yes = dynamic_cast<const T*>(this) != nullptr;
        if (slot >= memo.size()) memo.resize(slot + 1, 0);
        memo[slot] = yes ? 1 : 2;
        return yes;
    }
    /// This component as a T, when Is<T>() (a cast only interfaces outside Component need).
    template <typename T> T* As() {
        if constexpr (std::is_base_of_v<Component, T>) return static_cast<T*>(this);
        else return dynamic_cast<T*>(this);
    }

    /// Same queries as on the game object.
    template <typename T> T* GetComponent() const;
    template <typename T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T> T* GetComponentInParent(bool includeInactive = false) const;
    template <typename T> std::vector<T*> GetComponents() const;
    template <typename T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    bool CompareTag(const std::string& tag) const;
    const std::string& name() const;

protected:
    Component() = default;
    Component(const Component& o) : Object(o) {}
    Component& operator=(const Component&) { return *this; }

private:
    friend class GameObject;
    friend class Engine;
    GameObject* gameObject_ = nullptr;
    const ComponentType* type_ = nullptr;
    bool markedForDestroy_ = false;
};

}  // namespace engine
