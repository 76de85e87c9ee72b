/*
 * Takes one ice cube from the tray into the drink. The handler's DisplaceCubes calls AddRB, which
 * gives the cube a body and counts it in clickCount; a later trigger contact with a
 * "CollisionObject" plays the sound and asks the handler for a splash. Each half has its own flag,
 * so it happens once per cube.
 */
#include "levels/tap/IceCubesShake/IceCubeInfo.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "levels/common/GameplaySfx.h"
#include "levels/tap/IceCubesShake/IcecubesHandler.h"

namespace Velmora::Trickset::IceCubesShake {

void IceCubeInfo::Describe(engine::Schema<IceCubeInfo>& s) {
    s.Base<engine::Behaviour>();
    s.Field("cube_Handler", &IceCubeInfo::cube_Handler);
    s.Field("isDisplaced", &IceCubeInfo::isDisplaced);
}

void IceCubeInfo::AddRB() {
    // A second count for one cube would let clickCount reach the total while another is still in
    // the tray.
    if (isDisplaced) return;
    isDisplaced = true;
    if (!GetComponent<engine::Rigidbody2D>()) gameObject()->AddComponent<engine::Rigidbody2D>();
    if (cube_Handler) ++cube_Handler->clickCount;
}

void IceCubeInfo::OnTriggerEnter2D(engine::Collider2D* other) {
    if (splashed_ || !other || !other->gameObject()->CompareTag("CollisionObject")) return;
    splashed_ = true;
    Common::PlayGameplaySfx(Velmora::Core::AudioSources::gameplaySounds, "icecubedrop");
    // Out of the tray but still under the level object, so leaving the level takes it too.
    engine::Transform* level = cube_Handler ? cube_Handler->transform() : nullptr;
    transform()->SetParent(level, true);
    if (cube_Handler) cube_Handler->SpawnWaterSplash(gameObject());
}

}  // namespace Velmora::Trickset::IceCubesShake
