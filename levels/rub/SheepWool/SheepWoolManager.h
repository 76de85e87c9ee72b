#pragma once
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/data/NamedEnum.h"
#include "engine/physics/PhysicsCallbacks.h"
#include "levels/rub/templates/moveobject/MovePlan.h"

namespace engine {
class Animator;
class GameObject;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::SheepWool {

TRICKSET_ENUM(SFX, None = 0, trimmerStart = 1, trimmerMid = 2, trimmerEnd = 3)

/// Tufts cut that complete the level (the count must pass this).
inline constexpr int kLastUncut = 34;

/// The sheep wool level: the trimmer, held, follows the finger and buzzes; every tuft it touches
/// flies off (sheepHair), and the 35th completes the level.
class SheepWoolManager : public engine::Behaviour, public MoveObject::MovePlan {
public:
    /// Local position of the trimmer at the press.
    engine::Vector3 originalPosition{0.0f};
    /// The trimmer's animator, with its bool "trim".
    engine::Ref<engine::Animator> animator;
    /// Layers the press can pick (the trimmer's).
    engine::LayerMask componentsLayer;
    bool isDragging = false;
    /// The trimmer, once pressed.
    engine::Ref<engine::GameObject> selection;
    /// Tufts cut so far.
    int counter = 0;

    static void Describe(engine::Schema<SheepWoolManager>& s);

    void MoveObject();
    /// The pointer's world point, 10 units in front of the gameplay camera.
    engine::Vector3 MousePos() const;

    // The family solver's plan: the trimmer carried over every tuft still on, row by row.
    std::optional<MoveObject::Move> NextMove() const override;
    bool Completed() const override { return completing_; }

protected:
    void Start() override;
    void Update() override;

private:
    engine::Routine PourSprinkle();
    void SetTrim(bool on);

    bool completing_ = false;
};

/// On each tuft: touched by the held trimmer it counts once, flies off to one side and falls away.
class sheepHair : public engine::Behaviour, public engine::IPhysicsCallbacks {
public:
    engine::Ref<SheepWoolManager> manager;
    /// The tuft has been cut.
    bool triggeredOnce = false;
    /// World units the tuft flies sideways and up.
    float horizontalDistance = 2.0f;
    float verticalDistance = 2.0f;

    static void Describe(engine::Schema<sheepHair>& s);

protected:
    void OnTriggerEnter2D(engine::Collider2D* other) override;

private:
    engine::Routine Destroying();
};

}  // namespace Velmora::Trickset::SheepWool
