/*
 * Creates the seeds at the start, switches their colliders as a group when a husk has dropped, and
 * starts the completion routine once none is left unfallen. The spawned list is the shared state:
 * both the collider switch and the completion check go through it, and entries whose seed is gone
 * are skipped.
 */
#include "levels/rub/PomegranateSeedRemover/PomegranateSeedManager.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/physics/CircleCollider2D.h"
#include "levels/rub/PomegranateSeedRemover/Seed.h"
#include "levels/rub/templates/timedcomplete/CompleteGameSequence.h"

namespace Velmora::Trickset::PomegranateSeedRemover {

void PomegranateSeedManager::Describe(engine::Schema<PomegranateSeedManager>& s) {
    s.Base<engine::Behaviour>();
    s.Field("seedTemplate", &PomegranateSeedManager::seedTemplate);
    s.Field("seedSpawnPoints", &PomegranateSeedManager::seedSpawnPoints);
    s.Field("spawnedSeeds", &PomegranateSeedManager::spawnedSeeds);
    s.Field("seedJuiceParticle", &PomegranateSeedManager::seedJuiceParticle);
}

void PomegranateSeedManager::Start() {
    if (!seedTemplate) {
        engine::LogError("{}: seedTemplate is not set, so there are no seeds", gameObject()->name);
        return;
    }
    SpawnSeed();
}

void PomegranateSeedManager::SpawnSeed() {
    for (const engine::Ref<engine::Transform>& point : seedSpawnPoints) {
        if (!point) continue;
        // The copy is placed at the point with no rotation in world terms and becomes the point's
        // child. Empty points are passed over, so there may be fewer seeds than points.
        engine::GameObject* copy = engine::Instantiate(seedTemplate->gameObject(), point->position(),
                                                       engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f), point.get());
        copy->SetActive(true);  // the template waits switched off in the level object
        Seed* seed = copy->GetComponent<Seed>();
        // Gives the copy its link to this manager, as the template's own value may not name it.
        seed->manager = this;
        spawnedSeeds.push_back(seed);
    }
}

void PomegranateSeedManager::SetSeedColliderStatus(bool status) {
    // Applies to every seed still present, so each further husk that drops simply enables them
    // again.
    for (const engine::Ref<Seed>& seed : spawnedSeeds)
        if (seed && seed->seedCollider) seed->seedCollider->SetEnabled(status);
}

bool PomegranateSeedManager::CheckIfAllSeedFall() const {
    // A destroyed seed counts as fallen: with one gone, one falling and one still attached the
    // answer is false, and it turns true when the third starts to fall. An empty list also gives
    // true.
    return std::all_of(spawnedSeeds.begin(), spawnedSeeds.end(),
                       [](const engine::Ref<Seed>& seed) { return !seed || seed->isFalling; });
}

void PomegranateSeedManager::GameComplete() {
    // Every fall that ends after the last seed started falling starts the routine again; the
    // level completes once.
    if (CheckIfAllSeedFall()) StartCoroutine(CompleteGameSequence(CompletionVariant::Pomegranate));
}

}  // namespace Velmora::Trickset::PomegranateSeedRemover
