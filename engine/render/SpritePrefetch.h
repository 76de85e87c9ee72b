#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/data/AssetRef.h"

namespace engine {

class Sprite;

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
    /// allowed).
    void Request(std::vector<std::string> ids);
    /// Drops what is queued and lets go of what is held.
    void Clear();

    /// Ids still to make.
    std::size_t pending() const { return queue_.size() - next_; }
    /// Sprites made and held.
    std::size_t held() const { return held_.size(); }

    /// CPU milliseconds a frame may spend; at least one id is made a frame while any is pending.
    double budgetMs = 4.0;

    /// Makes queued sprites, after the frame's own work.
    void EndOfFrame() override;

private:
    std::vector<std::string> queue_;
    std::size_t next_ = 0;
    std::vector<AssetRef<Sprite>> held_;
};

}  // namespace engine
