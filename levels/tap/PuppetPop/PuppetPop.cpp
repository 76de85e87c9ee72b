/*
 * Closes the puppet's neck joints one per tap, in list order, wherever on the play area the tap
 * falls. PuppetManager::Update filters the press and TriggerNextJoint passes it to the joint at
 * currentIndex; the joint plays its sound, changes its picture and refits its collider. Once the
 * index has passed the last joint, GameComplete shuts off input and schedules the completion.
 */
#include "levels/tap/PuppetPop/PuppetPop.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/events/EventsManager.h"
#include "framework/events/GameBase.h"
#include "levels/common/GameplaySfx.h"
#include "levels/common/InputGate.h"

namespace Velmora::Trickset::PuppetPop {

namespace {
constexpr float kCompleteDelay = 1.0f;  // seconds
}  // namespace

// ---- a joint ----

void PuppetNeck::Describe(engine::Schema<PuppetNeck>& s) {
    s.Base<engine::Behaviour>();
    s.Field("neckRenderer", &PuppetNeck::neckRenderer);
    s.Field("neckSprite", &PuppetNeck::neckSprite);
    s.Field("isClose", &PuppetNeck::isClose);
}

void PuppetNeck::Awake() {
    neckSound = GetComponent<engine::AudioSource>();
    _boxCollider = GetComponent<engine::BoxCollider2D>();
}

void PuppetNeck::CloseNeck() {
    if (isClose) return;
    // The joint's own source; the player's sound switch holds it too.
    if (engine::AudioSource* source = neckSound.get()) Common::PlayOnOwnSource(source, source->clip);
    isClose = true;
    // The picture has to change before the refit, which measures whatever sprite the renderer
    // holds at that moment.
    if (neckRenderer) neckRenderer->sprite = neckSprite;
    ResizeColliderToSprite();
}

void PuppetNeck::ResizeColliderToSprite() {
    const engine::Sprite* sprite = neckRenderer ? neckRenderer->sprite.get() : nullptr;
    engine::BoxCollider2D* box = _boxCollider.get();
    // Without a sprite or a box the collider keeps its old shape; the joint still counts as
    // closed.
    if (!sprite || !box) return;
    // The sprite's bounds in its own space, divided by the joint's scale.
    const engine::Bounds b = sprite->bounds();
    const engine::Vector3 s = transform()->localScale();
    box->SetSize(engine::Vector2(2.0f * b.extents.x / s.x, 2.0f * b.extents.y / s.y));
    box->SetOffset(engine::Vector2(b.center.x, b.center.y));
}

// ---- the puppet ----

void PuppetManager::Describe(engine::Schema<PuppetManager>& s) {
    s.Base<engine::Behaviour>();
    s.Field("neckJoints", &PuppetManager::neckJoints);
    s.Field("currentIndex", &PuppetManager::currentIndex);
    s.Field("isSwiping", &PuppetManager::isSwiping);
    s.Field("swipeStart", &PuppetManager::swipeStart);
}

void PuppetManager::Update() {
    if (Common::InputHeldOrOverUI()) return;
    if (engine::Input::PrimaryPointer().down) TriggerNextJoint();
}

void PuppetManager::TriggerNextJoint() {
    // Taps after the last joint end here; going on would read past the list and complete the level
    // again.
    if (currentIndex >= static_cast<int>(neckJoints.size())) return;
    if (PuppetNeck* joint = neckJoints[static_cast<size_t>(currentIndex)].get()) joint->CloseNeck();
    // Advances even when the entry is empty or its joint was already closed, so such an entry uses
    // up a tap. With three joints the third tap moves the index from 2 to 3 and completes the
    // level.
    ++currentIndex;
    if (currentIndex < static_cast<int>(neckJoints.size())) return;
    engine::LogInfo("All neck is Closed");
    GameComplete();
}

void PuppetManager::GameComplete() {
    GameBase::isInputDisabled = true;
    EventsManager::onDisableUI();
    EventsManager::ScheduleLevelComplete(this, kCompleteDelay);
}

}  // namespace Velmora::Trickset::PuppetPop
