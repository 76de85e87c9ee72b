// Walks the hen over the grid in rows: along the bottom row, then up, turning along each next
// row as she reaches it, until every grain is eaten; the completion comes 0.5 s after the last.
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "levels/tap/HenFood/GridGenerator.h"
#include "levels/tap/HenFood/HenMover.h"
#include "tools/harness/CompletionWatch.h"
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::solutions {

namespace {
constexpr float kSwipeLength = 2.0f;    // world units, well past the threshold
constexpr float kSwipeSeconds = 0.15f;  // short of a cell's walk
constexpr float kLeadSeconds = 0.05f;   // the release comes this much before she is on the cell
/// She walks onto `row` and is a swipe's walk short of its centre.
bool NearlyOn(const Velmora::Trickset::HenFood::HenMover& mover, int row) {
    if (mover.currentRow != row) return false;
    const engine::Vector2 cell = mover.gridPositions[static_cast<size_t>(row)][static_cast<size_t>(mover.currentColumn)];
    const engine::Vector3 at = mover.henSprite->transform()->position();
    return glm::distance(engine::Vector2(at.x, at.y), cell) <= mover.moveSpeed * (kSwipeSeconds + kLeadSeconds);
}

}  // namespace

bool HenFood(harness::Harness& h) {
    using Velmora::Trickset::HenFood::Direction;
    using Velmora::Trickset::HenFood::HenMover;
    if (!h.WaitForLevelReady()) return false;
    engine::GameObject* root = h.levelRoot();
    HenMover* mover = root ? root->GetComponentInChildren<HenMover>() : nullptr;
    if (!mover || !mover->henSprite || !mover->gridGenerator || mover->currentRow != 0 || mover->currentColumn != 0) {
        engine::LogError("hen solution: no hen at the grid's first cell");
        return false;
    }
    engine::GameObject* hen = mover->henSprite->gameObject();
    const int rows = mover->gridGenerator->rows;
    auto swipe = [&](engine::Vector2 direction) { return h.swipe(hen, direction, kSwipeLength, kSwipeSeconds); };
    auto idle = [&] { return h.AdvanceUntil([&] { return mover->swipeDirection == Direction::None; }, 10.0f); };
    harness::CompletionWatch watch(h);
    bool right = true;
    if (!swipe({1.0f, 0.0f}) || !idle()) return false;
    for (int row = 1; row < rows; ++row) {
        if (!swipe({0.0f, 1.0f})) return false;
        // Turn along the row as she comes onto it, the finger lifting just before she is there
        // (she is put on her cell's centre then); the last row she reaches walking.
        const bool reached = row + 1 < rows ? h.AdvanceUntil([&] { return NearlyOn(*mover, row); }, 5.0f) : idle();
        right = !right;
        if (!reached || !swipe({right ? 1.0f : -1.0f, 0.0f}) || !idle()) return false;
    }
    if (!watch.Await(2.0f)) {
        engine::LogError("hen solution: {} of {} grains eaten, no completion", mover->foodCounter, mover->CellCount());
        return false;
    }
    return true;
}

}  // namespace levels::solutions
