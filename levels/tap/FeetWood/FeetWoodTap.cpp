// The splinter-pulling mini-game of the FeetWood namespace: its three classes.
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "framework/events/EventsManager.h"
#include "framework/events/GameBase.h"
#include "levels/common/GameplaySfx.h"
#include "levels/common/InputGate.h"
#include "levels/tap/FeetWood/NailRemovalManager.h"
#include "levels/tap/FeetWood/WoodParent.h"
#include "levels/tap/FeetWood/WoodPiece.h"

namespace Velmora::Trickset::FeetWood {

namespace {

using Velmora::Core::AudioSources;

constexpr float kStretchSeconds = 0.1f;
constexpr float kWobbleSeconds = 0.2f;
constexpr float kWobbleStrength = 0.15f;  // world units
constexpr float kTipBackAt = 0.2f;        // seconds into the fall
constexpr float kTipBackShorter = 0.3f;   // the tip's way back is this much shorter than the fall
constexpr float kCompleteDelay = 0.8f;

}  // namespace

// ---- a splinter and its bump ----

void WoodParent::Describe(engine::Schema<WoodParent>& s) {
    s.Base<engine::Behaviour>();
    s.Field("nailRemovalManager", &WoodParent::nailRemovalManager);
    s.Field("bumpRenderer", &WoodParent::bumpRenderer);
    s.Field("redSprite", &WoodParent::redSprite);
    s.Field("woodPiece", &WoodParent::woodPiece);
    s.Field("isRemoved", &WoodParent::isRemoved);
}

void WoodParent::ChangeSpriteAfterRemovingWood() {
    if (bumpRenderer) bumpRenderer->sprite = redSprite;
}

// ---- the splinter ----

void WoodPiece::Describe(engine::Schema<WoodPiece>& s) {
    s.Base<engine::Behaviour>();
    s.Field("woodParent", &WoodPiece::woodParent);
    s.Field("woodBones", &WoodPiece::woodBones);
    s.Field("_stretchThreshold", &WoodPiece::_stretchThreshold);
    s.Field("_fallDuration", &WoodPiece::_fallDuration);
    s.Field("fallDistance", &WoodPiece::fallDistance);
    s.Field("isRemoving", &WoodPiece::isRemoving);
}

// The tip is the second bone; with fewer than two bones the result is null, which each caller
// tests for.
engine::Transform* WoodPiece::Tip() const { return woodBones.size() >= 2 ? woodBones[1].get() : nullptr; }

void WoodPiece::Start() {
    // Remembered before any pull moves the tip: the stretch is measured from this place and the
    // fall brings the tip back to it.
    if (engine::Transform* tip = Tip()) childBoneOriginalPosition = tip->localPosition();
}

void WoodPiece::OnMouseDown() {
    // The flag is set on the first accepted press and not cleared in these methods, so a splinter
    // is pulled once and further presses do nothing.
    if (Common::InputHeld() || isRemoving) return;
    isRemoving = true;
    engine::Transform* tip = Tip();
    // Without a tip there is nothing to stretch, so the fall starts at once.
    if (!tip) {
        FallDown();
        return;
    }
    // The callback holds a reference that it can test, rather than a bare this, in case the
    // splinter is gone when the pull ends.
    const engine::Ref<WoodPiece> self(this);
    engine::SequenceHandle pull = engine::tweens::Sequence();
    // The stretch and then the wobble run one after the other, so the fall starts 0.1 + 0.2 = 0.3
    // s after the press.
    pull.Append(engine::tweens::LocalMove(tip, childBoneOriginalPosition + engine::Vector3(0.0f, _stretchThreshold, 0.0f),
                                          kStretchSeconds)
                    .SetEase(engine::Ease::OutQuad));
    pull.Append(engine::tweens::ShakePosition(tip, kWobbleSeconds, engine::Vector3(kWobbleStrength, kWobbleStrength, 0.0f),
                                              10, 90.0f, false, true));
    pull.OnComplete([self] {
        if (self) self->FallDown();
    });
    pull.SetLink(gameObject());
}

// Changes the bump and plays the sound as the fall begins; the splinter counts as removed only
// when the fall ends.
void WoodPiece::FallDown() {
    if (woodParent) woodParent->ChangeSpriteAfterRemovingWood();
    Common::PlayGameplaySfx(AudioSources::gameplaySounds, "WoodRemoveFromFeet");
    engine::Transform* splinter = transform();
    engine::SequenceHandle fall = engine::tweens::Sequence();
    // Moves the whole splinter in world space, while the tip's tween below works in local space,
    // so the two can run together.
    fall.Append(engine::tweens::Move(splinter, splinter->position() - engine::Vector3(0.0f, fallDistance, 0.0f),
                                     _fallDuration)
                    .SetEase(engine::Ease::InQuad));
    if (engine::Transform* tip = Tip())
        fall.Insert(kTipBackAt, engine::tweens::LocalMove(tip, childBoneOriginalPosition, _fallDuration - kTipBackShorter)
                                    .SetEase(engine::Ease::OutSine));
    const engine::Ref<WoodPiece> self(this);
    fall.OnComplete([self] {
        WoodPiece* piece = self.get();
        WoodParent* parent = piece ? piece->woodParent.get() : nullptr;
        if (!parent) return;
        // Set before the manager is told, because OnGameComplete reads this flag on each splinter.
        parent->isRemoved = true;
        if (NailRemovalManager* manager = parent->nailRemovalManager.get()) manager->OnGameComplete();
    });
    fall.SetLink(gameObject());
}

// ---- the feet ----

void NailRemovalManager::Describe(engine::Schema<NailRemovalManager>& s) {
    s.Base<engine::Behaviour>();
    s.Field("woodPrefab", &NailRemovalManager::woodPrefab);
    s.Field("woodSpawnPoints", &NailRemovalManager::woodSpawnPoints);
    s.Field("spawnWoodList", &NailRemovalManager::spawnWoodList);
}

// Puts one copy of the template at each spawn point, as a child of this object; empty points are
// skipped.
void NailRemovalManager::Start() {
    if (!woodPrefab) {
        engine::LogError("{}: NailRemovalManager.woodPrefab: no splinter template", gameObject()->name);
        return;
    }
    for (const auto& point : woodSpawnPoints) {
        if (!point) continue;
        engine::GameObject* copy =
            engine::Instantiate(woodPrefab->gameObject(), point->position(), point->rotation(), transform());
        auto* wood = copy ? copy->GetComponent<WoodParent>() : nullptr;
        if (!wood) continue;
        // Set while the copy is still inactive, so the splinter knows its manager before it can be
        // pressed.
        wood->nailRemovalManager = this;
        copy->SetActive(true);  // the template waits inactive
        // This list decides when the level is done, so only copies that carry a WoodParent enter
        // it.
        spawnWoodList.emplace_back(wood);
    }
}

// Called after each fall, not just the last: with three splinters the first two calls return in
// the loop and the third goes through. The completed_ flag keeps a later call from scheduling the
// completion twice.
void NailRemovalManager::OnGameComplete() {
    if (completed_) return;
    for (const auto& wood : spawnWoodList)
        if (wood && !wood->isRemoved) return;
    completed_ = true;
    engine::LogInfo("All wood pieces have been successfully removed!");
    // Input and UI are shut off right away, so nothing more can be pressed during the 0.8 s before
    // the completion.
    GameBase::isInputDisabled = true;
    EventsManager::onDisableUI();
    EventsManager::ScheduleLevelComplete(this, kCompleteDelay);
}

}  // namespace Velmora::Trickset::FeetWood
