#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/data/NamedEnum.h"

namespace engine {
class GameObject;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::CerealPour {

/// Clip names of the level.
TRICKSET_ENUM(SFX, boxTap = 0, cerealDrop = 1)

/// A cereal box over a bowl: one tap on it tips it over and its pieces pour out under physics;
/// the special piece landing in the bowl turns the box upright and completes the level 3.5 s later.
class CerealController : public engine::Behaviour {
public:
    /// The box, the part that tips.
    engine::Ref<engine::GameObject> stick;
    engine::LayerMask componentsLayer;

    /// A press on the box tips it.
    void MoveObject();
    /// Tips the box to 120 degrees over 1 s with the pour sound; no further tap is read.
    void stickMove();
    /// The completion: the box back upright, then the level completes; started once per run.
    engine::Routine LevelComplete();
    /// Starts LevelComplete() (a scene event may call it).
    void onActivityComplete();
    /// Starts LevelComplete() unless it already runs.
    void StartCompletion();

    static void Describe(engine::Schema<CerealController>& s);

protected:
    void Start() override;
    void Update() override;

private:
    bool completing_ = false;
};

}  // namespace Velmora::Trickset::CerealPour
