/*
 * Hangs spawned key chains on two strips and gives each its charm, strip and colour type.
 * SpawnCount first limits the number to what the charms and strips can serve, and Prepare relies
 * on that limit when it indexes the lists. A release is measured against the strip; Settle then
 * straightens and lowers the chain below its own hook, while Miss tips it back to its spawn tilt.
 */
#include "levels/drag/KeyChain/KeyChain.h"

#include <fmt/format.h>

#include "engine/data/Schema.h"
#include "engine/tween/Tweens.h"

namespace Velmora::Trickset::KeyChain {

using engine::Vector3;

namespace {
constexpr int kFirstStripCount = 5;  // key chains 0..4 hang on the first strip
constexpr float kRingsDelay = 1.0f;  // unscaled seconds after the spawn
constexpr float kTurnSeconds = 0.1f;
constexpr int kHungOrder = 3;
constexpr float kHangBelow = 0.9f;   // world units below the hook
constexpr float kDropSeconds = 0.3f;
// Between the pick order of 7 and the hung order of 3, so a chain dropped elsewhere sorts above
// the hung ones but below one being held.
constexpr int kMissOrder = 5;
}  // namespace

// Without a strip the chain falls back to its own hook, and Place falls back to the base's choice
// in the same way.
Vector3 KeyChain::ReferencePoint() const { return parentStrip ? parentStrip->position() : GoalPosition(); }

engine::GameObject* KeyChain::Place() const { return parentStrip ? parentStrip->gameObject() : SpawnedPiece::Place(); }

void KeyChain::SetOrder(int order) {
    if (engine::SortingGroup* group = sortingGroup.get()) group->sortingOrder = order;
}

void KeyChain::Settle() {
    engine::tweens::Rotate(T(), Vector3(0.0f), kTurnSeconds).SetEase(engine::Ease::Linear);
    SetOrder(kHungOrder);
    engine::Ref<KeyChain> self(this);
    // Only Y is moved here, to 0.9 below the hook: a hook at Y 2.0 gives 1.1. The turn takes 0.1 s
    // and the drop 0.3 s, so the chain is upright before the bounce starts.
    engine::tweens::MoveY(T(), GoalPosition().y - kHangBelow, kDropSeconds)
        .SetEase(engine::Ease::Linear)
        .OnComplete([self] {
            if (self) self->BounceIntoPlace(kHungOrder);
        });
}

void KeyChain::Miss() {
    SetOrder(kMissOrder);
    engine::tweens::Rotate(T(), startEuler, kTurnSeconds).SetEase(engine::Ease::Linear);
}

void KeyChain::Describe(engine::Schema<KeyChain>& s) {
    using C = KeyChain;
    // Several strings differ from the members they bind, such as keyFinalPosition for
    // finalPosition and initialRotation for startEuler. Renaming a member must leave its string
    // alone.
    s.Base<engine::Behaviour>();
    s.Field("manager", &C::manager);
    s.Field("keyChainType", &C::keyChainType);
    s.Field("keyChainRenderer", &C::pieceRenderer);
    s.Field("keyChainItemRenderer", &C::keyChainItemRenderer);
    s.Field("rb", &C::rb);
    s.Field("sortingGroup", &C::sortingGroup);
    s.Field("keyFinalPosition", &C::finalPosition);
    s.Field("parentStrip", &C::parentStrip);
    s.Field("isPlaced", &C::isPlaced);
    s.Field("isClickable", &C::isClickable);
    s.Field("initialRotation", &C::startEuler);
}

int KeyChainManager::SpawnCount() const {
    int count = ToolPickSpawnManager::SpawnCount();
    if (keyChainItems.size() < static_cast<size_t>(count)) {
        DataError("keyChainItems", fmt::format("{} charms for {} key chains; only {} are made", keyChainItems.size(),
                                               count, keyChainItems.size()));
        count = static_cast<int>(keyChainItems.size());
    }
    // Counts strips for the number already cut to the charms. Ten chains with eight charms become
    // eight and need two strips; with only the first strip given, five are made. With five charms
    // one strip is enough and nothing is reported.
    const size_t stripsNeeded = count > kFirstStripCount ? 2 : (count > 0 ? 1 : 0);
    const size_t stripsGiven = strips.size() >= 2 && strips[1] ? 2 : (!strips.empty() && strips[0] ? 1 : 0);
    if (stripsGiven < stripsNeeded) {
        const int reach = stripsGiven == 0 ? 0 : kFirstStripCount;
        DataError("strips", fmt::format("{} strips for {} key chains; only {} are made", stripsGiven, count, reach));
        count = reach;
    }
    return count;
}

void KeyChainManager::Prepare(SpawnedPiece& piece, int index) {
    auto& chain = static_cast<KeyChain&>(piece);
    if (engine::SpriteRenderer* charm = chain.keyChainItemRenderer.get())
        charm->sprite = keyChainItems[static_cast<size_t>(index)];
    // Indexes 0 to 4 take the first strip and 5 onwards the second, the same split SpawnCount
    // uses; the two must change together.
    chain.parentStrip = strips[index < kFirstStripCount ? 0 : 1];
    // A null sprite has no name to read, so the chain keeps the type it already had.
    if (const engine::Sprite* s = sprites[static_cast<size_t>(index)].get())
        TakeTypeFromName(chain.gameObject(), s->name, chain.keyChainType);
    // Scheduled for each prepared chain and linked to its object, so a chain destroyed within the
    // first second does not ring.
    engine::tweens::DelayedCall(kRingsDelay, [] {
        ToolPickPiece::PlayClip(Velmora::Core::AudioSources::gameplaySounds2, "Rings");
    }).SetLink(chain.gameObject());
}

void KeyChainManager::Describe(engine::Schema<KeyChainManager>& s) {
    using C = KeyChainManager;
    s.Base<engine::Behaviour>();
    s.Field("keyChainTemplate", &C::pieceTemplate);
    s.Field("keyChainSprites", &C::sprites);
    s.Field("keyChainItems", &C::keyChainItems);
    s.Field("keyChainPoints", &C::goalPoints);
    s.Field("strips", &C::strips);
    s.Field("spawnedKeyChains", &C::spawned);
    s.Method("SpawnedKeyChain", &C::SpawnedKeyChain);
    s.Method("GameComplete", &C::GameComplete);
}

}  // namespace Velmora::Trickset::KeyChain
