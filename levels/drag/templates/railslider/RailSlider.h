#pragma once
// The rail-slider family: each dragged piece slides along one rail only (a world axis, or the
// straight line from its start to its target), clamped so it goes no further than its start on
// one side and its target on the other. A piece that comes near enough its target is finished and
// can no longer be dragged; the level is won when every piece is finished. There is no wrong move.
//
// A copy's controller derives from RailSliderCopy in the level's namespace, keeps its own fields,
// names and defaults, and answers the questions below, which are all the family's solver
// (RailSliderSolver.cpp) and its test need. The rail arithmetic every copy shares is in Rail.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "framework/sound/AudioSources.h"
#include "levels/common/TouchFirstInput.h"

namespace Velmora::Trickset {

/// One slide that finishes a piece: press on `piece` where it is seen and carry the pointer
/// `offset` (world units) from there, `overshoot` times as far (a copy whose piece eases after the
/// pointer asks for more, so the piece arrives while the finger is still down; the rail stops it
/// at its target), over `seconds`.
struct RailSlide {
    engine::Ref<engine::GameObject> piece;
    engine::Vector2 offset{0.0f};
    float overshoot = 1.0f;
    float seconds = 0.25f;
};

/// What a piece let go short of its target does.
enum class RailRelease {
    Stays,     ///< it stays where it was let go
    Finishes,  ///< it glides onto its target anyway
    GoesHome,  ///< it returns to its start
};

class RailSliderCopy : public engine::Behaviour {
public:
    /// The slides that finish the pieces not finished yet, in list order (empty once all are).
    virtual std::vector<RailSlide> RemainingSlides() const = 0;
    /// True once the last piece is finished.
    virtual bool LevelWon() const = 0;
    /// Seconds from the frame the last piece reaches its target to the completion request, by the
    /// copy's own settings (its glide and delays; a sequence it plays in between).
    virtual float CompletionSeconds() const = 0;
    /// What a release short of the target does.
    virtual RailRelease ShortRelease() const { return RailRelease::Stays; }
    /// World units short of its target at which a piece may finish and stay (a piece that
    /// finishes as it comes near enough, without being put on its target); 0: on it.
    virtual float FinishReach() const { return 0.0f; }
    /// False while the copy ignores presses though the game's gates are open (an intro glide).
    virtual bool TakesInput() const { return true; }
    /// True when the win sends the last piece back to its start (a tool put away), so it ends
    /// there rather than on its target.
    virtual bool ReturnsHomeWhenWon() const { return false; }
};

namespace Rail {

/// `value` held between `start` and `target`, whichever is the larger.
float ClampBetween(float value, float start, float target);

/// The point of the segment start..target nearest `point` (the ends when it lies beyond them);
/// `start` for a segment of no length.
engine::Vector3 ProjectOntoSegment(engine::Vector3 start, engine::Vector3 target, engine::Vector3 point);

/// One frame of an eased follow: `from` moved toward `to` by the fraction `seconds` * `perSecond`,
/// held to 0..1 (a long frame lands on `to`, never beyond).
engine::Vector3 EaseToward(engine::Vector3 from, engine::Vector3 to, float seconds, float perSecond);

/// The level data's check of a copy's piece list (`list`, as "JengaGameHandler.jengaRods"): one
/// logged error naming the level object and the field for an empty list ("the level cannot
/// complete") and one per entry without its piece or its target ("never picked; the level cannot
/// complete"). `hasPiece` and `hasTarget` say it of entry i. True when nothing is missing.
bool CheckPieces(const engine::GameObject& level, const char* list, size_t count,
                 const std::function<bool(size_t)>& hasPiece, const std::function<bool(size_t)>& hasTarget,
                 const char* pieceField, const char* targetField);

/// The world point (z = 0) under a screen point through the gameplay controller's camera; false
/// (the origin) without one.
bool PointerWorld(engine::Vector2 screen, engine::Vector3& world);

/// One frame of touch-first input for a copy that holds one piece at a time: its TryBeginDrag,
/// UpdateDrag and EndDrag, by its `activeFingerId`, while its `activeTooth` index is held.
template <typename Copy>
void ReadFingers(Copy& copy) {
    Common::ReadTouchFirst(copy.activeFingerId, {
                                                    .begin = [&copy](engine::Vector2 p, int finger) { copy.TryBeginDrag(p, finger); },
                                                    .update = [&copy](engine::Vector2 p) { copy.UpdateDrag(p); },
                                                    .end = [&copy] { copy.EndDrag(); },
                                                    .holding = [&copy] { return copy.activeTooth >= 0; },
                                                });
}

/// Moves `piece` in world space to `to` over `seconds` with `ease`, then calls `landed`; the
/// move dies with the piece (and with whatever kills the piece's tweens).
void Glide(engine::Transform* piece, engine::Vector3 to, float seconds, engine::Ease ease, std::function<void()> landed);

/// Plays a clip of "Sounds/Gameplay/" on the channel, looped or not, unless the channel already
/// plays (nothing without the sound service, or for a blank name); true when it started it.
bool PlayLoop(Velmora::Core::AudioSources channel, const std::string& clip, bool loop = true);
/// Plays a clip of "Sounds/Gameplay/" once over whatever the channel plays, at `volumeScale`
/// (nothing without the sound service, or for a blank name).
void PlayOneShot(Velmora::Core::AudioSources channel, const std::string& clip, float volumeScale = 1.0f);
/// Stops the channel when it plays.
void StopLoop(Velmora::Core::AudioSources channel);

}  // namespace Rail

}  // namespace Velmora::Trickset
