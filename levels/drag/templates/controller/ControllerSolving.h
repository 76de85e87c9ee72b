#pragma once
// What the controller family's solver and tests share (harness code, not the game's).
#include <cmath>
#include <memory>
#include <typeinfo>

#include "engine/core/ComponentType.h"
#include "engine/core/Log.h"
#include "levels/drag/templates/controller/ControllerCopy.h"
#include "tools/harness/CompletionWatch.h"
#include "tools/harness/Harness.h"

namespace levels {

/// The completion time of a newly made controller of the same copy, untouched by level data.
inline float CodeCompletionSeconds(const Velmora::Trickset::ControllerCopy& copy) {
    const engine::ComponentType& type = engine::ComponentRegistry::Of(typeid(copy));
    const std::unique_ptr<engine::Component> fresh = type.create ? type.create() : nullptr;
    const auto* made = dynamic_cast<const Velmora::Trickset::ControllerCopy*>(fresh.get());
    return made ? made->CompletionSeconds() : copy.CompletionSeconds();
}

/// Waits for the completion and says whether it came `expected` seconds after the winning
/// release at `releaseFrame` (two frames' slack); one logged error, naming `solver`, when not.
inline bool CompletesOnTime(harness::Harness& h, const harness::CompletionWatch& completion, int releaseFrame,
                            float expected, const char* solver) {
    constexpr int kSlackFrames = 2;
    const float frameSeconds = h.config().frameSeconds;
    h.AdvanceUntil([&] { return completion.completed(); }, expected + 1.0f);
    if (!completion.completed()) {
        engine::LogError("{}: no completion {:.2f} s after the winning drop", solver, expected);
        return false;
    }
    const float took = static_cast<float>(completion.frame() - releaseFrame) * frameSeconds;
    if (std::fabs(took - expected) > kSlackFrames * frameSeconds) {
        engine::LogError("{}: the completion came {:.3f} s after the winning drop, not {:.3f} s", solver, took,
                         expected);
        return false;
    }
    return true;
}

/// Waits for a controller level to settle after a drag: until nothing of it moves, or for the
/// copy's own settling time when it names one; false (one logged error) when it never settles.
inline bool SettleController(harness::Harness& h, const Velmora::Trickset::ControllerCopy& copy) {
    if (const float seconds = copy.SettleSeconds(); seconds > 0.0f) {
        h.Advance(seconds);
        return true;
    }
    return h.WaitUntilIdle();
}

/// Plays one move through the pointer and returns the frame the level counted it at (its
/// release, or the moment during a hold that the count grew; -1 when a gesture failed).
inline int PlayControllerMove(harness::Harness& h, const Velmora::Trickset::ControllerCopy& copy,
                              const Velmora::Trickset::ControllerMove& move, float seconds = 0.3f) {
    if (!move.piece) return -1;
    if (move.holdSeconds <= 0.0f) {
        const bool ok = move.place ? h.drag(move.piece.get(), move.place.get(), seconds)
                                   : h.drag(move.piece.get(), move.point, seconds);
        return ok ? h.frame() : -1;
    }
    const int before = copy.CountedPieces();
    if (!h.touchDown(0, move.piece.get())) return -1;
    h.Step();
    if (!h.touchMove(0, move.point)) return -1;
    h.Step();
    int counted = -1;
    h.AdvanceUntil([&] { return copy.CountedPieces() > before; }, move.holdSeconds);
    if (copy.CountedPieces() > before) counted = h.frame();
    if (!h.touchUp(0)) return -1;
    h.Step();
    return counted >= 0 ? counted : h.frame();
}

}  // namespace levels
