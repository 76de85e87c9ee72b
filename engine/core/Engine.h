#pragma once
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/FrameChanges.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace engine {

/// A layer that takes part in the frame (input, physics, tweens, rendering).
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    /// Before anything else in the frame (input).
    virtual void EarlyUpdate() {}
    /// Once per fixed step, after the behaviours' FixedUpdate (physics).
    virtual void FixedStep() {}
    /// After every LateUpdate (tweens).
    virtual void PostLateUpdate() {}
    /// After the frame's routines (drawing).
    virtual void Render() {}
    /// Just before objects marked for destruction are removed.
    virtual void EndOfFrame() {}
    /// A game object is about to be deleted (after its OnDestroy).
    virtual void OnObjectDestroyed(GameObject&) {}
};

/// The engine: owns scenes and objects, runs the frame. One engine is current at a time;
/// headless tests create one per test and drive it with Step().
class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// The engine running now (null when none).
    static Engine* current() { return current_; }

    /// Runs one frame of `dt` real seconds: input, fixed steps, Update, LateUpdate, tweens,
    /// routines, rendering, end-of-frame routines, destruction, pending scene loads.
    void Step(float dt);
    /// Steps `seconds` in frames of `dt`.
    void Advance(float seconds, float dt = 1.0f / 60.0f);

    /// The platform's work around every frame, whoever steps it: a window pumps its events and
    /// clears before, and presents after. None headless.
    struct FrameHooks {
        std::function<void()> before;
        std::function<void()> after;
    };
    /// Replaces the frame hooks (empty functions for none).
    void SetFrameHooks(FrameHooks hooks) { frameHooks_ = std::move(hooks); }

    /// Systems are called in the order added; the engine does not own these.
    void AddSystem(EngineSystem* system);
    void RemoveSystem(EngineSystem* system);
    /// The engine-owned system of type T, created (and added) on first use; destroyed with the
    /// engine, so no state survives from one engine to the next.
    template <typename T> T& GetSystem() {
        for (auto& [type, sys] : ownedSystems_)
            if (type == typeid(T)) return static_cast<T&>(*sys);
        auto owned = std::make_unique<T>();
        T& ref = *owned;
        ownedSystems_.emplace_back(typeid(T), std::move(owned));
        AddSystem(&ref);
        return ref;
    }
    /// The owned system of type T if it was created, else null.
    template <typename T> T* FindSystem() {
        for (auto& [type, sys] : ownedSystems_)
            if (type == typeid(T)) return static_cast<T*>(sys.get());
        return nullptr;
    }

    /// Sends pause/focus/quit to every active behaviour.
    void SendApplicationPause(bool paused);
    void SendApplicationFocus(bool focused);
    void SendApplicationQuit();

    /// Destroys everything right away (used at shutdown and between tests), objects made by the
    /// teardown's own callbacks included.
    void DestroyAll();
    /// True while objects are torn down in bulk (DestroyAll, or a scene unloading): what a
    /// callback makes then would outlive its scene or the engine, so "make it when missing"
    /// accessors make nothing.
    bool tearingDown() const { return teardowns_ > 0; }

    /// Changes that may alter the picture (see FrameChanges); components raise it.
    FrameChanges& changes() { return changes_; }

    // ---- used by the object model ----
    Scene& activeScene() { return *active_; }
    Scene& keptScene() { return *kept_; }
    std::vector<Scene*> loadedScenes();
    void MarkDestroy(Object* object, float delay);
    void OnBehaviourEnabledStateChanged(Behaviour* b, bool enabled);
    void RegisterRoutine(std::shared_ptr<RoutineState> s);
    void QueueSceneLoad(int buildIndex, std::shared_ptr<AsyncOperation> op);
    bool inEndOfFrame() const { return inEndOfFrame_; }
    /// The hidden scene holding detached templates (prefab caches, clones being built).
    Scene& templateScene() { return *templates_; }
    /// Deletes an object tree at once, running OnDisable/OnDestroy (not during iteration).
    void DestroyImmediate(GameObject* go);

