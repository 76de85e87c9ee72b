#pragma once
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/data/NamedEnum.h"
#include "engine/physics/Collider2D.h"
#include "levels/drag/templates/toolpick/ToolPickDragManager.h"
#include "levels/drag/templates/toolpick/ToolPickSpawnManager.h"

namespace engine { template <typename T> class Schema; }

namespace Velmora::Trickset::CatPuzzle {

/// Clip names of the level.
TRICKSET_ENUM(SFX, CatPuzzleClick, CatPuzzleMove)

TRICKSET_ENUM(CatType, A = 0, B = 1, C = 2, D = 3, E = 4, F = 5)

/// A cat-shaped physics piece: lifted out of the heap free of gravity, locked into its own outline
/// when dropped within 1 of it; otherwise it falls back into the heap.
class Cat : public SpawnedPiece {
public:
    Cat()
        : SpawnedPiece({.radius = 1.0f, .goal = ToolPickGoal::Point, .pickScale = 0.9f, .pickUpright = true,
                        .pickOrder = 5, .pickClip = "CatPuzzleClick", .removeBody = true,
                        .placeClip = "CatPuzzleMove"}) {}
    /// Parsed from the sprite's name at spawn.
    CatType catType = CatType::A;

    static void Describe(engine::Schema<Cat>& s);

protected:
    /// The body switches to continuous collision detection.
    void Start() override;
    void Miss() override;
    void Settle() override;
};

/// One cat per sprite, made at the template's position upright; polygon colliders traced from the
/// sprites; each cat's outline position copied at spawn.
class CatPuzzleManager : public ToolPickSpawn<Cat> {
public:
    CatPuzzleManager()
        : ToolPickSpawn({.copy = ToolPickCopy::AtTemplatePosition, .collider = ToolPickCollider::Polygon,
                         .copyGoalPoint = true}) {}
    void SpawnCat() { Spawn(); }
    bool IsAllCatPlaced() const { return IsAllPlaced(); }

    static void Describe(engine::Schema<CatPuzzleManager>& s);

protected:
    void Prepare(SpawnedPiece& piece, int index) override;
};

/// Lifts a cat with a body out of the heap (kinematic, no gravity) and keeps it inside the box's
/// walls; the release gives the body back its physics.
class CatDragManager : public ToolPickDrag<Cat> {
public:
    CatDragManager() : ToolPickDrag({}) {}
    /// World units kept between a held cat's bounds and the walls.
    float boundaryPadding = 0.05f;
    engine::Ref<engine::Collider2D> leftBoundary, rightBoundary, topBoundary, bottomBoundary;
    /// The held cat's gravity scale and kinematic switch at the pick.
    float _storedGravity = 0.0f;
    bool _wasKinematic = false;
    /// The collider the pick ray hit.
    engine::Ref<engine::Collider2D> _catCollider;
    /// The inner faces of the walls.
    float _minX = 0.0f, _maxX = 0.0f, _minY = 0.0f, _maxY = 0.0f;

    void CalculateBoundaryLimits();
    /// The position with the held cat's bounds kept boundaryPadding inside the walls.
    engine::Vector3 ConstrainToBoundary(engine::Vector3 position) const;
    void DragTool() override;
    /// Physics back (kinematic switch, gravity, a position inside the walls), then the release.
    void DropTool() override;

    static void Describe(engine::Schema<CatDragManager>& s);

protected:
    void Start() override { CalculateBoundaryLimits(); }
    bool CanPick(ToolPickPiece& piece) const override;
    void Picked(ToolPickPiece& piece, engine::Collider2D* hit) override;
    engine::Vector3 Clamp(engine::Vector3 p) const override { return ConstrainToBoundary(p); }
};

}  // namespace Velmora::Trickset::CatPuzzle
