/*
 * Casts the held pointer into the seed layers once per frame and drops the seed it hits, so one
 * sweep takes many seeds without a new press for each.
 */
#include "levels/rub/PomegranateSeedRemover/SeedSwipeHandler.h"

#include "engine/core/GameObject.h"
#include "engine/data/Schema.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "levels/common/CameraPick.h"
#include "levels/common/InputGate.h"
#include "levels/rub/PomegranateSeedRemover/Seed.h"

namespace Velmora::Trickset::PomegranateSeedRemover {

void SeedSwipeHandler::Describe(engine::Schema<SeedSwipeHandler>& s) {
    s.Base<engine::Behaviour>();
    s.Field("seedLayer", &SeedSwipeHandler::seedLayer);
}

void SeedSwipeHandler::Update() {
    if (Common::InputHeldOrOverUI()) return;
    const engine::PointerState pointer = engine::Input::PrimaryPointer();
    if (!pointer.held) return;
    engine::Collider2D* hit = Common::CameraPick(engine::Camera::main(), pointer.position, seedLayer);
    // The pick may find nothing, or an object without a Seed; both end here. Repeated hits on a
    // falling seed are ignored by FallDown.
    if (Seed* seed = hit ? hit->gameObject()->GetComponent<Seed>() : nullptr) seed->FallDown();
}

}  // namespace Velmora::Trickset::PomegranateSeedRemover