private:
    void RunStarts();
    template <typename F> void ForEachBehaviour(F&& f);
    void CompactBehaviours();
    void RunRoutines(bool endOfFrame);
    void FlushDestroyed();
    void DestroyComponentNow(Component* c);
    void ProcessSceneLoads();
    void UnloadScene(Scene& s);
    void DeleteTree(GameObject* go);

    static inline Engine* current_ = nullptr;
    friend class SceneManager;
    std::vector<SceneEntry> buildList_;
    SceneManager::Loader loader_;
    Event<Scene&> sceneLoaded_;
    Event<Scene&> sceneUnloaded_;

    int teardowns_ = 0;  // DestroyAll and UnloadScene calls in progress (they can nest)

    std::vector<EngineSystem*> systems_;
    std::vector<std::pair<std::type_index, std::unique_ptr<EngineSystem>>> ownedSystems_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    Scene* active_ = nullptr;
    Scene* kept_ = nullptr;

    std::vector<Behaviour*> behaviours_;
    std::vector<Behaviour*> addedBehaviours_;
    bool behavioursDirty_ = false;
    std::vector<Ref<Behaviour>> pendingStarts_;

    std::vector<std::shared_ptr<RoutineState>> routines_;

    struct DelayedDestroy { Ref<Object> target; double at; };
    std::vector<DelayedDestroy> delayed_;
    std::vector<Ref<Object>> destroyQueue_;

    struct PendingLoad { int buildIndex; std::shared_ptr<AsyncOperation> op; int requestedFrame; };
    std::vector<PendingLoad> loads_;

    Scene* templates_ = nullptr;
    double fixedAccumulator_ = 0;
    bool inEndOfFrame_ = false;
    bool stepping_ = false;
    FrameHooks frameHooks_;
    FrameChanges changes_;
};

// ---- object operations, in the style game code expects ----

/// Marks an object (game object or component) for destruction at the end of the frame,
/// or after `delay` seconds of scaled time.
void Destroy(Object* object, float delay = 0);
template <typename T> void Destroy(const Ref<T>& r, float delay = 0) { Destroy(r.get(), delay); }
/// Moves a root object (and its subtree) to the scene kept across loads.
void DontDestroyOnLoad(GameObject* go);
/// Deep copy of an object tree; references inside the copy point into the copy.
/// The copy is placed under `parent` (or at the scene root); its Awake/OnEnable run before return.
GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr, bool worldPositionStays = false);
GameObject* Instantiate(const GameObject* original, Vector3 position, Quaternion rotation, Transform* parent = nullptr);
/// Copies a tree without attaching it or running callbacks: used to build templates.
GameObject* CloneDetached(const GameObject* original);

/// Visits every object of the loaded scenes (kept scene last), depth first in hierarchy order.
void ForEachGameObject(const std::function<bool(GameObject*)>& visit, bool includeInactive);

/// First component of type T in the loaded scenes, or null.
template <typename T> T* FindObjectOfType(bool includeInactive = false) {
    T* found = nullptr;
    ForEachGameObject([&](GameObject* go) {
        for (auto* c : go->GetComponents<T>()) {
            if (!includeInactive) {
                if constexpr (std::is_base_of_v<Behaviour, T>) { if (!c->enabled()) continue; }
            }
            found = c;
            return false;
        }
        return true;
    }, includeInactive);
    return found;
}
template <typename T> std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> out;
    ForEachGameObject([&](GameObject* go) {
        for (auto* c : go->GetComponents<T>()) {
            if (!includeInactive) {
                if constexpr (std::is_base_of_v<Behaviour, T>) { if (!c->enabled()) continue; }
            }
            out.push_back(c);
        }
        return true;
    }, includeInactive);
    return out;
}

}  // namespace engine
