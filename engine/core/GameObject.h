#pragma once
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;

/// A node of a scene: name, tag, layer, active flag, a transform and components.
/// Game objects are owned by the engine; hold Ref<GameObject>, never raw pointers across frames.
class GameObject final : public Object {
public:
    ~GameObject() override;

    /// Creates an active object at the root of the active scene (or under parent).
    static GameObject* Create(const std::string& name = "GameObject", Transform* parent = nullptr);

    std::string name;
    /// Tag name; "Untagged" by default.
    std::string tag = "Untagged";
    bool CompareTag(const std::string& t) const { return tag == t; }
    /// Layer 0..31.
    int layer() const { return layer_; }
    void SetLayer(int layer);

    Transform* transform() const { return transform_; }
    /// The scene the object's root lives in.
    Scene* scene() const;

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    /// Activates or deactivates the subtree: OnEnable/OnDisable run for every behaviour affected,
    /// and Awake for those never woken. Deactivation stops the subtree's routines.
    void SetActive(bool value);

    /// Adds a component; Awake and OnEnable run at once when the object is active.
    template <typename T>
    T* AddComponent() {
        auto& info = ComponentRegistry::Of(typeid(T));
        EnsureType<T>(info);
        return static_cast<T*>(AddComponent(info));
    }
    /// Moves this root object into another scene (activating it when the scene is live).
    void MoveToScene(Scene& scene);

    /// Adds a component by its registered type (data loading).
    Component* AddComponent(const ComponentType& type);
    /// Adds an already made component (used when copying).
    Component* AttachComponent(std::unique_ptr<Component> c, const ComponentType& type);

    template <typename T> T* GetComponent() const {
        for (auto& c : components_)
            if (c->Is<T>()) return c->As<T>();
        return nullptr;
    }
    template <typename T> std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (c->Is<T>()) out.push_back(c->As<T>());
        return out;
    }
    /// Self first, then descendants depth first in sibling order.
    template <typename T> T* GetComponentInChildren(bool includeInactive = false) const {
        std::vector<Transform*> nodes;
        transform_->CollectSubtree(nodes);
        for (auto* n : nodes) {
            auto* go = n->gameObject();
            if (!includeInactive && !go->activeInHierarchy()) continue;
            if (auto* t = go->GetComponent<T>()) return t;
        }
        return nullptr;
    }
    template <typename T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        std::vector<Transform*> nodes;
        transform_->CollectSubtree(nodes);
        for (auto* n : nodes) {
            auto* go = n->gameObject();
            if (!includeInactive && !go->activeInHierarchy()) continue;
            for (auto* t : go->GetComponents<T>()) out.push_back(t);
        }
        return out;
    }
    /// Self first, then each ancestor.
    template <typename T> T* GetComponentInParent(bool includeInactive = false) const {
        for (Transform* n = transform_; n; n = n->parent()) {
            auto* go = n->gameObject();
            if (!includeInactive && !go->activeInHierarchy()) continue;
            if (auto* t = go->GetComponent<T>()) return t;
        }
        return nullptr;
    }
    template <typename T> std::vector<T*> GetComponentsInParent(bool includeInactive = false) const {
        std::vector<T*> out;
        for (Transform* n = transform_; n; n = n->parent()) {
            auto* go = n->gameObject();
            if (!includeInactive && !go->activeInHierarchy()) continue;
            for (auto* t : go->GetComponents<T>()) out.push_back(t);
        }
        return out;
    }
    /// Components in attachment order (the transform first).
    std::vector<Component*> components() const;
    /// The same list without a copy, for walks that add and remove no components.
    const std::vector<std::unique_ptr<Component>>& componentList() const { return components_; }
    /// Component by registered type name (or a subclass of it), or null.
    Component* GetComponentByName(const std::string& typeName) const;

    /// First active object with this name in the loaded scenes, or null.
    static GameObject* Find(const std::string& name);
    /// First active object with the tag, or null.
    static GameObject* FindWithTag(const std::string& tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag);

private:
    friend class Engine;
    friend class Transform;
    friend class Scene;
    GameObject();
    template <typename T>
    static void EnsureType(ComponentType& info) {
        if (info.create) return;
        if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
            info.create = [] { return std::unique_ptr<Component>(new T()); };
        if constexpr (std::is_copy_assignable_v<T>) {
            if (!info.copyFields)
                info.copyFields = [](Component& dst, const Component& src, const RefRemap&) {
                    static_cast<T&>(dst) = static_cast<const T&>(src);
                };
        }
    }
    void RefreshActive(bool parentActive);
    bool ParentActive() const;
    /// Moves a root object into a scene (from the detached templates or another scene).

    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool markedForDestroy_ = false;
    bool everActive_ = false;
    Transform* transform_ = nullptr;
    Scene* rootScene_ = nullptr;  // set on roots only
    std::vector<std::unique_ptr<Component>> components_;
};

template <typename T> T* Component::GetComponent() const { return gameObject_->GetComponent<T>(); }
template <typename T> T* Component::GetComponentInChildren(bool i) const { return gameObject_->GetComponentInChildren<T>(i); }
template <typename T> T* Component::GetComponentInParent(bool i) const { return gameObject_->GetComponentInParent<T>(i); }
template <typename T> std::vector<T*> Component::GetComponents() const { return gameObject_->GetComponents<T>(); }
template <typename T> std::vector<T*> Component::GetComponentsInChildren(bool i) const { return gameObject_->GetComponentsInChildren<T>(i); }

}  // namespace engine
