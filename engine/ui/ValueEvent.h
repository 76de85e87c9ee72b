#pragma once
// An event that carries a value (a toggle's on state, a slider's value, a page index).
// Listeners from scene data are the SceneEvent base's persistent listeners: one written without an
// argument receives the raised value (when its method takes one), one with an argument keeps it.
// Code listeners receive the value.
#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/data/SceneEvent.h"
#include "engine/data/ValueOps.h"

namespace engine {

/// A SceneEvent whose raise carries a value of type T (bool, int, float, string or a vector).
template <typename T>
class ValueEvent : public SceneEvent {
public:
    /// Identifies a code listener.
    using Id = unsigned;

    /// No listeners.
    ValueEvent() = default;
    /// Copies keep the data listeners only, as SceneEvent does.
    ValueEvent(const ValueEvent& o) : SceneEvent(o) {}
    ValueEvent& operator=(const ValueEvent& o) {
        SceneEvent::operator=(o);
        return *this;
    }

    /// Adds a code listener; returns an id for RemoveListener.
    Id AddListener(std::function<void(T)> fn) {
        code_.push_back({++next_, std::move(fn)});
        return next_;
    }
    /// Removes one code listener.
    void RemoveListener(Id id) { std::erase_if(code_, [id](const Entry& e) { return e.id == id; }); }
    /// Removes every code listener (data listeners stay).
    void RemoveAllListeners() { code_.clear(); }
    /// Code listeners currently added.
    int codeListenerCount() const { return static_cast<int>(code_.size()); }

    /// Runs the data listeners (those without an argument get `value`), then the code listeners,
    /// over a snapshot. A failing or throwing listener is logged; the others still run.
    void Invoke(T value) {
        if (!persistentListeners().empty()) {
            SceneEvent withValue;
            for (SceneEventListener l : persistentListeners()) {
                if (l.arg.kind == ArgKind::None) SetArg(l.arg, value);
                withValue.AddPersistentListener(std::move(l));
            }
            withValue.Invoke();
        }
        if (code_.empty()) return;
        const auto snapshot = code_;
        for (const auto& e : snapshot) {
            if (std::none_of(code_.begin(), code_.end(), [&](const Entry& c) { return c.id == e.id; })) continue;
            try {
                e.fn(value);
            } catch (const std::exception& ex) {
                LogError("event listener threw: {}", ex.what());
            } catch (...) {
                LogError("event listener threw an unknown exception");
            }
        }
    }

private:
    struct Entry {
        Id id;
        std::function<void(T)> fn;
    };
    static void SetArg(SceneEventArg& a, T value) {
        if constexpr (std::is_same_v<T, bool>) {
            a.kind = ArgKind::Bool;
            a.boolValue = value;
        } else if constexpr (std::is_integral_v<T>) {
            a.kind = ArgKind::Int;
            a.intValue = static_cast<int>(value);
        } else if constexpr (std::is_floating_point_v<T>) {
            a.kind = ArgKind::Float;
            a.floatValue = static_cast<float>(value);
        } else if constexpr (std::is_same_v<T, std::string>) {
            a.kind = ArgKind::String;
            a.stringValue = value;
        }
        // Other value kinds (vectors) reach data listeners without an argument.
    }
    std::vector<Entry> code_;
    Id next_ = 0;
};

/// Value events read and write their data listeners like a SceneEvent.
template <typename T>
struct ValueOps<ValueEvent<T>> : ValueOps<SceneEvent> {};

}  // namespace engine
