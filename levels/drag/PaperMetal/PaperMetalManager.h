#pragma once
#include <utility>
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

namespace Velmora::Trickset::PaperMetal {

/// Clip names of the level (under "Sounds/Gameplay/").
TRICKSET_ENUM(SFX, None = 0, paper = 1, metal1 = 2, metal2 = 3)

class ItemMover;

/// Four pieces of waste thrown into their bins on the level's canvas: paper to the paper bin,
/// metal to the metal bin; the fourth landing completes the level 2 s later.
class PaperMetalManager : public CanvasDragLevel {
public:
    engine::Ref<engine::Canvas> stepCanvas;
    /// Thrown items are moved under it.
    engine::Ref<engine::Transform> placeParent;
    engine::Ref<engine::GameObject> paperDustbin;
    engine::Ref<engine::GameObject> metalDustbin;
    /// The bins' rims (optional).
    engine::Ref<engine::Transform> paperContainerTop;
    engine::Ref<engine::Transform> metalContainerTop;
    /// Items thrown in so far (counted at the landing).
    int counter = 0;
    /// Jump height of the throw, and the lift when a rim is missing (placeParent's units).
    float throwPower = 80.0f;
    float throwDuration = 0.55f;  // s
    float fallDuration = 0.3f;    // s
    /// The bin's punch, as a fraction of its scale.
    float containerBounceScale = 0.08f;
    float containerBounceDuration = 0.25f;  // s

    /// Throws an accepted item over its bin's rim into its resting place.
    void MoveBrush_TowardsRect(ItemMover& itemMover);
    /// Started after every landing: after 1 s, with all four in, the win.
    engine::Routine LevelCompleted();

    std::vector<CanvasMove> RemainingMoves() const override;
    /// From the release of the last item: its throw and fall, then the win's two waits.
    float CompletionSeconds() const override { return throwDuration + fallDuration + 2.0f * kWaitSeconds; }
    /// Once the fourth item is thrown: its landing completes the level.
    bool LevelWon() const override { return thrown_ >= kItems; }

    /// Landings that complete the level.
    static constexpr int kItems = 4;
    /// Each of the win's two waits (s).
    static constexpr float kWaitSeconds = 1.0f;

    static void Describe(engine::Schema<PaperMetalManager>& s);

protected:
    void Start() override;

private:
    /// The landing: clip, the bin's bounce, the item gone, the count.
    void Landed(ItemMover& item);
    /// The bin's punch, from its resting scale (a punch still running is cut short first).
    void Bounce(engine::GameObject* bin);
    /// One clear error when the level holds fewer items than the count it waits for.
    void CheckData() const;

    bool completing_ = false;
    int thrown_ = 0;
    /// Each bin's resting scale, taken at start.
    std::vector<std::pair<engine::Ref<engine::Transform>, engine::Vector3>> rests_;
};

}  // namespace Velmora::Trickset::PaperMetal
