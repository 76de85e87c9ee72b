#include "engine/render/SpritePrefetch.h"

#include <algorithm>
#include <ctime>

#include "engine/render/Sprite.h"
#include "engine/render/SpriteLibrary.h"

namespace engine {

namespace {
// This thread's CPU time in ms. A software GL driver blocks a frame's first upload until the
// previous frame is drawn; that wait is not work, and with a wall-clock budget it left room for
// one sprite a frame.
double ThreadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}
}  // namespace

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
    const double start = ThreadCpuMs();
    do {
        std::string error;  // ignored: the sprite's real user reports it
        AssetRef<Sprite> sprite = Sprite::Load(queue_[next_++], &error);
        if (sprite) held_.push_back(std::move(sprite));
    } while (next_ < queue_.size() && ThreadCpuMs() - start < budgetMs);
}

}  // namespace engine
