/*
 * Makes seeds jump out near a bite and ends the level when the pieces are eaten. OnBite and
 * Complete pick seeds that pass Idle and hand them to Pop, which animates them and hides them at
 * the end. A seed goes from idle to bouncingSeeds to spentSeeds, and a killed animation sends it
 * through Restore. CacheSeeds must see the seeds at rest, because Pop and Restore build on the
 * poses and sorting orders it stores.
 */
#include "levels/rub/MelonBites/ShakeBehaviour.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/fx/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "framework/events/EventsManager.h"
#include "framework/events/GameBase.h"
#include "levels/rub/scratch/EraseProgress.h"
#include "levels/rub/scratch/ScratchCard.h"
#include "levels/rub/scratch/ScratchCardManager.h"
#include "levels/rub/templates/rub/RubKit.h"

namespace Velmora::Trickset::MelonBites {

namespace {
constexpr float kRiseShare = 0.45f;  // of seedBounceDuration
}  // namespace

// Collects the transforms of child sprites whose name contains "seed" in any letter case, so
// "MelonSeed_2" matches; the earlier list is dropped first.
void ShakeBehaviour::GetSeedReferences() {
    seedTransforms.clear();
    for (engine::SpriteRenderer* r : gameObject()->GetComponentsInChildren<engine::SpriteRenderer>(true)) {
        std::string name = r->gameObject()->name;
        // The unsigned char parameter matters: tolower is undefined for negative char values other
        // than EOF.
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
        if (name.find("seed") != std::string::npos) seedTransforms.emplace_back(r->transform());
    }
}

void ShakeBehaviour::Start() {
    BiteController::Start();
    CacheSeeds();
}

void ShakeBehaviour::CacheSeeds() {
    seedInitialPoses.clear();
    seedSpriteRenderers.clear();
    seedInitialSortingOrders.clear();
    bouncingSeeds.clear();
    spentSeeds.clear();
    // Runs from the back so that an erase shifts only entries already visited. As i is unsigned,
    // the test comes before the decrement and ends the loop at 0; three seeds give 2, 1, 0.
    for (size_t i = seedTransforms.size(); i-- > 0;) {
        engine::Transform* seed = seedTransforms[i].get();
        if (!seed) {
            seedTransforms.erase(seedTransforms.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        seedInitialPoses[seed] = {seed->localPosition(), seed->localRotation()};
        if (auto* sprite = seed->gameObject()->GetComponent<engine::SpriteRenderer>()) {
            seedSpriteRenderers[seed] = sprite;
            seedInitialSortingOrders[seed] = sprite->sortingOrder;
        }
    }
}

bool ShakeBehaviour::Idle(const engine::Transform* seed) const {
    return seed && !bouncingSeeds.contains(seed) && !spentSeeds.contains(seed);
}

void ShakeBehaviour::OnBite(engine::Vector3 b) {
    if (seedTransforms.empty()) CacheSeeds();
    // Iterates over a copy, so the loop stays valid if the list changes while a seed pops.
    for (const engine::Ref<engine::Transform>& ref : std::vector(seedTransforms)) {
        engine::Transform* seed = ref.get();
        if (!Idle(seed)) continue;
        const engine::Vector3 p = seed->position();
        // Distance in x and y only: a bite at (0, 0) and a seed at (3, 4) are 5 apart, so the seed
        // pops when seedBounceRadius is 5 or more.
        if (std::hypot(p.x - b.x, p.y - b.y) <= seedBounceRadius) Pop(seed);
    }
}

bool ShakeBehaviour::AllEaten() const {
    // No pieces means not eaten; the loop alone would return true for an empty list.
    if (scratchCardManagers.empty()) return false;
    for (const engine::Ref<ScratchCardManager>& ref : scratchCardManagers) {
        const ScratchCardManager* m = ref.get();
        const EraseProgress* meter = m ? m->Progress.get() : nullptr;
        const ScratchCard* card = m ? m->Card.get() : nullptr;
        if (!meter || !card || !Rub::MeetsFraction(meter->currentProgress, requiredProgress, card->Mode)) return false;
    }
    return true;
}

void ShakeBehaviour::Complete() {
    // Serves as a latch, so a repeated call pops no seeds and schedules no second completion.
    if (eraseCounter) return;
    eraseCounter = true;
    GameBase::isInputDisabled = true;
    EventsManager::onDisableUI();
    for (const engine::Ref<engine::Transform>& ref : std::vector(seedTransforms))
        if (engine::Transform* seed = ref.get(); Idle(seed) && seed->gameObject()->activeSelf()) Pop(seed);
    EventsManager::ScheduleLevelComplete(this, completionFadeDelay);
}

void ShakeBehaviour::Pop(engine::Transform* seed) {
    // A seed that CacheSeeds has not stored takes its present pose as its rest pose.
    if (!seedInitialPoses.contains(seed)) seedInitialPoses[seed] = {seed->localPosition(), seed->localRotation()};
    const RestPose rest = seedInitialPoses[seed];
    bouncingSeeds.insert(seed);
    engine::tweens::Kill(seed);
    if (auto it = seedSpriteRenderers.find(seed); it != seedSpriteRenderers.end() && it->second)
        it->second->sortingOrder = seedInitialSortingOrders[seed] + poppedSeedSortingBoost;
    const float tilt = engine::Random::Range(-seedBounceRotateAmount, seedBounceRotateAmount);
    const engine::Vector3 restEuler = engine::math::ToEuler(rest.rotation);
    const engine::Vector3 raised = rest.position + engine::Vector3(0.0f, seedBounceHeight, 0.0f);
    // For a seedBounceDuration of 1 s the rise takes 0.45 s; the exit that follows has its own
    // seedExitDuration.
    const float rise = seedBounceDuration * kRiseShare;
    const engine::Ref<ShakeBehaviour> self(this);
    const engine::Ref<engine::Transform> target(seed);
    // Each Join runs beside the Append before it, so the seed tilts while rising and turns back
    // while leaving.
    engine::tweens::Sequence()
        .Append(engine::tweens::LocalMove(seed, raised, rise).SetEase(engine::Ease::OutQuad))
        .Join(engine::tweens::LocalRotate(seed, restEuler + engine::Vector3(0.0f, 0.0f, tilt), rise).SetEase(engine::Ease::OutQuad))
        .Append(engine::tweens::LocalMove(seed, raised + seedExitOffset, seedExitDuration).SetEase(engine::Ease::InQuad))
        .Join(engine::tweens::LocalRotate(seed, restEuler, seedExitDuration).SetEase(engine::Ease::InQuad))
        .SetTarget(seed)
        .SetLink(gameObject())
        .OnComplete([self, target, rest] {
            if (!self || !target) return;
            target->SetLocalRotation(rest.rotation);
            // Moving the seed to spentSeeds keeps Idle false, so later bites and Complete pass
            // over it.
            self->bouncingSeeds.erase(target.get());
            self->spentSeeds.insert(target.get());
            target->gameObject()->SetActive(false);
        })
        .OnKill([self, target] {
            // spentSeeds is not touched on this path, so a seed stopped in mid-flight is idle
            // again and can pop at a later bite.
            if (self && target) self->Restore(target.get());
        });
}

// Puts back whatever was stored for the seed; a missing pose or sprite entry just skips that part.
void ShakeBehaviour::Restore(engine::Transform* seed) {
    if (auto it = seedInitialPoses.find(seed); it != seedInitialPoses.end()) {
        seed->SetLocalPosition(it->second.position);
        seed->SetLocalRotation(it->second.rotation);
    }
    if (auto it = seedSpriteRenderers.find(seed); it != seedSpriteRenderers.end() && it->second)
        it->second->sortingOrder = seedInitialSortingOrders[seed];
    bouncingSeeds.erase(seed);
}

void ShakeBehaviour::Describe(engine::Schema<ShakeBehaviour>& s) {
    using C = ShakeBehaviour;
    Rub::DescribeBiteController(s);
    s.Field("seedTransforms", &C::seedTransforms);
    s.Field("requiredProgress", &C::requiredProgress);
    s.Field("completionFadeDelay", &C::completionFadeDelay);
    s.Field("seedBounceRadius", &C::seedBounceRadius);
    s.Field("seedBounceHeight", &C::seedBounceHeight);
    s.Field("seedBounceDuration", &C::seedBounceDuration);
    s.Field("seedBounceRotateAmount", &C::seedBounceRotateAmount);
    s.Field("seedExitOffset", &C::seedExitOffset);
    s.Field("seedExitDuration", &C::seedExitDuration);
    s.Field("poppedSeedSortingBoost", &C::poppedSeedSortingBoost);
    s.Method("GetSeedReferences", &C::GetSeedReferences);
}

}  // namespace Velmora::Trickset::MelonBites
