/*
 * Runs a level where projectiles are thrown at a turning trunk until enough of them stick. A held
 * pointer launches the waiting projectile; its collision with the trunk counts the hit and either
 * asks the controller for the next copy or completes the level, while a tip touching an object
 * tagged "under" fails the attempt. The controller's isGameOver is shared by all of these: the
 * first outcome sets it, and later collisions, triggers, spawns and motor steps check it and stop.
 * Projectiles and tips find the controller through _reach.
 */
#include "levels/throw/templates/knifethrow/KnifeThrowKit.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Haptics.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LinearLayoutGroup.h"
#include "framework/events/EventsManager.h"
#include "framework/events/GameBase.h"
#include "levels/common/CameraPick.h"
#include "levels/common/FailedAttempt.h"
#include "levels/common/GameplaySfx.h"
#include "levels/common/InputGate.h"
#include "levels/common/StepCamera.h"

namespace Velmora::Trickset {

namespace {
constexpr float kCompletionDelay = 1.5f;  // seconds
constexpr float kReloadDelay = 1.0f;      // seconds of unscaled time
constexpr float kFallSpeed = -10.0f;      // world units per second
constexpr float kMotorTorque = 1000.0f;
// Half the width of the range a speed is redrawn from, so 100 becomes a value between 80 and 120.
constexpr float kSpeedWander = 20.0f;     // degrees per second
constexpr float kTimeWander = 1.5f;       // seconds
}  // namespace

// ---- the controller ----

void ThrowProcess::Start() {
    if (engine::Canvas* canvas = _canvas.get()) canvas->worldCamera = Common::StepCamera();
    if (gameoverpanel) gameoverpanel->SetActive(false);
    if (ingamepanel) ingamepanel->SetActive(true);
    if (target < 1) engine::LogError("{}: target is {}, at least 1 is needed", gameObject()->name, target);
    // With a target of 3 and qq at -1, the two spawns after hits mark icons 0 and 1, and the
    // winning hit marks 2. Starting at 0, the marks would be 1, 2 and 3, and index 3 does not
    // exist.
    if (target >= 1 && qq != -1)
        engine::LogError("{}: qq starts at {}, so the last of the {} marks falls past the icon row", gameObject()->name,
                         qq, target);
    // A negative target would become a huge size in the cast, so it is raised to 0 first. Slots
    // stay empty when the icon or its panel is unset, and ChangeIcon skips them.
    icons.assign(static_cast<size_t>(std::max(target, 0)), {});
    for (int i = 0; i < target; ++i) {
        if (!icon || !iconpanel) break;
        if (auto* row = iconpanel->GetComponent<engine::LinearLayoutGroup>()) {
            row->childControlWidth = true;
            row->childControlHeight = true;
        }
        icons[static_cast<size_t>(i)] = engine::Instantiate(icon.get(), iconpanel->transform());
    }
}

void ThrowProcess::Spawn() {
    if (isGameOver) return;
    if (options.spawnDelay > 0.0f) {
        // A Ref instead of plain this, so the delayed call can tell that the controller is gone.
        const engine::Ref<ThrowProcess> self(this);
        engine::tweens::DelayedCall(
            options.spawnDelay,
            [self] {
                if (self) self->MakeProjectile();
            },
            true)
            .SetLink(gameObject());
        return;
    }
    MakeProjectile();
}

void ThrowProcess::MakeProjectile() {
    // isGameOver is tested again because the attempt can end while a delayed spawn is waiting.
    if (isGameOver || !knife || !spawnpoint) return;
    const engine::Quaternion turn =
        options.spawnTakesRotation ? spawnpoint->rotation() : engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f);
    engine::GameObject* copy = engine::Instantiate(knife.get(), spawnpoint->position(), turn, transform());
    copy->SetActive(true);  // the template waits inactive in the level object
    // Without this link the copy's collision and its tip's trigger return early, and a stick is
    // not counted.
    if (auto* projectile = copy->GetComponent<ThrowProjectile>()) projectile->_reach = this;
    ChangeIcon();
}

void ThrowProcess::ChangeIcon() {
    ++qq;
    if (qq < 0 || qq >= static_cast<int>(icons.size()) || !icons[static_cast<size_t>(qq)]) return;
    if (auto* image = icons[static_cast<size_t>(qq)]->GetComponent<engine::Image>()) image->sprite = changeIconSprite;
}

void ThrowProcess::FailAttempt() { Common::ReloadAfterFailure(this, kReloadDelay, reload_); }

// ---- the projectile ----

void ThrowProjectile::Start() {
    rb = GetComponent<engine::Rigidbody2D>();
    col = GetComponent<engine::BoxCollider2D>();
    _source = GetComponent<engine::AudioSource>();
    ready = true;
}

