/*
 * Lets the player pull hairs out one at a time: a held hair turns and stretches towards the
 * pointer, then springs back or comes off. InitializeHairStates records each hair's rest pose, and
 * the later methods measure from that record and return to it. activeHair selects the record in
 * use through ActiveState, so it must stay set until a release or pluck has finished with the
 * hair. StopDragging eases the hair home, while RemoveHair lets it fall and, once CountPulledOff
 * reports true, starts the ending.
 */
#include "levels/rub/HairPluck/HairPluckManager.h"

#include <algorithm>
#include <cmath>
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

namespace Velmora::Trickset::HairPluck {

namespace {
using Channel = Velmora::Core::AudioSources;
constexpr float kTiny = std::numeric_limits<float>::denorm_min();  // a direction of no length
constexpr float kReleaseSeconds = 0.25f, kBoneBackSeconds = 0.2f;
constexpr float kFallDistance = 30.0f, kFallSeconds = 3.5f;  // world units down, seconds
constexpr int kFallOrderRaise = 10;
constexpr float kLaughAfter = 1.0f, kCompleteAfter = 1.5f;   // s after the last pluck

/// Degrees into (-180, 180].
float Wrap180(float degrees) {
    float a = std::fmod(degrees, 360.0f);
    if (a < 0.0f) a += 360.0f;
    return a > 180.0f ? a - 360.0f : a;
}

// A vector too short to have a usable direction gives zero instead of a division by almost
// nothing.
engine::Vector3 Unit(engine::Vector3 v) {
    const float len = glm::length(v);
    return len > 0.00001f ? v / len : engine::Vector3(0.0f);
}
}  // namespace

// Finds the way a bone is pulled, in its parent's space because the result is added to a local
// position. It points from the bone's rest position to the target. With no target, the bone itself
// as target, or a target exactly on the rest position, the bone's own up axis is used; with no
// bone the result is zero.
engine::Vector3 HairPluckManager::HairState::GetBoneStretchDirection(const engine::Transform* bone,
                                                                    const engine::Transform* target,
                                                                    engine::Vector3 initialLocalPosition) {
    if (!bone) return engine::Vector3(0.0f);
    const engine::Transform* parent = bone->parent();
    if (target && target != bone) {
        const engine::Vector3 v = parent ? parent->InverseTransformPoint(target->position()) - initialLocalPosition
                                         : target->position() - bone->position();
        if (glm::dot(v, v) > kTiny) return Unit(v);
    }
    const engine::Vector3 up = bone->up();
    return Unit(parent ? parent->InverseTransformDirection(up) : up);
}

// Must run while the hairs are at rest, since whatever pose they have now becomes the one they
// return to. Bones and targets are matched to hairs by index, and shorter lists simply leave the
// remaining hairs without them. A hair listed twice keeps its first entry.
void HairPluckManager::InitializeHairStates() {
    hairStates.clear();
    for (size_t i = 0; i < hairObjects.size(); ++i) {
        engine::GameObject* hair = hairObjects[i].get();
        if (!hair || hairStates.contains(hair)) continue;
        engine::Transform* t = hair->transform();
        HairState state;
        state.InitialLocalRotation = t->localRotation();
        state.InitialLocalScale = t->localScale();
        state.BaseLocalRotationZ = Wrap180(engine::math::ToEuler(t->localRotation()).z);
        if (i < hairBones.size()) state.Bone = hairBones[i];
        if (i < hairBoneTargets.size()) state.BoneTarget = hairBoneTargets[i];
        if (engine::Transform* bone = state.Bone.get()) {
            state.InitialBoneLocalPosition = bone->localPosition();
            state.BoneStretchDirectionLocal =
                HairState::GetBoneStretchDirection(bone, state.BoneTarget.get(), state.InitialBoneLocalPosition);
        }
        state.Collider = hair->GetComponent<engine::Collider2D>();
        state.SpriteRenderer = hair->GetComponent<engine::SpriteRenderer>();
        hairStates.emplace(hair, state);
    }
}

// Null when no hair is held or the held one has no record; the callers then leave without doing
// anything. The pointer leads into the map, so it stays good after activeHair is cleared but not
// after the states are rebuilt.
HairPluckManager::HairState* HairPluckManager::ActiveState() {
    auto it = activeHair ? hairStates.find(activeHair.get()) : hairStates.end();
    return it == hairStates.end() ? nullptr : &it->second;
}

bool HairPluckManager::IsWoodHit(const engine::Collider2D* hit) const {
    return hit && ResolveHairObject(hit->gameObject());
}

// Turns and stretches the held hair towards the pointer and returns the upward measure from
// MeasureHeld, or 0 when there is nothing to measure. The stretch itself uses the y offset cut off
// at 0, so pulling down turns the hair without lengthening it.
float HairPluckManager::UpdateHairVisual(engine::Vector3 screenPoint) {
    HairState* state = ActiveState();
    if (!state) return 0.0f;
    const auto held = MeasureHeld(screenPoint);
    if (!held) return 0.0f;
    engine::Transform* t = activeHair->transform();
    const engine::Vector3 d = held->offset;
    const float u = held->up;
    // atan2 counts from the x axis and the hair points along y, hence the 90. An offset of (1, 1)
    // is 45 degrees, so -45 from upright; with a rest angle of 10 the bend is -55.
    const float towards = glm::degrees(std::atan2(d.y, d.x)) - 90.0f - state->BaseLocalRotationZ;
    // Wrapped before clamping, or the wrong limit could win: an offset of (-1, -1) gives -225 at
    // rest angle 0, which is really 135 and belongs at the upper limit. With limits of -30 and 30,
    // the -55 above becomes -30, and adding the rest angle of 10 back sets -20.
    const float bend = std::clamp(Wrap180(towards), minRotationOffset, maxRotationOffset);
    t->SetLocalRotation(engine::math::Euler({0.0f, 0.0f, bend + state->BaseLocalRotationZ}));
    const float up = std::max(0.0f, d.y);
    SwipeGuard::StretchHeight(*t, state->InitialLocalScale.y, up, stretchPerWorldUnit, maxStretchMultiplier,
                              stretchSmoothSpeed);
    UpdateBoneStretch(*state, up);
    return u;
}

void HairPluckManager::UpdateBoneStretch(HairState& state, float upwardWorldDrag) {
    engine::Transform* bone = state.Bone.get();
    if (!bone) return;
    // A bone still easing home from an earlier release would pull against the new drag.
    engine::tweens::Kill(bone);
    // The pull is a share of boneStretchDistance. With stretchPerWorldUnit 0.5, a drag of 1 unit
    // gives half of it, and from 2 units on it stays at the full distance.
    const float offset = boneStretchDistance * std::clamp(stretchPerWorldUnit * upwardWorldDrag, 0.0f, 1.0f);
    const engine::Vector3 target = state.InitialBoneLocalPosition + state.BoneStretchDirectionLocal * offset;
    // The share of the remaining way covered this frame: 0.02 s at speed 10 is a fifth. The upper
    // limit of 1 keeps a long frame from throwing the bone past its target.
    const float follow = std::clamp(engine::Time::deltaTime() * boneStretchSmoothSpeed, 0.0f, 1.0f);
    bone->SetLocalPosition(bone->localPosition() + (target - bone->localPosition()) * follow);
}

// Any running tween is stopped first in both cases, since it would otherwise move the bone away
// from the rest position set here.
void HairPluckManager::ResetBonePosition(HairState& state, bool instant) {
    engine::Transform* bone = state.Bone.get();
    if (!bone) return;
    engine::tweens::Kill(bone);
    if (instant) bone->SetLocalPosition(state.InitialBoneLocalPosition);
    else engine::tweens::LocalMove(bone, state.InitialBoneLocalPosition, kBoneBackSeconds).SetLink(bone->gameObject());
}

void HairPluckManager::PlayHairPluckSoundSequence() {
    // The channel is cleared first so that a quick second pluck is heard from its beginning.
    Common::StopGameplaySfx(Channel::gameplaySounds2);
    Common::PlayGameplaySfx(Channel::gameplaySounds2, "hairPlucked");
}

// Puts the held hair back at rest without easing. It stays the active hair and isDragging is not
// changed.
void HairPluckManager::ResetHairPoseInstant() {
    HairState* state = ActiveState();
    if (!state) return;
    StopStretchHairSound();
    engine::Transform* t = activeHair->transform();
    t->SetLocalRotation(state->InitialLocalRotation);
    t->SetLocalScale(state->InitialLocalScale);
    ResetBonePosition(*state, true);
}

// Lets go of a hair that was not pulled out. It does nothing when no drag is running or the
// activity is over, so a repeated call is harmless.
void HairPluckManager::StopDragging() {
    if (!isDragging || hasCompleted) return;
    HairState* state = ActiveState();
    if (!state) return;
    isDragging = false;
    StopStretchHairSound();
    EaseHeldHome(state->InitialLocalRotation, state->InitialLocalScale, kReleaseSeconds);
    ResetBonePosition(*state, false);
    // Cleared only after the easing has been started, because EaseHeldHome is given no hair as an
    // argument.
    activeHair = nullptr;
}

// Pulls the held hair out at the pointer and lets it fall. All work on the record comes before
// activeHair is cleared, and counting comes last, so the ending starts with nothing held.
void HairPluckManager::RemoveHair(engine::Vector3 screenPoint) {
    HairState* state = ActiveState();
    if (hasCompleted || !state) return;
    isDragging = false;
    StopStretchHairSound();
    engine::Haptics::Play(engine::HapticType::Medium);
    PlayHairPluckSoundSequence();
    engine::Transform* t = activeHair->transform();
    const engine::Vector3 w = GetPointerWorldPosition(t->position(), screenPoint);
    // Only x and y follow the pointer; the hair keeps its depth.
    t->SetPosition({w.x, w.y, t->position().z});
    // A falling hair must not be hit by the pointer again and counted twice.
    if (engine::Collider2D* c = state->Collider.get()) c->SetEnabled(false);
    ResetBonePosition(*state, false);
    // Off its parent, but kept under the level object so it leaves with the level.
    t->SetParent(transform(), true);
    // Tweens left from an earlier release are stopped before the fall starts. The fall is measured
    // from the position just set, so a hair plucked at y 2 ends at -28.
    engine::tweens::Kill(t);
    engine::tweens::MoveY(t, t->position().y - kFallDistance, kFallSeconds).SetLink(t->gameObject());
    // Raised relative to its own order, so 3 becomes 13 and plucked hairs keep their order among
    // themselves.
    if (engine::SpriteRenderer* r = state->SpriteRenderer.get()) r->sortingOrder += kFallOrderRaise;
    activeHair = nullptr;
    if (!CountPulledOff()) return;
    onComplete.Invoke();
    OnActivityComplete();
}

// Both delays count from this call, so the level completes half a second after the laugh starts.
// The interface goes off at once, ahead of both.
void HairPluckManager::OnActivityComplete() {
    EventsManager::onDisableUI();
    engine::tweens::DelayedCall(kLaughAfter, [] { Common::PlayGameplaySfx(Channel::gameplaySounds2, "babylaughing"); })
        .SetTarget(this)
        .SetLink(gameObject());
    EventsManager::ScheduleLevelComplete(this, kCompleteAfter);
}

void HairPluckManager::Describe(engine::Schema<HairPluckManager>& s) {
    using C = HairPluckManager;
    s.Base<SwipeGuard::SwipePuller>();
    s.Field("hairBones", &C::hairBones);
    s.Field("hairBoneTargets", &C::hairBoneTargets);
    s.Field("minRotationOffset", &C::minRotationOffset);
    s.Field("maxRotationOffset", &C::maxRotationOffset);
    s.Field("boneStretchDistance", &C::boneStretchDistance);
    s.Field("boneStretchSmoothSpeed", &C::boneStretchSmoothSpeed);
    s.Field("onComplete", &C::onComplete);
}

}  // namespace Velmora::Trickset::HairPluck
