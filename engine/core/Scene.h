#pragma once
#include <string>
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
    const std::vector<GameObject*>& GetRootGameObjects() const { return roots_; }
    int rootCount() const { return static_cast<int>(roots_.size()); }

private:
    friend class Engine;
    friend class GameObject;
    friend class Transform;
    friend class SceneManager;
    std::string name_;
    int buildIndex_ = -1;
    bool loaded_ = false;
    bool isTemplate_ = false;  // holds detached templates: never active, never searched
    std::vector<GameObject*> roots_;
};

}  // namespace engine
