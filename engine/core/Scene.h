#pragma once
#include <string>
#include <unordered_set>
#include <vector>

namespace engine {

class GameObject;

/// A loaded scene: a named list of root objects. The scene kept across loads is named
/// "DontDestroyOnLoad" and has build index -1.
class Scene {
public:
    const std::string& name() const { return name_; }
    /// Position in the build list, or -1.
    int buildIndex() const { return buildIndex_; }
    bool isLoaded() const { return loaded_; }
    /// Root objects in hierarchy order.
    const std::vector<GameObject*>& GetRootGameObjects() const {
        Compact();
        return roots_;
    }
    int rootCount() const { return static_cast<int>(GetRootGameObjects().size()); }

private:
    friend class Engine;
    friend class GameObject;
    friend class Transform;
    friend class SceneManager;
    std::string name_;
    int buildIndex_ = -1;
    bool loaded_ = false;
    bool isTemplate_ = false;  // holds detached templates: never active, never searched

    void AddRoot(GameObject* go);
    void RemoveRoot(GameObject* go);
    /// While deferring, removed roots are only noted and leave the list together at the next
    /// Compact, so tearing down many roots costs one pass instead of one pass each.
    void DeferRemovals(bool on);
    void Compact() const;

    // Compact() drops the noted removals; until then their (deleted) objects' addresses stay in
    // the list, never read.
    mutable std::vector<GameObject*> roots_;
    mutable std::unordered_set<const GameObject*> removed_;
    bool deferring_ = false;
};

}  // namespace engine
