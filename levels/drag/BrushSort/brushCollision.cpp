/*
 * Turns physics contacts into a record of which brush a holder has. A vacant holder takes a brush
 * on entering or staying, and the exit makes it vacant again. Each change is passed on to the
 * brush through Touching and Untouching, which is how the brush finds its holder when it is
 * dropped.
 */
#include "levels/drag/BrushSort/brushCollision.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/Schema.h"
#include "engine/physics/Collider2D.h"
#include "levels/drag/BrushSort/BrushSortManager.h"
#include "levels/drag/BrushSort/brushMover.h"

namespace Velmora::Trickset::BrushSort {

namespace {
brushMover* BrushOf(engine::Collider2D* other) { return other ? other->GetComponent<brushMover>() : nullptr; }
}  // namespace

void brushCollision::Take(brushMover& brush) {
    colliderState = CollisionState::occupied;
    // The flag is only ever raised here: brush 2 in holder 2 sets it, brush 2 in holder 1 leaves
    // it as it was. The exit lowers it.
    if (brush.BrushID == holderID) brush.isPlacedCorrectly = true;
    brush.Touching(*this);
}

void brushCollision::OnTriggerEnter2D(engine::Collider2D* other) {
    // Tested before BrushMover is assigned; otherwise a second brush, or a collider without one,
    // would replace the brush on record.
    if (colliderState == CollisionState::occupied) return;
    BrushMover = BrushOf(other);
    brushMover* brush = BrushMover.get();
    if (!brush) return;
    BrushSortManager::currentHolder = gameObject();
    brush->brushCollided = true;
    engine::LogInfo("Collided with{} and Holder is {}", brush->gameObject()->name, gameObject()->name);
    Take(*brush);
}

// Serves a brush that entered while the holder was occupied: once the holder is vacant, the
// contact that is still going on lets it be taken.
void brushCollision::OnTriggerStay2D(engine::Collider2D* other) {
    if (colliderState == CollisionState::occupied) return;
    BrushMover = BrushOf(other);
    if (brushMover* brush = BrushMover.get()) Take(*brush);
}

void brushCollision::OnTriggerExit2D(engine::Collider2D*) {
    brushMover* brush = BrushMover.get();
    if (colliderState != CollisionState::occupied || !brush) return;
    brush->isPlacedCorrectly = false;
    brush->brushCollided = false;
    brush->Untouching(*this);
    colliderState = CollisionState::vacent;
    BrushSortManager::currentHolder = nullptr;
    BrushMover = nullptr;
}

void brushCollision::Describe(engine::Schema<brushCollision>& s) {
    using C = brushCollision;
    s.Base<engine::Behaviour>();
    s.Field("BrushMover", &C::BrushMover);
    s.Field("colliderState", &C::colliderState);
    s.Field("holderID", &C::holderID);
}

}  // namespace Velmora::Trickset::BrushSort
