/*
 * Builds game objects, attaches their components and keeps the effective active state of each node
 * in step with its ancestors. SetActive and MoveToScene end in RefreshActive, which walks down the
 * tree and runs the lifecycle callbacks on the way. Those callbacks may change the very objects
 * being walked, so the code works from snapshots of Refs and reads state again after a callback.
 * The lookups by name or tag go through ForEachGameObject and see active objects only.
 */
#include "engine/core/GameObject.h"

#include <algorithm>
#include <exception>

#include "engine/core/Engine.h"
#include "engine/core/Guarded.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {

namespace {
using detail::Guarded;
}  // namespace

GameObject::GameObject() = default;
GameObject::~GameObject() = default;

// The transform is wired by hand rather than through AttachComponent, which makes it the first
// component. A child is listed in its parent's children_ and keeps rootScene_ null, while a root
// is handed to the active scene.
GameObject* GameObject::Create(const std::string& name, Transform* parent) {
    Engine* engine = Engine::current();
    if (!engine) {
        Log::Error("GameObject::Create called with no engine running");
        return nullptr;
    }
    auto* go = new GameObject();
    go->name = name;
    auto t = std::make_unique<Transform>();
    go->transform_ = t.get();
    t->gameObject_ = go;
    t->type_ = &ComponentRegistry::Of(typeid(Transform));
    go->components_.push_back(std::move(t));
    if (parent) {
        go->transform_->parent_ = parent;
        parent->children_.push_back(go->transform_);
    } else {
        Scene& s = engine->activeScene();
        go->rootScene_ = &s;
        s.AddRoot(go);
    }
    // False under an inactive parent. It is set directly because no behaviour is attached yet that
    // would need a callback.
    go->activeInHierarchy_ = go->ParentActive();
    return go;
}

Scene* GameObject::scene() const {
    const Transform* r = transform_->root();
    return r->gameObject()->rootScene_;
}

// A root in a template scene counts as inactive, so behaviours attached there are not woken until
// the tree moves to a live scene.
bool GameObject::ParentActive() const {
    if (transform_->parent_) return transform_->parent_->gameObject()->activeInHierarchy_;
    return rootScene_ && !rootScene_->isTemplate_;
}

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) {
        LogError("Layer {} on '{}' is outside 0..31", layer, name);
        return;
    }
    layer_ = layer;
}

// Compares and stores the object's own flag only. Under an inactive parent, SetActive(true) gives
// true && false in RefreshActive, so no callback runs until the parent is activated.
void GameObject::SetActive(bool value) {
    if (activeSelf_ == value) return;
    activeSelf_ = value;
    RefreshActive(ParentActive());
}

void GameObject::MoveToScene(Scene& target) {
    if (transform_->parent_) transform_->SetParent(nullptr, true);
    transform_->DetachFromParent();
    // Must precede RefreshActive, since ParentActive reads rootScene_ for a root.
    rootScene_ = &target;
    target.AddRoot(this);
    RefreshActive(ParentActive());
}

