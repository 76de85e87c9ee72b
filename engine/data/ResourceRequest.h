#pragma once
#include <exception>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/data/AssetRef.h"

namespace engine {

/// A load started with Resources::LoadAsync: the asset is ready on a later frame.
template <typename T>
class ResourceRequest {
public:
    /// Called with the finished request.
    using Callback = std::function<void(ResourceRequest&)>;
    /// A request for the asset at `path` (Resources::LoadAsync makes these).
    explicit ResourceRequest(std::string path) : path_(std::move(path)) {}

    /// True once the load ran (successfully or not).
    bool isDone() const { return done_; }
    /// 0 while waiting, 1 when done.
    float progress() const { return done_ ? 1.0f : 0.0f; }
    /// The loaded asset (null until done, or when the load failed).
    const AssetRef<T>& asset() const { return asset_; }
    /// The requested resource path.
    const std::string& path() const { return path_; }

    /// Calls `fn` once when the request completes; at once when it already has.
    void OnCompleted(Callback fn) {
        if (done_) Call(fn);
        else callbacks_.push_back(std::move(fn));
    }

    /// Finishes the request (called by the Resources scheduler).
    void Complete(AssetRef<T> asset) {
        asset_ = std::move(asset);
        done_ = true;
        auto callbacks = std::move(callbacks_);
        callbacks_.clear();
        for (auto& fn : callbacks) Call(fn);
    }
    /// Forgets the callbacks of a request that will never complete (its engine went away).
    void DropCallbacks() { callbacks_.clear(); }

private:
    void Call(Callback& fn) {
        try {
            fn(*this);
        } catch (const std::exception& e) {
            LogError("Resources.LoadAsync('{}') completion callback threw: {}", path_, e.what());
        } catch (...) {
            LogError("Resources.LoadAsync('{}') completion callback threw", path_);
        }
    }
    std::string path_;
    AssetRef<T> asset_;
    bool done_ = false;
    std::vector<Callback> callbacks_;
};

}  // namespace engine
