/*
 * Turns finger swipes into straight walks over a grid and counts the grains met on the way. Start
 * checks the grid and caches each cell's centre; until it has succeeded, Update ignores the
 * pointer. Update measures the swipe, Swipe picks a direction and an edge cell, Turn replaces the
 * running Walk coroutine, and Walk moves the sprite cell by cell. Grains come in separately
 * through HenMouth's trigger, and the last one stops the walk and schedules completion.
 */
#include "levels/tap/HenFood/HenMover.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Haptics.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/fx/Animator.h"
#include "framework/events/EventsManager.h"
#include "framework/events/GameBase.h"
#include "levels/common/GameplaySfx.h"
#include "levels/common/InputGate.h"
#include "levels/tap/HenFood/GridGenerator.h"

namespace Velmora::Trickset::HenFood {

namespace {
constexpr float kCompleteDelay = 0.5f;   // seconds, unscaled
// Compared with a squared length, so she counts as arrived within 0.00001 units.
constexpr float kArrived = 1e-10f;       // squared world units
constexpr const char* kWalkState = "HenMove";
}  // namespace

void HenMover::Describe(engine::Schema<HenMover>& s) {
    s.Base<engine::Behaviour>();
    s.Field("swipeDirection", &HenMover::swipeDirection);
    s.Field("henSprite", &HenMover::henSprite);
    s.Field("gridGenerator", &HenMover::gridGenerator);
    s.Field("moveSpeed", &HenMover::moveSpeed);
    s.Field("swipeThreshold", &HenMover::swipeThreshold);
    s.Field("currentRow", &HenMover::currentRow);
    s.Field("currentColumn", &HenMover::currentColumn);
    s.Field("swipeStartPos", &HenMover::swipeStartPos);
    s.Field("foodCounter", &HenMover::foodCounter);
    s.Field("isMoving", &HenMover::isMoving);
    s.Field("isPlayBite", &HenMover::isPlayBite);
}

int HenMover::CellCount() const { return gridGenerator ? gridGenerator->rows * gridGenerator->columns : 0; }

void HenMover::Start() {
    if (!henSprite || !gridGenerator) return;
    const GridGenerator& grid = *gridGenerator;
    if (grid.rows <= 0 || grid.columns <= 0 || !grid.originRenderer) {
        engine::LogError("{}: HenMover's grid needs rows and columns above 0 and an originRenderer; the hen stays put",
                         gameObject()->name);
        return;
    }
    // Cell indexes gridPositions without a check, so a start cell outside the grid has to be
    // refused here.
    if (currentRow < 0 || currentRow >= grid.rows || currentColumn < 0 || currentColumn >= grid.columns) {
        engine::LogError("{}: HenMover's start cell ({}, {}) lies outside the {} x {} grid; the hen stays put",
                         gameObject()->name, currentRow, currentColumn, grid.rows, grid.columns);
        return;
    }
    henAnimator = engine::Ref<engine::Animator>(henSprite->gameObject()->GetComponent<engine::Animator>());
    if (henAnimator) henAnimator->speed = 0.0f;
    const engine::Vector3 o = grid.originRenderer->transform()->position();
    // The first index is the row, which gives y: with spacing 1 and the origin at (0, 0),
    // gridPositions[2][3] is (3, 2). The positions are computed once, so later changes to the grid
    // do not move them.
    gridPositions.assign(static_cast<size_t>(grid.rows), std::vector<engine::Vector2>(static_cast<size_t>(grid.columns)));
    for (int row = 0; row < grid.rows; ++row)
        for (int column = 0; column < grid.columns; ++column)
            gridPositions[static_cast<size_t>(row)][static_cast<size_t>(column)] =
                engine::Vector2(o.x + grid.spacing * static_cast<float>(column), o.y + grid.spacing * static_cast<float>(row));
    henSprite->transform()->SetPosition(Cell(currentRow, currentColumn));
    placed_ = true;
    isMoving = true;
}

engine::Vector3 HenMover::Cell(int row, int column) const {
    const engine::Vector2 p = gridPositions[static_cast<size_t>(row)][static_cast<size_t>(column)];
    return engine::Vector3(p.x, p.y, 0.0f);
}

void HenMover::Update() {
    // A press made while input is held does not set pressSeen_, so its later release alone makes
    // no swipe.
    if (!placed_ || completed_ || Common::InputHeld()) return;
    const engine::PointerState pointer = engine::Input::PrimaryPointer();
    if (pointer.down) {
        swipeStartPos = pointer.position;
        pressSeen_ = true;
    } else if (pointer.up && pressSeen_) {
        pressSeen_ = false;
        const engine::Vector2 travel = pointer.position - swipeStartPos;
        // The travel must exceed the threshold: at 50 pixels, (30, 40) is exactly 50 long and does
        // nothing, while (36, 48) is 60 long and, being taller than wide, counts as up.
        if (glm::length(travel) > swipeThreshold) Swipe(travel);
    }
}

// Each branch also requires a cell left in that direction and a change of direction, so a swipe
// into the edge or along the current walk does not restart anything.
void HenMover::Swipe(engine::Vector2 travel) {
    const int lastRow = gridGenerator->rows - 1;
    const int lastColumn = gridGenerator->columns - 1;
    // A tie is vertical. A swipe against her walk turns her back from where she is; any other
    // new direction first puts her on her cell's centre.
    if (std::abs(travel.x) > std::abs(travel.y)) {
        if (travel.x > 0.0f && currentColumn < lastColumn && swipeDirection != Direction::Right)
            Turn(Direction::Right, swipeDirection != Direction::Left, 0.0f, 0.0f, currentRow, lastColumn);
        else if (travel.x < 0.0f && currentColumn > 0 && swipeDirection != Direction::Left)
            Turn(Direction::Left, swipeDirection != Direction::Right, 180.0f, 0.0f, currentRow, 0);
    } else {
        if (travel.y > 0.0f && currentRow < lastRow && swipeDirection != Direction::Up)
            Turn(Direction::Up, swipeDirection != Direction::Down, 0.0f, 90.0f, lastRow, currentColumn);
        else if (travel.y < 0.0f && currentRow > 0 && swipeDirection != Direction::Down)
            Turn(Direction::Down, swipeDirection != Direction::Up, 0.0f, -90.0f, 0, currentColumn);
    }
}

// Left is a half turn about y, which mirrors her; a roll of 180 degrees would put her upside down.
void HenMover::Turn(Direction direction, bool snapFirst, float yawDegrees, float rollDegrees, int row, int column) {
    engine::Transform* hen = henSprite->transform();
    // The current cell is the one she is heading for, so this can move her forward: turning up on
    // the way from column 1 to 2 puts her on column 2 first. Without it she would cut diagonally
    // to the next cell.
    if (snapFirst) hen->SetPosition(Cell(currentRow, currentColumn));
    hen->SetEulerAngles(engine::Vector3(0.0f, yawDegrees, rollDegrees));
    swipeDirection = direction;
    // The waddle runs only while she walks; a swipe she cannot follow leaves her still.
    if (henAnimator) henAnimator->speed = 1.0f;
    // Two walks at once would both change the current cell and the hen's position, so the old one
    // goes first.
    if (walk_) StopCoroutine(walk_);
    walk_ = StartCoroutine(Walk(row, column));
}

// The target shares a row or a column with the current cell, so just one axis has steps to take.
// The index changes before she moves, which is why the current cell names her destination during a
// walk.
engine::Routine HenMover::Walk(int targetRow, int targetColumn) {
    engine::Ref<engine::Transform> hen(henSprite->transform());
    for (int* axis : {&currentColumn, &currentRow}) {
        const int target = axis == &currentColumn ? targetColumn : targetRow;
        while (*axis != target) {
            *axis += *axis < target ? 1 : -1;
            const engine::Vector3 goal = Cell(currentRow, currentColumn);
            while (hen && glm::length2(goal - hen->position()) >= kArrived) {
                const engine::Vector3 from = hen->position();
                const engine::Vector3 towards = goal - from;
                const float step = moveSpeed * engine::Time::deltaTime();
                const float left = glm::length(towards);
                // Landing on the goal itself avoids overshoot: at speed 2 and a 0.02 s frame the
                // step is 0.04, so with 0.03 left she is put on the goal. The loop condition keeps
                // left above zero for the division.
                hen->SetPosition(left <= step ? goal : from + towards * (step / left));
                co_await engine::NextFrame();
            }
        }
    }
    swipeDirection = Direction::None;
    walk_ = engine::Coroutine();
    Rewind();
}

// Speed 0 alone would freeze her in mid-stride, so the clip is also set back to its start and
// updated by zero time to show that pose.
void HenMover::Rewind() {
    if (!henAnimator) return;
    henAnimator->speed = 0.0f;
    henAnimator->Play(kWalkState, -1, 0.0f);
    henAnimator->Update(0.0f);
}

void HenMover::OnFoodTouched(engine::Collider2D* other) {
    if (!isMoving || completed_ || !other || !other->gameObject()->CompareTag("CollisionObject")) return;
    // Starting from false, grains 1, 3, 5 and so on make the sound.
    isPlayBite = !isPlayBite;
    if (isPlayBite) Common::PlayGameplaySfx(Velmora::Core::AudioSources::gameplaySounds, "foodPick");
    other->gameObject()->SetActive(false);
    engine::Haptics::Play(engine::HapticType::Soft);
    // The target is the number of cells, not of grains found in the scene, so completion needs a
    // grain for each cell.
    if (++foodCounter != CellCount()) return;
    completed_ = true;
    // A stopped Walk never reaches its own last lines, so the handle, the direction and the
    // animation are put to rest here instead.
    if (walk_) StopCoroutine(walk_);
    walk_ = engine::Coroutine();
    swipeDirection = Direction::None;
    GameBase::isInputDisabled = true;
    Rewind();
    EventsManager::ScheduleLevelComplete(this, kCompleteDelay);
}

void HenMouth::Describe(engine::Schema<HenMouth>& s) {
    s.Base<engine::Behaviour>();
    s.Field("henMover", &HenMouth::henMover);
}

void HenMouth::OnTriggerEnter2D(engine::Collider2D* other) {
    if (henMover) henMover->OnFoodTouched(other);
}

}  // namespace Velmora::Trickset::HenFood
