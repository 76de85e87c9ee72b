#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/data/NamedEnum.h"
#include "engine/ui/Canvas.h"
#include "levels/drag/templates/canvasdrag/CanvasDragLevel.h"

namespace engine {
class Transform;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::kawaiSpooky {

/// Clip names of the level (under "Sounds/Gameplay/").
TRICKSET_ENUM(SFX, None = 0, Kawaii = 1, Spooky = 2)

class ItemMover;

/// Four cute or spooky items sorted into their containers on the level's canvas; the fourth
/// accepted drop completes the level 2 s later.
class KawaiSpookyManager : public CanvasDragLevel {
public:
    engine::Ref<engine::Canvas> stepCanvas;
    /// Items accepted so far (counted at the release).
    int counter = 0;

    /// Drops an accepted item into its container: it rises, drops in, and the container dips.
    void MoveBrush_TowardsRect(ItemMover& item);
    /// Started at every accepted drop: after 1 s, with all four in, the win.
    engine::Routine LevelCompleted();

    std::vector<CanvasMove> RemainingMoves() const override;
    float CompletionSeconds() const override { return 2.0f * kWaitSeconds; }
    bool LevelWon() const override { return counter >= kItems; }

    /// Accepted drops that complete the level.
    static constexpr int kItems = 4;
    /// Each of the win's two waits (s).
    static constexpr float kWaitSeconds = 1.0f;

    static void Describe(engine::Schema<KawaiSpookyManager>& s);

protected:
    void Start() override;

private:
    /// The container's dip, from its resting place (a dip still running is cut short first).
    void Dip(engine::Transform* container);
    /// One clear error when the level holds fewer items than the count it waits for.
    void CheckData() const;

    bool completing_ = false;
    /// Each container's resting local position, taken at start.
    std::vector<std::pair<engine::Ref<engine::Transform>, engine::Vector3>> rests_;
};

}  // namespace Velmora::Trickset::kawaiSpooky