void ThrowProjectile::Update() {
    if (Common::InputHeldOrOverUI()) return;
    const engine::PointerState pointer = engine::Input::PrimaryPointer();
    // Start sets ready and Throw clears it, so a projectile is launched once even while the
    // pointer stays down.
    if (!pointer.held || !ready) return;
    if (Common::CameraPick(Common::StepCamera(), pointer.position, componentsLayer)) Throw();
}

void ThrowProjectile::Throw() {
    if (rb) rb->SetVelocity(engine::Vector2(0.0f, speed));
    ready = false;
}

void ThrowProjectile::OnCollisionEnter2D(const engine::Collision2D& collision) {
    engine::Collider2D* other = collision.collider.get();
    ThrowProcess* process = _reach.get();
    if (!other || other->gameObject()->name != "Trunk" || !process || process->isGameOver) return;
    ++process->throwtrueknife;
    engine::Log::Info("Knife Interacted with true Object");
    engine::Haptics::Play(engine::HapticType::Medium);
    Common::PlayOnOwnSource(_source.get(), woodsound.shared());
    if (rb) {
        // Kinematic with zero velocity ends the flight. The parenting below keeps the world pose,
        // so the projectile stays where it struck and then turns with the trunk.
        rb->SetBodyType(engine::RigidbodyType2D::Kinematic);
        rb->SetVelocity(engine::Vector2(0.0f));
    }
    transform()->SetParent(other->transform(), true);
    if (col) col->SetEnabled(false);
    if (process->throwtrueknife == process->target) {
        // Set before the events go out, so a tip trigger arriving later cannot turn the win into a
        // failure.
        process->isGameOver = true;
        engine::Log::Info("Knife Interacted with gameover Object");
        EventsManager::onDisableUI();
        EventsManager::ScheduleLevelComplete(this, kCompletionDelay);
        // No Spawn follows the last hit, so its icon is marked here.
        process->ChangeIcon();
    } else {
        process->Spawn();
    }
}

// ---- the tip ----

void ThrowTip::OnTriggerEnter2D(engine::Collider2D* other) {
    ThrowProjectile* owner = projectile.get();
    ThrowProcess* process = owner ? owner->_reach.get() : nullptr;
    if (!other || other->gameObject()->tag != "under" || !process || process->isGameOver) return;
    process->isGameOver = true;
    engine::Log::Info("Interacted with gameover Object");
    Common::PlayOnOwnSource(_source.get(), sound.shared());
    // Keeps the sideways speed and replaces the upward one with a fall.
    if (engine::Rigidbody2D* body = _rb.get()) body->SetVelocity(engine::Vector2(body->velocity().x, kFallSpeed));
    process->FailAttempt();
}

// ---- the trunk ----

void ThrowTrunk::Start() {
    _blockWheel = GetComponent<engine::WheelJoint2D>();
    _turnBlock = engine::JointMotor2D{0.0f, 0.0f};
    // TurnProcess reads entry 0 and takes a remainder by the list's size, so it must not start on
    // an empty list.
    if (speeds.empty()) {
        engine::LogError("{}: speeds is empty, so the trunk does not turn", gameObject()->name);
        return;
    }
    if (times.size() < speeds.size()) {
        engine::LogError("{}: times holds {} entries, fewer than the {} speeds; the missing steps last one frame",
                         gameObject()->name, times.size(), speeds.size());
        times.resize(speeds.size(), 0.0f);
    }
    StartCoroutine(TurnProcess());
}

engine::Routine ThrowTrunk::TurnProcess() {
    index = 0;
    for (;;) {
        const ThrowProcess* owner = process.get();
        if (owner && owner->isGameOver) co_return;  // the joint keeps the motor it has
        // Applies the motor built on the previous pass, so the first pass sets the zero motor from
        // Start. With two entries, speeds[0] is applied at index 1 and held for times[1];
        // speeds[1] is then applied at index 0, where the wait is 0.
        if (engine::WheelJoint2D* wheel = _blockWheel.get()) wheel->SetMotor(_turnBlock);
        _turnBlock = engine::JointMotor2D{speeds[index], kMotorTorque};
        times[0] = 0.0f;
        co_await engine::WaitForSecondsRealtime(times[index]);
        // The result is the centre of the next draw, so the wander adds up: 100 may become 115,
        // and after that a value from 95 to 135.
        speeds[index] = engine::Random::Range(speeds[index] - kSpeedWander, speeds[index] + kSpeedWander);
        times[index] = engine::Random::Range(times[index] - kTimeWander, times[index] + kTimeWander);
        index = (index + 1) % static_cast<int>(speeds.size());
    }
}

}  // namespace Velmora::Trickset
