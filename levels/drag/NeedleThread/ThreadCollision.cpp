/*
 * Turns trigger contacts with the tagged object into the static flag that ThreadManager reads
 * during the drag and at the release.
 */
#include "levels/drag/NeedleThread/ThreadCollision.h"

#include "engine/core/GameObject.h"
#include "engine/data/Schema.h"
#include "engine/physics/Collider2D.h"
#include "levels/drag/NeedleThread/ThreadManager.h"

namespace Velmora::Trickset::NeedleThread {

namespace {
// A null collider counts as no contact.
bool IsEye(const engine::Collider2D* other) { return other && other->gameObject()->tag == "CollisionObject"; }
}  // namespace

void ThreadCollision::OnTriggerEnter2D(engine::Collider2D* other) {
    if (IsEye(other)) ThreadManager::isPlacable = true;
}

// The flag is not a count: one exit clears it, which presumes a single tagged collider.
void ThreadCollision::OnTriggerExit2D(engine::Collider2D* other) {
    if (IsEye(other)) ThreadManager::isPlacable = false;
}

void ThreadCollision::Describe(engine::Schema<ThreadCollision>& s) { s.Base<engine::Behaviour>(); }

}  // namespace Velmora::Trickset::NeedleThread
