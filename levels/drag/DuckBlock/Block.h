#pragma once
#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/data/NamedEnum.h"
#include "levels/drag/templates/toolpick/ToolPickDragManager.h"
#include "levels/drag/templates/toolpick/ToolPickSpawnManager.h"

namespace engine { template <typename T> class Schema; }

namespace Velmora::Trickset::DuckBlock {

/// Clip names of the level.
TRICKSET_ENUM(SFX, BlockClick, BlockPlaced)

/// A block: dropped within 1 of its own point it snaps in with a click and a small bounce;
/// otherwise it flies back to where it was lying (keeping its raised scale).
class Block : public SpawnedPiece {
public:
    Block() : SpawnedPiece({.radius = 1.0f, .pickOrder = 10, .pickClip = "BlockClick", .placeClip = "BlockPlaced",
                            .placeChannel = Velmora::Core::AudioSources::gameplaySounds}) {}
    /// Sorting order once placed.
    int finalSortingOrder = 0;

    /// The flight home to where the block started, then `callback`.
    void MoveToInitialPosition(std::function<void()> callback);

    static void Describe(engine::Schema<Block>& s);

protected:
    void Miss() override;
    void Settle() override;
};

/// One block per sprite, spread about the template; box colliders fitted to the sprites.
class DuckBlockManager : public ToolPickSpawn<Block> {
public:
    DuckBlockManager()
        : ToolPickSpawn({.spreadX = 2.5f, .spreadYLow = -2.5f, .spreadYHigh = 2.0f, .collider = ToolPickCollider::Box}) {}
    /// One per sprite; not applied (every block takes the template's final order).
    std::vector<int> sortingOrders;

    void SpawnDuckBlock() { Spawn(); }
    bool IsAllBlocksPlaced() const { return IsAllPlaced(); }

    static void Describe(engine::Schema<DuckBlockManager>& s);
};

/// Carries a block kept above the banner; a block is dropped as soon as the button is up, and
/// when the application pauses or loses focus.
class BlockDragManager : public ToolPickDrag<Block> {
public:
    BlockDragManager() : ToolPickDrag({.dropWhenLetGo = true}) {}
    /// The pivot kept at or above the bottom of the view plus the banner's world height.
    engine::Vector3 ClampToVisibleGameplayArea(engine::Vector3 worldPosition) const;

    static void Describe(engine::Schema<BlockDragManager>& s) {
        Fields<BlockDragManager>("currentBlock").Declare(s, "layerMask _dragOffset _currentBlock");
    }

protected:
    engine::Vector3 Clamp(engine::Vector3 p) const override { return ClampToVisibleGameplayArea(p); }
};

}  // namespace Velmora::Trickset::DuckBlock
