#pragma once
// The knife-throw template's shared core: a trunk turns on a motorised wheel joint whose speed
// and step lengths wander; a held pointer on the throw area fires the waiting projectile straight
// up; one that strikes the trunk sticks and turns with it, and the next is made at the spawn
// point; `target` sticks win. A projectile whose tip meets a stuck one ("under") fails the
// attempt: it drops away, input stops and the scene reloads 1 s later, once.
//
// How a level copy uses it (levels/throw/NinjaStar, levels/throw/KnifeThrow): four classes under
// the level's own names, each over one of these, the controller's constructor giving its row
// (ThrowOptions), each Describe naming the fields in the level's spelling (the tip's projectile
// field is `_star` or `_kod2`, the trunk's controller field `ninjaStarProcess` or `_process`).
// Projectile copies are made under the level object, so they go with it.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/data/AssetRef.h"
#include "engine/physics/PhysicsCallbacks.h"
#include "engine/physics/WheelJoint2D.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class AudioClip;
class AudioSource;
class BoxCollider2D;
class Canvas;
class GameObject;
class Rigidbody2D;
class Sprite;
class Transform;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset {

/// A copy's row.
struct ThrowOptions {
    /// A new projectile takes the spawn point's rotation (else none).
    bool spawnTakesRotation = false;
    /// Seconds of unscaled time from a stick to the next projectile (0: at once).
    float spawnDelay = 0.0f;
};

class ThrowProjectile;

/// The controller on the level object (`NinjaStarProcess`, `Process`).
class ThrowProcess : public engine::Behaviour {
public:
    /// The level's interface canvas; its camera becomes the gameplay camera.
    engine::Ref<engine::Canvas> _canvas;
    /// Template of every further projectile.
    engine::Ref<engine::GameObject> knife;
    engine::Ref<engine::Transform> spawnpoint;
    /// Sticks to win; also the number of icons (at least 1).
    int target = 1;
    /// Sticks so far.
    int throwtrueknife = 0;
    /// One icon of the row, and the row (with its layout group).
    engine::Ref<engine::GameObject> icon;
    engine::Ref<engine::GameObject> iconpanel;
    engine::Ref<engine::GameObject> gameoverpanel;
    engine::Ref<engine::GameObject> ingamepanel;
    /// The icons made at start, in row order.
    std::vector<engine::Ref<engine::GameObject>> icons;
    /// Index of the icon marked last; each mark adds 1 first (-1 fits the row).
    int qq = -1;
    /// Won or failed: nothing further happens.
    bool isGameOver = false;
    /// The picture of a used icon.
    engine::AssetRef<engine::Sprite> changeIconSprite;

    const ThrowOptions options;

    /// Makes the next projectile (after the row's delay); nothing once the level is over.
    void Spawn();
    /// Marks the next icon; a mark past the last icon changes nothing.
    void ChangeIcon();
    /// The failed attempt: input off and the reload 1 s of unscaled time later, once.
    void FailAttempt();

protected:
    explicit ThrowProcess(ThrowOptions row) : options(row) {}
    void Start() override;

    template <typename Copy>
    static void DescribeFields(engine::Schema<Copy>& s);

private:
    void MakeProjectile();
    engine::TweenHandle reload_;
};

/// The projectile (`Star`, `Knife`): fired by a hold on the throw area, it sticks in the trunk.
class ThrowProjectile : public engine::Behaviour, public engine::IPhysicsCallbacks {
public:
    /// Upward speed of a throw, world units per second.
    float speed = 20.0f;
    engine::Ref<engine::Rigidbody2D> rb;
    /// From its start until it is thrown.
    bool ready = false;
    engine::Ref<ThrowProcess> _reach;
    engine::Ref<engine::BoxCollider2D> col;
    engine::Ref<engine::AudioSource> _source;
    /// Played on its own source when it sticks.
    engine::AssetRef<engine::AudioClip> woodsound;
    /// The layers whose colliders form the throw area.
    engine::LayerMask componentsLayer;

    /// Fires it: velocity (0, speed), no longer ready.
    void Throw();

protected:
    void Start() override;
    void Update() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

    template <typename Copy>
    static void DescribeFields(engine::Schema<Copy>& s);
};

/// The projectile's tip (`StarHit`, `KnifeHit`), a trigger: meeting "under" fails the attempt.
class ThrowTip : public engine::Behaviour, public engine::IPhysicsCallbacks {
public:
    engine::Ref<engine::Rigidbody2D> _rb;
    /// The projectile it belongs to (`_star`, `_kod2`).
    engine::Ref<ThrowProjectile> projectile;
    engine::Ref<engine::AudioSource> _source;
    /// The failure sound.
    engine::AssetRef<engine::AudioClip> sound;

protected:
    void OnTriggerEnter2D(engine::Collider2D* other) override;

    template <typename Copy>
    static void DescribeFields(engine::Schema<Copy>& s, const char* projectileField);
};

/// The trunk (`StarBlock`, `Block`): its routine drives the wheel joint's motor in steps.
class ThrowTrunk : public engine::Behaviour {
public:
    /// Motor speeds, degrees per second, one per step (at least one).
    std::vector<float> speeds;
    /// Step lengths in seconds, indexed like `speeds` (at least as many).
    std::vector<float> times;
    engine::Ref<engine::WheelJoint2D> _blockWheel;
    /// The motor the next step hands to the joint.
    engine::JointMotor2D _turnBlock{0.0f, 0.0f};
    /// The level's controller (`ninjaStarProcess`, `_process`).
    engine::Ref<ThrowProcess> process;
    /// The current step.
    int index = 0;

protected:
    void Start() override;
    engine::Routine TurnProcess();

    template <typename Copy>
    static void DescribeFields(engine::Schema<Copy>& s, const char* processField);
};

}  // namespace Velmora::Trickset

#include "levels/throw/templates/knifethrow/KnifeThrowKitFields.h"
