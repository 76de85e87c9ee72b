#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/data/AssetRef.h"

namespace engine {

class Sprite;
namespace gl {
struct CompositeJob;
}

/// Makes sprites before they are needed, a few a frame within a CPU budget, and holds them until
/// the next request: the art of the level a player is about to enter is rasterised and uploaded
/// while the selection grid or an end card shows, so the level's own first frame finds it made.
/// (It shares atlas pages with the level on screen: fresh pages for it pinned more memory than
/// they saved.)
/// Best effort: an id that gives no sprite is skipped without a log line (its real user reports it).
class SpritePrefetch : public EngineSystem {
public:
    /// The current engine's prefetcher (created on first use); null without an engine.
    static SpritePrefetch* current();

    /// Replaces what is queued and held with `ids` (sprite resource paths or art ids, duplicates
    /// allowed); the same ids as the last request change nothing.
    void Request(std::vector<std::string> ids);
    /// Drops what is queued and lets go of what is held.
    void Clear();

    /// Ids still to make.
    std::size_t pending() const { return queue_.size() - next_; }
    /// Sprites made and held.
    std::size_t held() const { return held_.size(); }
    /// Texel bytes (4 a texel) of the sprites loaded by this request's steps (art found made when it
    /// came is held at once and not counted).
    std::size_t madeBytes() const { return madeBytes_; }

    /// CPU milliseconds a frame may spend; at least one step is made a frame while any id is
    /// pending. A composite file is two steps a layer (its picture made, then drawn) besides
    /// its start and end, so one large picture spreads over frames.
    double budgetMs = 4.0;
    /// Texel bytes a request may make (4 a texel): once what it made reaches this, the rest of the
    /// queue is dropped and left to the level's own load, so what is held ahead does not depend
    /// on how many frames a machine had to make it in. At most one sprite goes past.
    std::size_t budgetBytes = 48u << 20;

    /// Makes queued sprites, after the frame's own work.
    void EndOfFrame() override;

    SpritePrefetch();
    ~SpritePrefetch() override;

private:
    void Step();

    std::vector<std::string> requested_;  // the last request, sorted
    std::vector<std::string> queue_;
    std::size_t next_ = 0;
    std::vector<AssetRef<Sprite>> held_;
    std::size_t madeBytes_ = 0;
    std::unique_ptr<gl::CompositeJob> job_;  // the composite of queue_[next_] being composed
    std::string jobId_;                      // its art id
};

}  // namespace engine
