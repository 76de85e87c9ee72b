#pragma once
#include <functional>
#include <utility>
#include <vector>

namespace engine {

/// A code event. Listeners are raised over a snapshot, so adding or removing listeners
/// (or raising again) from inside a listener is safe.
template <typename... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;
    using Id = unsigned;

    /// Adds a listener; returns an id for Remove.
    Id Add(Listener fn) { return AddKeyed(nullptr, std::move(fn)); }
    /// Adds a listener under a key (usually `this`) so it can be removed by that key.
    Id Add(const void* key, Listener fn) { return AddKeyed(key, std::move(fn)); }
    void Remove(Id id) { Erase([&](const Entry& e) { return e.id == id; }); }
    /// Removes every listener added under the key.
    void Remove(const void* key) { Erase([&](const Entry& e) { return key && e.key == key; }); }
    void Clear() { entries_.clear(); }
    bool HasListeners() const { return !entries_.empty(); }
    int listenerCount() const { return static_cast<int>(entries_.size()); }

    /// Calls every listener present at the moment of the call, in the order they were added;
    /// one removed during the raise is skipped.
    void Raise(Args... args) {
        if (entries_.empty()) return;
        auto snapshot = entries_;
        for (auto& e : snapshot) {
            if (!Has(e.id)) continue;
            e.fn(args...);
        }
    }
    void operator()(Args... args) { Raise(args...); }

private:
    struct Entry { Id id; const void* key; Listener fn; };
    Id AddKeyed(const void* key, Listener fn) {
        entries_.push_back({++next_, key, std::move(fn)});
        return next_;
    }
    template <typename P> void Erase(P pred) {
        std::erase_if(entries_, pred);
    }
    bool Has(Id id) const {
        for (auto& e : entries_) if (e.id == id) return true;
        return false;
    }
    std::vector<Entry> entries_;
    Id next_ = 0;
};

}  // namespace engine
