#pragma once
#include <optional>

#include "engine/core/Engine.h"

namespace engine {

/// Writes the process-wide store (Prefs) by itself at the end of a frame: at once when a save was
/// asked for (KeyValueStore::RequestSave), otherwise once a change has waited kMaxUnsavedSeconds.
/// At most one write per frame, none in a frame that saved already; a failed write is tried
/// again after kRetrySeconds, doubling up to kMaxRetrySeconds. The game installs it at boot.
class PrefsFlusher : public EngineSystem {
public:
    /// Longest a change stays only in memory (unscaled seconds).
    static constexpr double kMaxUnsavedSeconds = 1.0;
    /// First wait after a failed write, and the longest (unscaled seconds).
    static constexpr double kRetrySeconds = 1.0;
    static constexpr double kMaxRetrySeconds = 30.0;

    /// The engine's flusher, created on first call.
    static PrefsFlusher& Install(Engine& engine) { return engine.GetSystem<PrefsFlusher>(); }

    void EndOfFrame() override;

private:
    std::optional<double> dirtySince_;  // unscaled time the unsaved change was first seen
    double retryAt_ = 0;                // unscaled time before which a failed write is not retried
    double retryWait_ = kRetrySeconds;
    long long writesSeen_ = -1;         // the store's write count at the last end of frame
};

}  // namespace engine
