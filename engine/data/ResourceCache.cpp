/*
 * Keeps loaded assets in a map and holds asynchronous loads until a later frame.
 * Resources::LoadErased drives a load through Find, BeginLoad, the loader, EndLoad and then Add.
 * The type is part of the key, so one path can have a separate entry for each type.
 */
#include "engine/data/ResourceCache.h"

#include "engine/core/Time.h"

namespace engine {

ResourceCache::~ResourceCache() {
    // Requests that will never complete must not keep themselves alive through their callbacks.
    for (auto& job : jobs_)
        if (job.drop) job.drop();
}

void ResourceCache::EarlyUpdate() {
    if (jobs_.empty()) return;
    const int frame = Time::frameCount();
    std::vector<Job> ready, waiting;
    // A job queued on frame 10 runs once the frame count is 11 or more.
    for (auto& job : jobs_) (job.frame < frame ? ready : waiting).push_back(std::move(job));
    // The waiting jobs are put back before the ready ones run, so a job that queues another load
    // appends to this list and leaves the loop below alone.
    jobs_ = std::move(waiting);
    for (auto& job : ready) job.run();
}

std::shared_ptr<void> ResourceCache::Find(std::type_index type, const std::string& path) {
    auto it = entries_.find({type, path});
    if (it == entries_.end()) return nullptr;
    if (it->second.token && !it->second.token->object) {
        entries_.erase(it);
        return nullptr;
    }
    return it->second.asset;
}

void ResourceCache::Add(std::type_index type, const std::string& path, detail::LoadedAsset asset) {
    entries_[{type, path}] = std::move(asset);
}

bool ResourceCache::BeginLoad(std::type_index type, const std::string& path) {
    return loading_.insert({type, path}).second;
}

void ResourceCache::EndLoad(std::type_index type, const std::string& path) { loading_.erase({type, path}); }

int ResourceCache::UnloadUnused() {
    int dropped = 0;
    // If B holds A and A sorts first, pass one drops B, pass two drops A and pass three finds
    // nothing, so the result is 2.
    for (bool again = true; again;) {
        again = false;
        for (auto it = entries_.begin(); it != entries_.end();) {
            const bool dead = it->second.token && !it->second.token->object;
            // A count of 1 is the cache's own reference. An entry whose object was destroyed goes
            // whatever its count.
            if (!dead && it->second.asset.use_count() > 1) {
                ++it;
                continue;
            }
            // Release outside the map: a template's destruction may release other entries.
            detail::LoadedAsset released = std::move(it->second);
            it = entries_.erase(it);
            released.asset.reset();
            ++dropped;
            again = true;
        }
    }
    ++unloadRequests_;
    return dropped;
}

std::string ResourceCache::PathOf(const void* asset) const {
    if (!asset) return {};
    for (const auto& [key, entry] : entries_)
        if (entry.asset.get() == asset) return key.second;
    return {};
}

void ResourceCache::Queue(std::function<void()> run, std::function<void()> drop) {
    jobs_.push_back({Time::frameCount(), std::move(run), std::move(drop)});
}

}  // namespace engine
