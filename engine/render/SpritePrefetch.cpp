#include "engine/render/SpritePrefetch.h"

#include <algorithm>
#include <chrono>

#include "engine/render/Sprite.h"
#include "engine/render/SpriteLibrary.h"

namespace engine {

SpritePrefetch* SpritePrefetch::current() {
    Engine* e = Engine::current();
    return e ? &e->GetSystem<SpritePrefetch>() : nullptr;
}

void SpritePrefetch::Request(std::vector<std::string> ids) {
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    Clear();
    queue_ = std::move(ids);
}

void SpritePrefetch::Clear() {
    queue_.clear();
    next_ = 0;
    held_.clear();
}

void SpritePrefetch::EndOfFrame() {
    if (next_ >= queue_.size()) return;
    if (!SpriteLibrary::current()) return;
    // A frame budget measures the engine's own work, not game time.
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    do {
        std::string error;  // ignored: the sprite's real user reports it
        AssetRef<Sprite> sprite = Sprite::Load(queue_[next_++], &error);
        if (sprite) held_.push_back(std::move(sprite));
    } while (next_ < queue_.size() &&
             std::chrono::duration<double, std::milli>(Clock::now() - start).count() < budgetMs);
}

}  // namespace engine
