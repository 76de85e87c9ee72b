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
class Collider2D;
class GameObject;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::MatchBox {

TRICKSET_ENUM(SFX, None = 0, strike = 1, match = 2)

/// Sparks that light the match.
inline constexpr int kSparksToLight = 6;

/// The match striking level: the match, held, follows the finger; quick strokes along the strip
/// (ColliderMovementCheck) throw sparks, and the sixth lights it and completes the level.
class MatchBoxManager : public engine::Behaviour, public MoveObject::MovePlan {
public:
    /// Layers the press can pick (the match's).
    engine::LayerMask componentsLayer;
    /// Set by the strip once enough sparks were made.
    bool isPlacable = false;
    /// Local position of the match at start.
    engine::Vector3 originalPosition{0.0f};
    bool isDragging = false;
    /// The match, once pressed.
    engine::Ref<engine::GameObject> selection;
    engine::Ref<engine::GameObject> matchStick;
    /// The lit match picture, hidden until it lights.
    engine::Ref<engine::GameObject> stickSprite;

    static void Describe(engine::Schema<MatchBoxManager>& s);

    void MoveObject();
    /// The pointer's world point, 10 units in front of the gameplay camera.
    engine::Vector3 MousePos() const;

    // The family solver's plan: the match stroked back and forth along the strip.
    std::optional<MoveObject::Move> NextMove() const override;
    bool Completed() const override { return lit_; }

protected:
    void Start() override;
    void Update() override;

private:
    engine::Routine LevelCompleted();

    /// The completion routine has started (once a run, however many sparks come late).
    bool lit_ = false;
};

/// On the striking strip: a match moved fast enough while in it throws a spark each physics step.
class ColliderMovementCheck : public engine::Behaviour, public engine::IPhysicsCallbacks {
public:
    engine::Vector2 previousPosition{0.0f};
    bool isFirstTrigger = true;
    /// World units between two steps of contact that make a spark.
    float movementThreshold = 0.1f;
    engine::Ref<MatchBoxManager> manager;
    /// A collider that never counts (the box's own).
    engine::Ref<engine::Collider2D> staticCollider;
    /// The spark template, copied under the strip for each spark.
    engine::Ref<engine::GameObject> matchSpark;
    /// Sparks made.
    int counter = 0;

    static void Describe(engine::Schema<ColliderMovementCheck>& s);

protected:
    void OnTriggerStay2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;

private:
    engine::Routine EnableSpark();
};

}  // namespace Velmora::Trickset::MatchBox
