#pragma once
#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/data/AssetRef.h"
#include "engine/data/NamedEnum.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "levels/selfdrag/templates/selfdrag/SelfDragItem.h"
#include "levels/selfdrag/templates/selfdrag/SelfDragLevel.h"

namespace Velmora::Trickset::TrashRemover {

/// Clip names of the level.
TRICKSET_ENUM(SFX, TrashRemover_trashclick, TrashRemover_trashmove, TrashRemover_diamondfound)

class TrashRemoverManager;

/// A piece of trash: dragged more than 0.2 units and let go farther than `throwThreshold` from
/// the camera, it is flung 30 units away from the camera (0.5 s) and removed; a tap leaves it.
class Trash : public SelfDragItem {
public:
    Trash()
        : SelfDragItem({.pressNeedsClickable = false, .releaseNeedsClickable = false, .pressOrder = 30,
                        .pickClip = "TrashRemover_trashclick", .pickScale = 1.1f,
                        .follow = SelfDragFollow::DragCallback, .camera = SelfDragCamera::MainEachConversion,
                        .miss = SelfDragMiss::Stay}) {}

    engine::Ref<TrashRemoverManager> trashRemoverManager;
    engine::Ref<engine::BoxCollider2D> boxCollider2D;
    /// World units from the camera beyond which a dragged piece is thrown.
    float throwThreshold = 6.0f;
    engine::Vector3 startDragPosition{0.0f};
    bool hasDragged = false;

    /// True once the piece is flying away.
    bool Thrown() const { return thrown_; }
    static void Describe(engine::Schema<Trash>& s);

protected:
    void Awake() override;
    void Pressed() override;
    void Dragged() override;
    void Released() override;

private:
    void Throw();
    bool thrown_ = false;
};

/// Spawns the heap, later pieces nearer the camera; when the last piece has flown the ring
/// beneath lights up (0.5 s later) and the level completes 0.5 s after that.
class TrashRemoverManager : public engine::Behaviour, public SelfDragLevel {
public:
    engine::Ref<Trash> trashTemplate;
    /// One picture per spawn point.
    std::vector<engine::AssetRef<engine::Sprite>> trashSprites;
    std::vector<engine::Ref<engine::Transform>> trashSpawnPoints;
    std::vector<engine::Ref<Trash>> spawnedTrashes;
    /// Hidden until the heap is gone.
    engine::Ref<engine::SpriteRenderer> ringGlow;

    /// A thrown piece has landed: off the list, and the ring check.
    void TrashRemoved(Trash* piece);

    std::optional<SelfDragMove> NextMove() override;
    bool GoalReached() const override { return ringShown_; }
    float CompletionSeconds() const override { return kCompleteSeconds; }

    static void Describe(engine::Schema<TrashRemoverManager>& s);

protected:
    void Start() override;

private:
    void RingCheck();
    static constexpr float kRingSeconds = 0.5f;      // unscaled, after the last piece has flown
    static constexpr float kCompleteSeconds = 0.5f;  // after the ring
    bool ringPending_ = false;
    bool ringShown_ = false;
};

}  // namespace Velmora::Trickset::TrashRemover
