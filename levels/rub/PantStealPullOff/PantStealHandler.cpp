/*
 * Keeps one saved state per worn item and moves the active one through stretching, release or
 * removal. The states are built first, since every later step looks the active item up in them and
 * does nothing without a match. While held, the item is stretched and the swipe length is
 * returned; a release eases it back to its saved pose, while a removal detaches it and sends it to
 * its target. The removal that finishes the count switches the interface off and schedules the
 * fanfare and the level's end.
 */
#include "levels/rub/PantStealPullOff/PantStealHandler.h"

#include <algorithm>
#include <limits>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Haptics.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "framework/events/EventsManager.h"
#include "levels/common/GameplaySfx.h"
#include "levels/rub/templates/swipeguard/SwipeGuard.h"

namespace Velmora::Trickset::PantSteal {

namespace {
using Channel = Velmora::Core::AudioSources;
constexpr float kReleaseSeconds = 0.25f;
constexpr int kFlyOrderRaise = 10;
// The last item flies for 0.5 s, so it has been in place for half a second when the fanfare
// starts, and the level ends half a second after that.
constexpr float kFanfareAfter = 1.0f, kCompleteAfter = 1.5f;  // s after the last pull-off
}  // namespace

void PantStealHandler::InitializeHairStates() {
    hairStates.clear();
    for (size_t i = 0; i < hairObjects.size(); ++i) {
        engine::GameObject* item = hairObjects[i].get();
        // Empty slots and repeated items get no state, so the state count can be smaller than the
        // list. The index still counts every slot: with A, an empty slot and B, item B takes the
        // third target.
        if (!item || hairStates.contains(item)) continue;
        HairState state;
        state.InitialLocalRotation = item->transform()->localRotation();
        state.InitialLocalScale = item->transform()->localScale();
        if (i < hairTargets.size()) state.Target = hairTargets[i];
        state.Collider = item->GetComponent<engine::Collider2D>();
        state.SpriteRenderer = item->GetComponent<engine::SpriteRenderer>();
        hairStates.emplace(item, state);
    }
}

PantStealHandler::HairState* PantStealHandler::ActiveState() {
    auto it = activeHair ? hairStates.find(activeHair.get()) : hairStates.end();
    return it == hairStates.end() ? nullptr : &it->second;
}

float PantStealHandler::UpdateHairVisual(engine::Vector3 screenPoint) {
    HairState* state = ActiveState();
    if (!state) return 0.0f;
    const auto held = MeasureHeld(screenPoint);
    if (!held) return 0.0f;
    // A downward pull counts as zero, so it asks for no stretch. The stretch follows the offset
    // from the pointer measurement, while the value returned is its separate upward swipe.
    SwipeGuard::StretchHeight(*activeHair->transform(), state->InitialLocalScale.y, std::max(0.0f, held->offset.y),
                              stretchPerWorldUnit, maxStretchMultiplier, stretchSmoothSpeed);
    return held->up;
}

void PantStealHandler::ResetHairPoseInstant() {
    HairState* state = ActiveState();
    if (!state) return;
    StopStretchHairSound();
    activeHair->transform()->SetLocalRotation(state->InitialLocalRotation);
    activeHair->transform()->SetLocalScale(state->InitialLocalScale);
}

void PantStealHandler::StopDragging() {
    if (!isDragging || hasCompleted) return;
    HairState* state = ActiveState();
    if (!state) return;
    isDragging = false;
    StopStretchHairSound();
    // The easing call is not told which item to move, so it has to run before activeHair is
    // cleared.
    EaseHeldHome(state->InitialLocalRotation, state->InitialLocalScale, kReleaseSeconds);
    activeHair = nullptr;
}

void PantStealHandler::RemoveHair(engine::Vector3 screenPoint) {
    HairState* state = ActiveState();
    if (hasCompleted || !state) return;
    // Dragging and the stretch sound end before anything else, so the item leaves the hand as soon
    // as the pull succeeds.
    isDragging = false;
    StopStretchHairSound();
    engine::Haptics::Play(engine::HapticType::Medium);
    Common::PlayGameplaySfx(Channel::gameplaySounds, "itemequip");
    engine::Transform* t = activeHair->transform();
    const engine::Vector3 w = GetPointerWorldPosition(t->position(), screenPoint);
    // Only x and y follow the pointer; keeping z leaves the item at its own depth.
    t->SetPosition({w.x, w.y, t->position().z});
    if (engine::Collider2D* c = state->Collider.get()) c->SetEnabled(false);
    // Off the figure, but kept under the level object so it leaves with the level.
    t->SetParent(transform(), true);
    // Tweens still running on the item would fight the scale reset and the flight, so they are
    // ended before either begins. Without a target the item stays where it was let go.
    engine::tweens::Kill(t);
    t->SetLocalScale(state->InitialLocalScale);
    if (engine::Transform* target = state->Target.get())
        engine::tweens::Move(t, target->position(), kFlySeconds).SetLink(t->gameObject());
    if (engine::SpriteRenderer* r = state->SpriteRenderer.get()) r->sortingOrder += kFlyOrderRaise;
    // The state pointer stays usable up to here because the map is not changed during removal; the
    // item's entry remains in it afterwards.
    activeHair = nullptr;
    if (CountPulledOff()) OnActivityComplete();
}

void PantStealHandler::OnActivityComplete() {
    EventsManager::onDisableUI();
    engine::tweens::DelayedCall(kFanfareAfter, [] { Common::PlayGameplaySfx(Channel::gameplaySounds2, "RotatingComplete"); })
        .SetTarget(this)
        .SetLink(gameObject());
    EventsManager::ScheduleLevelComplete(this, kCompleteAfter);
}

void PantStealHandler::Describe(engine::Schema<PantStealHandler>& s) {
    s.Base<SwipeGuard::SwipePuller>();
    s.Field("hairTargets", &PantStealHandler::hairTargets);
}

}  // namespace Velmora::Trickset::PantSteal
