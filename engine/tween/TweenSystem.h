#pragma once
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenRecord.h"

namespace engine {

/// Per-engine owner of every running tween; advances them after LateUpdate (scaled tweens by
/// Time::deltaTime, unscaled ones by Time::unscaledDeltaTime). Created on first use through the
/// engine and destroyed with it, dropping whatever still runs.
class TweenSystem final : public EngineSystem {
public:
    TweenSystem() = default;
    ~TweenSystem() override;

    /// The current engine's tween system (created on first use); null, with a logged error, when
    /// no engine runs.
    static TweenSystem* Current();

    /// Takes a new top-level tween. Tweens added before this frame's tween pass advance in it;
    /// those added during the pass (from callbacks) first advance in the next frame.
    void Add(std::shared_ptr<Tween> tween);

    /// Kills every top-level tween; returns how many.
    int KillAll(bool complete);
    /// Kills the top-level tweens of `target` (tweens inside sequences are spared).
    int Kill(const Object* target, bool complete);
    /// Kills the top-level tweens of `target` that carry `id`.
    int Kill(const Object* target, const TweenId& id, bool complete);
    /// True while a playing tween (or a running child of a playing sequence) moves `target`.
    bool IsTweening(const Object* target) const;
    /// Top-level tweens that are playing (not paused, not complete).
    int PlayingCount() const;
    /// Top-level tweens alive, paused and kept ones included.
    int ActiveCount() const;

    /// A tween left the lists (killed or taken into a sequence); compacted after the pass.
    void MarkDirty() { dirty_ = true; }
    /// The tween at `slot` changed: the pass no longer steps it from its record.
    void Disarm(uint32_t slot) { records_[slot].armed = false; }

    /// The tween pass: merges new tweens, drops those whose target died, advances the rest.
    void PostLateUpdate() override;

private:
    template <typename Pred> int KillWhere(Pred pred, bool complete);
    /// Asks the memory for what the pass reads and writes shortly after the `i`th of `n` tweens.
    void Prefetch(size_t i, size_t n) const;
    /// One step of `dt` seconds from an armed record, short of its loop's end.
    static void StepArmed(TweenRecord& r, double dt);
    /// Drops killed tweens and those taken into sequences, keeping the order and the slots.
    void Compact();

    std::vector<std::shared_ptr<Tween>> active_;
    std::vector<TweenRecord> records_;  // one per entry of active_, same order
    std::vector<std::shared_ptr<Tween>> pending_;
    bool dirty_ = false;
};

}  // namespace engine
