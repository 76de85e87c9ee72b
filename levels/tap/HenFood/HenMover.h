#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/data/NamedEnum.h"
#include "engine/physics/PhysicsCallbacks.h"

namespace engine {
class Animator;
class Collider2D;
class SpriteRenderer;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::HenFood {

class GridGenerator;

TRICKSET_ENUM(Direction, None = 0, Up = 1, Down = 2, Left = 3, Right = 4)
/// Member names are clip names.
TRICKSET_ENUM(SFX, none = 0, foodPick = 1)

/// The hen on the food grid: a swipe turns her to its direction and she walks to the grid's edge,
/// eating each grain she passes; every grain eaten completes the level 0.5 s later.
class HenMover : public engine::Behaviour {
public:
    /// Direction of the walk in progress.
    Direction swipeDirection = Direction::None;
    /// The hen; her object carries the walk animation and is what moves.
    engine::Ref<engine::SpriteRenderer> henSprite;
    engine::Ref<GridGenerator> gridGenerator;
    /// World units per second.
    float moveSpeed = 2.0f;
    /// Shortest swipe, screen pixels.
    float swipeThreshold = 50.0f;
    /// The hen's cell (the one she walks to while moving).
    int currentRow = 0;
    int currentColumn = 0;
    /// World position of every cell, [row][column].
    std::vector<std::vector<engine::Vector2>> gridPositions;
    /// Screen pixels of the press.
    engine::Vector2 swipeStartPos{0.0f, 0.0f};
    /// Grains eaten.
    int foodCounter = 0;
    engine::Ref<engine::Animator> henAnimator;
    /// The hen stands on the grid: grains count from here on.
    bool isMoving = false;
    /// Flips with every grain; the bite sounds on every other one.
    bool isPlayBite = false;

    /// The hen's trigger met `other`: a grain is eaten once.
    void OnFoodTouched(engine::Collider2D* other);
    /// Cells of the grid (rows × columns).
    int CellCount() const;

    static void Describe(engine::Schema<HenMover>& s);

protected:
    void Start() override;
    void Update() override;

private:
    void Swipe(engine::Vector2 travel);
    void Turn(Direction direction, bool snapFirst, float yawDegrees, float rollDegrees, int row, int column);
    engine::Vector3 Cell(int row, int column) const;
    engine::Routine Walk(int targetRow, int targetColumn);
    void Rewind();

    engine::Coroutine walk_;
    bool placed_ = false;      // the level data held and the hen stands on her cell
    bool pressSeen_ = false;   // a release counts only after a press this level took
    bool completed_ = false;
};

/// On the hen: hands the grains her trigger meets to the mover.
class HenMouth : public engine::Behaviour, public engine::IPhysicsCallbacks {
public:
    engine::Ref<HenMover> henMover;

    static void Describe(engine::Schema<HenMouth>& s);

protected:
    void OnTriggerEnter2D(engine::Collider2D* other) override;
};

}  // namespace Velmora::Trickset::HenFood
