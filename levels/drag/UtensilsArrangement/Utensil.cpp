/*
 * Gives the utensils their own landing and miss motions on top of shared piece behaviour, and
 * binds the scene data's utensil names to the general members.
 */
#include "levels/drag/UtensilsArrangement/Utensil.h"

#include "engine/data/Schema.h"
#include "engine/tween/Tweens.h"

namespace Velmora::Trickset::UtensilsArrangement {

using engine::Vector3;

namespace {
constexpr float kTurnSeconds = 0.1f;
constexpr int kPlacedOrder = 3;
constexpr float kLift = 0.15f;  // world units above the place
constexpr float kLiftSeconds = 0.3f;
constexpr float kDownSeconds = 0.15f;
constexpr int kMissOrder = 5;
}  // namespace

// Lifts the piece above its goal, lowers it and then bounces it, each step started by the end of
// the one before. For a goal at y 2 it rises to 2.15 in 0.3 s and is down at 2 after 0.45 s. The
// first move changes only y; the second also brings x to the goal.
void Utensil::Settle() {
    engine::tweens::Rotate(T(), Vector3(0.0f), kTurnSeconds).SetEase(engine::Ease::Linear);
    SetOrder(kPlacedOrder);
    const Vector3 goal = GoalPosition();
    engine::Ref<Utensil> self(this);
    engine::tweens::MoveY(T(), goal.y + kLift, kLiftSeconds).SetEase(engine::Ease::Linear).OnComplete([self, goal] {
        if (!self) return;
        engine::tweens::Move(self->T(), goal, kDownSeconds).OnComplete([self] {
            if (self) self->BounceIntoPlace(kPlacedOrder);
        });
    });
}

// Restores scale and starting angle but moves nothing. Order 5 against 3 draws a missed piece over
// settled ones on the same layer.
void Utensil::Miss() {
    SetOrder(kMissOrder);
    Scaling(1.0f, kTurnSeconds);
    engine::tweens::Rotate(T(), startEuler, kTurnSeconds).SetEase(engine::Ease::Linear);
}

void Utensil::Describe(engine::Schema<Utensil>& s) {
    using C = Utensil;
    s.Base<engine::Behaviour>();
    s.Field("manager", &C::manager);
    s.Field("rb", &C::rb);
    s.Field("utensilRenderer", &C::pieceRenderer);
    s.Field("finalPosition", &C::finalPosition);
    s.Field("isClickable", &C::isClickable);
    s.Field("isPlaced", &C::isPlaced);
    s.Field("_initialRotation", &C::startEuler);
}

void UtensilsArrangementManager::Describe(engine::Schema<UtensilsArrangementManager>& s) {
    using C = UtensilsArrangementManager;
    s.Base<engine::Behaviour>();
    s.Field("utensilTemplate", &C::pieceTemplate);
    s.Field("utensilsPositions", &C::goalPoints);
    s.Field("utensilsSprites", &C::sprites);
    s.Field("spawnedUtensils", &C::spawned);
    s.Method("SpawnedUtensils", &C::SpawnedUtensils);
    s.Method("GameComplete", &C::GameComplete);
}

}  // namespace Velmora::Trickset::UtensilsArrangement
