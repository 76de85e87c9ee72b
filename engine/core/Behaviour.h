#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class Routine;
class Coroutine;
struct RoutineState;

/// A component with an enabled flag and life-cycle callbacks.
/// Order: Awake (first time active in hierarchy), OnEnable, Start (before the first Update),
/// FixedUpdate, Update, LateUpdate, OnDisable, OnDestroy.
class Behaviour : public Component {
public:
    ~Behaviour() override;

    /// The component's own switch; callbacks run only while enabled and active in hierarchy.
    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    /// Enabled and its object active in the hierarchy (OnEnable has run and OnDisable has not).
    bool isActiveAndEnabled() const { return enabledState_; }

    /// Runs the routine now up to its first wait; it then resumes under the engine's clock.
    /// Refused (logged) while the object is inactive. The routine dies with this behaviour.
    Coroutine StartCoroutine(Routine routine);
    /// Stops one routine started on this behaviour.
    void StopCoroutine(const Coroutine& handle);
    /// Stops every routine started on this behaviour.
    void StopAllCoroutines();
    /// True while a routine started on this behaviour has not ended.
    bool hasRunningRoutines() const;

    /// Life-cycle callbacks; all default to nothing.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    /// Application focus and pause notifications (sent to every active behaviour).
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

protected:
    Behaviour() = default;
    Behaviour(const Behaviour& o) : Component(o), enabled_(o.enabled_) {}
    Behaviour& operator=(const Behaviour& o) { enabled_ = o.enabled_; return *this; }

private:
    friend class Engine;
    friend class GameObject;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enabledState_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    int listIndex_ = -1;
    int addedIndex_ = -1;  // its latest place in the engine's list of behaviours enabled this frame
    std::vector<std::shared_ptr<RoutineState>> routines_;
};

}  // namespace engine
