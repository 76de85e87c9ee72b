/*
 * Counts objects popped by a held pointer and completes the level when the count meets its target.
 * Update passes the pointer position to PopAt, which destroys the collider it hits, swaps the
 * object's two child looks and raises the counter. An active child 1 marks an object as unpopped,
 * and the pop clears that mark, so Countable() shrinks as the counter grows. Start has to record
 * the frame's rest position before the first shake, because Shake returns the frame there.
 */
#include "levels/tap/templates/sweeppop/SweepPopCounter.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Haptics.h"
#include "engine/tween/Tweens.h"
#include "framework/events/EventsManager.h"
#include "framework/events/GameBase.h"
#include "levels/common/CameraPick.h"
#include "levels/common/GameplaySfx.h"
#include "levels/common/InputGate.h"
#include "levels/common/StepCamera.h"

namespace Velmora::Trickset {

namespace {

bool Countable(engine::GameObject* go) {
    engine::Transform* t = go->transform();
    return t->childCount() >= 2 && t->GetChild(1)->gameObject()->activeInHierarchy();
}

}  // namespace

engine::Camera* SweepPopCounter::stepCamera() const { return Common::StepCamera(); }

std::vector<engine::GameObject*> SweepPopCounter::Countable() const {
    std::vector<engine::GameObject*> out;
    for (engine::Collider2D* c : gameObject()->GetComponentsInChildren<engine::Collider2D>()) {
        engine::GameObject* go = c->gameObject();
        if (!c->enabled() || !componentsLayer.Contains(go->layer())) continue;
        // The qualified name is needed: inside the class, plain Countable finds this member, which
        // hides the free function.
        if (Velmora::Trickset::Countable(go)) out.push_back(go);
    }
    return out;
}

void SweepPopCounter::Start() {
    if (engine::Transform* frame = Frame()) frameRest_ = frame->localPosition();
    // A board that cannot reach its target would never complete: say so once.
    const int countable = static_cast<int>(Countable().size());
    if (countable < options.target)
        engine::LogError("{}: {}.componentsLayer: {} countable objects for a target of {}", gameObject()->name,
                         type().name, countable, options.target);
}

void SweepPopCounter::Update() {
    if (Common::InputHeldOrOverUI()) return;
    const engine::PointerState pointer = engine::Input::PrimaryPointer();
    // Testing held rather than a fresh press lets one stroke pop several objects as it passes over
    // them.
    if (!pointer.held) return;
    PopAt(pointer.position);
}

void SweepPopCounter::PopAt(engine::Vector2 screen) {
    engine::Collider2D* hit = Common::CameraPick(stepCamera(), screen, componentsLayer.value);
    if (!hit) return;
    Shake();
    engine::GameObject* go = hit->gameObject();
    // Runs before the count test, so an object that cannot count is also taken out of later picks.
    engine::Destroy(hit);
    if (!Velmora::Trickset::Countable(go)) return;
    engine::Transform* t = go->transform();
    t->GetChild(0)->gameObject()->SetActive(true);
    t->GetChild(1)->gameObject()->SetActive(false);
    ++counter;
    if (options.logCount) engine::LogInfo("switch clicked: {0}", counter);
    Common::PlayGameplaySfx(Velmora::Core::AudioSources::gameplaySounds2, options.clip);
    engine::Haptics::Play(engine::HapticType::Medium);
    // The counter rises by one per pop, so from a start below the target it meets equality once.
    if (counter == options.target) Complete();
}

void SweepPopCounter::Shake() {
    engine::Transform* frame = Frame();
    if (!frame || !(options.shake.duration > 0.0f)) return;
    engine::tweens::Kill(frame);
    // A shake cut short leaves the frame off its rest pose; the next would start from there and
    // the board would wander, so each shake starts from rest.
    frame->SetLocalPosition(frameRest_);
    const SweepPopShake& s = options.shake;
    engine::tweens::ShakePosition(frame, s.duration, s.strength, s.vibrato, s.randomness, false, true);
}

void SweepPopCounter::Complete() {
    if (engine::Transform* frame = Frame(); frame && options.centreFrameSeconds > 0.0f)
        engine::tweens::Move(frame, engine::Vector3(0.0f), options.centreFrameSeconds)
            .SetEase(engine::Ease::Linear);
    // Input goes off with the winning pop, a second before the completion, so a finger still down
    // does not push the counter past the target.
    GameBase::isInputDisabled = true;
    EventsManager::onDisableUI();
    EventsManager::ScheduleLevelComplete(this, 1.0f);
}

}  // namespace Velmora::Trickset
