#include "engine/render/SpritePrefetch.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "engine/core/ThreadCpuTime.h"
#include "engine/data/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteLibrary.h"

namespace engine {

namespace {

bool IsFile(const std::string& relative) {
    std::error_code ec;
    return std::filesystem::is_regular_file(Resources::root() / relative, ec);
}

// The composite art id an id loads ("Sprites/x" when only Sprites/x.sprite.json exists, or the
// composite's own id); empty for anything else (other art, options, pictures, unsafe paths).
std::string CompositeIdOf(const std::string& id) {
    if (id.find(';') != std::string::npos || !Resources::IsSafePath(id)) return {};
    if (id.ends_with(".sprite.json")) return id;
    if (Sprite::IsArtId(id) || IsFile(id + ".png") || !IsFile(id + ".sprite.json")) return {};
    return id + ".sprite.json";
}

}  // namespace

SpritePrefetch::SpritePrefetch() = default;
SpritePrefetch::~SpritePrefetch() = default;

SpritePrefetch* SpritePrefetch::current() {
    Engine* e = Engine::current();
    return e ? &e->GetSystem<SpritePrefetch>() : nullptr;
}

void SpritePrefetch::Request(std::vector<std::string> ids) {
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    if (ids == requested_) return;  // asked again (the entry after the end card): the work goes on
    Clear();
    requested_ = ids;
    queue_ = std::move(ids);
    // Art made already (a level asking for its own art to outlive a reload) is held at once:
    // nothing is left to wait for.
    SpriteLibrary* library = SpriteLibrary::current();
    if (!library) return;
    std::vector<std::string> rest;
    for (std::string& id : queue_) {
        const gl::SpriteArtCache& art = library->art();
        if (art.Contains(id) || art.Contains(id + ".png") || art.Contains(id + ".sprite.json")) {
            if (AssetRef<Sprite> sprite = Sprite::Load(id)) held_.push_back(std::move(sprite));
        } else {
            rest.push_back(std::move(id));
        }
    }
    queue_ = std::move(rest);
}

void SpritePrefetch::Clear() {
    job_.reset();
    requested_.clear();
    queue_.clear();
    next_ = 0;
    held_.clear();
    madeBytes_ = 0;
}

void SpritePrefetch::EndOfFrame() {
    if (next_ >= queue_.size()) return;
    if (!SpriteLibrary::current()) return;
    // A frame budget measures the engine's own work, not game time.
    const double start = ThreadCpuMs();
    do Step();
    while (next_ < queue_.size() && ThreadCpuMs() - start < budgetMs);
}

void SpritePrefetch::Step() {
    SpriteLibrary* library = SpriteLibrary::current();
    gl::SpriteArtCache& cache = library->art();
    // A composite's steps are each their own: reading the file and filling the canvas, making
    // and drawing each layer, then taking it into the library with its sprite.
    if (!job_) {
        const std::string composite = CompositeIdOf(queue_[next_]);
        if (!composite.empty() && !cache.Contains(composite)) {
            job_ = std::make_unique<gl::CompositeJob>(cache.art().StartComposite(composite));
            jobId_ = composite;
            return;
        }
    }
    if (job_) {
        if (!job_->done()) {
            cache.art().StepComposite(*job_);
            return;
        }
        library->Adopt(jobId_, std::move(job_->raster));
        job_.reset();
    }
    std::string error;  // ignored: the sprite's real user reports it
    AssetRef<Sprite> sprite = Sprite::Load(queue_[next_++], &error);
    if (!sprite) return;
    const gl::RectInt r = sprite->rect();
    madeBytes_ += static_cast<std::size_t>(std::max(r.width, 0)) * static_cast<std::size_t>(std::max(r.height, 0)) * 4u;
    held_.push_back(std::move(sprite));
    if (madeBytes_ >= budgetBytes) {
        queue_.resize(next_);  // the level's own load makes the rest
        job_.reset();
    }
}

}  // namespace engine
