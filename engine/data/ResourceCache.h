#pragma once
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/data/Resources.h"

namespace engine {

/// The per-engine state behind Resources: the asset cache and the queue of asynchronous loads.
/// Created on first use and destroyed with the engine, so nothing cached survives from one engine
/// (or test) to the next.
class ResourceCache final : public EngineSystem {
public:
    ~ResourceCache() override;

    /// Completes the asynchronous loads requested on earlier frames.
    void EarlyUpdate() override;

    /// The cached asset, or null (a destroyed engine object counts as not cached).
    std::shared_ptr<void> Find(std::type_index type, const std::string& path);
    void Add(std::type_index type, const std::string& path, detail::LoadedAsset asset);
    /// Marks a load as running; false when the same asset is already being loaded (a cycle).
    bool BeginLoad(std::type_index type, const std::string& path);
    void EndLoad(std::type_index type, const std::string& path);
    /// Drops the entries nobody else holds, repeating while drops release others; counts the
    /// request.
    int UnloadUnused();
    /// How many unloads were requested: stores outside this cache (sprite art) that see it change
    /// drop what nobody holds too, at a point of their own.
    int unloadRequests() const { return unloadRequests_; }
    /// Resource path of a cached asset, or "".
    std::string PathOf(const void* asset) const;
    /// Queues an asynchronous load for a later frame.
    void Queue(std::function<void()> run, std::function<void()> drop);
    /// Cached entries, for tests and tools.
    int size() const { return static_cast<int>(entries_.size()); }

private:
    using Key = std::pair<std::type_index, std::string>;
    std::map<Key, detail::LoadedAsset> entries_;
    std::set<Key> loading_;
    struct Job {
        int frame;
        std::function<void()> run;
        std::function<void()> drop;
    };
    std::vector<Job> jobs_;
    int unloadRequests_ = 0;
};

}  // namespace engine
