/*
 * Links the jar's trigger and its pour animation to the manager, which holds the level's state.
 * Trigger contacts write the manager's isPlacable, which is read when the jar is released. The
 * animation events then call back to spawn each batch and to start the finish. Without a manager
 * the contacts and the finish do nothing.
 */
#include "levels/drag/SprinkleJar/PourSprinkles.h"

#include "engine/core/GameObject.h"
#include "engine/data/Schema.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Haptics.h"
#include "levels/common/GameplaySfx.h"
#include "levels/drag/SprinkleJar/SprinkleJarManager.h"

namespace Velmora::Trickset::SprinkleJar {

// Only a contact tagged CollisionObject raises the flag, so brushing against another collider
// never permits a pour.
void PourSprinkles::OnTriggerEnter2D(engine::Collider2D* other) {
    if (other && other->gameObject()->tag == "CollisionObject" && manager) manager->isPlacable = true;
}

void PourSprinkles::OnTriggerExit2D(engine::Collider2D* /*other*/) {
    if (manager) manager->isPlacable = false;  // any contact's end, tagged or not
}

void PourSprinkles::SpawnSprinkles() {
    // The pulse and the clip play even when no manager is set.
    engine::Haptics::Play(engine::HapticType::Medium);
    if (manager) manager->SpawnSprinkle();
    Common::PlayGameplaySfx(Velmora::Core::AudioSources::gameplaySounds, "SprinkleBox");
}

void PourSprinkles::SprinkledApplied() {
    if (manager) StartCoroutine(manager->LevelCompleted());
}

void PourSprinkles::Describe(engine::Schema<PourSprinkles>& s) {
    s.Base<engine::Behaviour>();
    s.Field("manager", &PourSprinkles::manager);
    s.Method("SpawnSprinkles", &PourSprinkles::SpawnSprinkles);
    s.Method("SprinkledApplied", &PourSprinkles::SprinkledApplied);
}

}  // namespace Velmora::Trickset::SprinkleJar