void GameObject::RefreshActive(bool parentActive) {
    const bool now = activeSelf_ && parentActive;
    // An unchanged node ends the walk: a child that is itself switched off stays false when its
    // parent toggles, so nothing below it can change either.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    Engine* engine = Engine::current();
    if (engine) engine->changes().Mark();

    // Snapshot: callbacks may add components or move children.
    std::vector<Ref<Component>> comps;
    comps.reserve(components_.size());
    for (auto& c : components_) comps.emplace_back(c.get());

    if (now) {
        everActive_ = true;
        for (auto& ref : comps) {
            auto* b = dynamic_cast<Behaviour*>(ref.get());
            if (!b || b->markedForDestroy_) continue;
            if (!b->awoken_) {
                b->awoken_ = true;
                Guarded("Awake", b, [&] { b->Awake(); });
            }
            // Awake may have switched off the object or the behaviour, or a nested refresh may
            // already have enabled it. enabledState_ is set before OnEnable so that re-entry does
            // not run the callback twice.
            if (activeInHierarchy_ && b->enabled_ && !b->enabledState_ && IsAlive(b)) {
                b->enabledState_ = true;
                if (engine) engine->OnBehaviourEnabledStateChanged(b, true);
                Guarded("OnEnable", b, [&] { b->OnEnable(); });
            }
        }
    } else {
        for (auto& ref : comps) {
            auto* b = dynamic_cast<Behaviour*>(ref.get());
            if (!b) continue;
            // Routines stop for disabled behaviours too, not just for those about to get
            // OnDisable.
            b->StopAllCoroutines();
            if (b->enabledState_) {
                b->enabledState_ = false;
                if (engine) engine->OnBehaviourEnabledStateChanged(b, false);
                Guarded("OnDisable", b, [&] { b->OnDisable(); });
            }
        }
    }

    std::vector<Ref<Transform>> kids(transform_->children_.begin(), transform_->children_.end());
    for (auto& k : kids) {
        Transform* t = k.get();
        if (!t || t->parent_ != transform_) continue;  // moved away by a callback
        // Passes the current flag rather than `now`, because a callback may have toggled this
        // object meanwhile.
        t->gameObject()->RefreshActive(activeInHierarchy_);
    }
}

Component* GameObject::AddComponent(const ComponentType& type) {
    if (!type.create) {
        LogError("Cannot add component '{}' to '{}': the type cannot be created", type.name, name);
        return nullptr;
    }
    if (type.type == typeid(Transform)) return transform_;
    return AttachComponent(type.create(), type);
}

Component* GameObject::AttachComponent(std::unique_ptr<Component> c, const ComponentType& type) {
    Component* raw = c.get();
    raw->gameObject_ = this;
    raw->type_ = &type;
    components_.push_back(std::move(c));
    FrameChanges::MarkCurrent();
    if (auto* b = dynamic_cast<Behaviour*>(raw); b && activeInHierarchy_) {
        // Awake can destroy the component, so the Ref is tested before b is read again.
        Ref<Behaviour> alive(b);
        b->awoken_ = true;
        Guarded("Awake", b, [&] { b->Awake(); });
        if (alive && activeInHierarchy_ && b->enabled_ && !b->enabledState_) {
            b->enabledState_ = true;
            if (Engine* e = Engine::current()) e->OnBehaviourEnabledStateChanged(b, true);
            Guarded("OnEnable", b, [&] { b->OnEnable(); });
        }
    }
    return raw;
}

std::vector<Component*> GameObject::components() const {
    std::vector<Component*> out;
    out.reserve(components_.size());
    for (auto& c : components_) out.push_back(c.get());
    return out;
}

// Searches the base types recursively and compares by address, so a type must be represented by
// one shared ComponentType.
static bool IsOrDerives(const ComponentType* t, const ComponentType* target) {
    if (t == target) return true;
    for (auto* b : t->bases)
        if (IsOrDerives(b, target)) return true;
    return false;
}

Component* GameObject::GetComponentByName(const std::string& typeName) const {
    const ComponentType* target = ComponentRegistry::Find(typeName);
    if (!target) return nullptr;
    for (auto& c : components_)
        if (IsOrDerives(&c->type(), target)) return c.get();
    return nullptr;
}

GameObject* GameObject::Find(const std::string& n) {
    GameObject* found = nullptr;
    ForEachGameObject([&](GameObject* go) {
        // Returning false ends the visit at the first match.
        if (go->name == n) { found = go; return false; }
        return true;
    }, false);
    return found;
}

GameObject* GameObject::FindWithTag(const std::string& t) {
    GameObject* found = nullptr;
    ForEachGameObject([&](GameObject* go) {
        if (go->tag == t) { found = go; return false; }
        return true;
    }, false);
    return found;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(const std::string& t) {
    std::vector<GameObject*> out;
    ForEachGameObject([&](GameObject* go) {
        if (go->tag == t) out.push_back(go);
        return true;
    }, false);
    return out;
}

}  // namespace engine
