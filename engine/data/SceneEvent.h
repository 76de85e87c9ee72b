#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/data/TypeSchema.h"

namespace engine {

template <typename V> struct ValueOps;

/// The optional argument a persistent listener passes to its method.
struct SceneEventArg {
    /// Which of the values below is meant (None: no argument in the data).
    ArgKind kind = ArgKind::None;
    /// The value for ArgKind::Int.
    int intValue = 0;
    /// The value for ArgKind::Float.
    float floatValue = 0;
    /// The value for ArgKind::Bool.
    bool boolValue = false;
    /// The value for ArgKind::String.
    std::string stringValue;
    /// The value for ArgKind::Object: a game object or a component.
    Ref<Object> objectValue;
};

/// A listener from scene data: call `method` of the `component` (type name, or "GameObject")
/// on the `target` object.
struct SceneEventListener {
    /// The object whose component is called (a path relative to the tree root in data).
    Ref<GameObject> target;
    /// Registered component type name, or "GameObject".
    std::string component;
    /// Scene-callable method of that type.
    std::string method;
    /// Passed to the method when it takes an argument.
    SceneEventArg arg;
};

/// An argument-free event whose listeners come from scene data (persistent listeners, resolved by
/// name through each target component's method table when raised) and from code.
class SceneEvent {
public:
    /// Identifies a code listener.
    using Id = unsigned;

    SceneEvent() = default;
    /// Copies hold the persistent listeners only; code listeners belong to the original.
    SceneEvent(const SceneEvent& other) : persistent_(other.persistent_) {}
    SceneEvent& operator=(const SceneEvent& other) {
        persistent_ = other.persistent_;
        return *this;
    }
    SceneEvent(SceneEvent&&) = default;
    SceneEvent& operator=(SceneEvent&&) = default;

    /// Adds a code listener; returns an id for RemoveListener.
    Id AddListener(std::function<void()> fn);
    /// Removes one code listener.
    void RemoveListener(Id id);
    /// Removes every code listener (persistent listeners stay).
    void RemoveAllListeners() { code_.clear(); }

    /// Adds a persistent listener (as scene data does).
    void AddPersistentListener(SceneEventListener listener) { persistent_.push_back(std::move(listener)); }
    /// The listeners from data, in order.
    const std::vector<SceneEventListener>& persistentListeners() const { return persistent_; }
    int GetPersistentEventCount() const { return static_cast<int>(persistent_.size()); }
    /// Code listeners currently added.
    int codeListenerCount() const { return static_cast<int>(code_.size()); }

    /// Runs the persistent listeners, then the code listeners, over a snapshot of both lists.
    /// A listener whose target, component or method is missing (or that throws) gets one logged
    /// error; the others still run.
    void Invoke();

private:
    friend struct ValueOps<SceneEvent>;
    struct CodeListener {
        Id id;
        std::function<void()> fn;
    };
    std::vector<SceneEventListener> persistent_;
    std::vector<CodeListener> code_;
    Id nextId_ = 0;
};

namespace detail {
/// Converts a listener's argument to the kind a method takes; false (with a reason) when it cannot.
bool ConvertArg(const SceneEventArg& from, ArgKind to, SceneEventArg& out, std::string& reason);
const char* ArgKindName(ArgKind kind);
}  // namespace detail

}  // namespace engine
