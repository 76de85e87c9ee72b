#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/data/NamedEnum.h"
#include "engine/physics/PhysicsCallbacks.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::ArrangingFace {

TRICKSET_ENUM(SkinType, eye1 = 0, eye2 = 1, eyeBall1 = 2, eyeBall2 = 3, eyebrow1 = 4, eyebrow2 = 5, Nose = 6, mouth = 7)

/// Clip names under "Sounds/Gameplay/".
TRICKSET_ENUM(SFX, None = 0, Hmmm = 1, rightPlaced = 2, sniff = 3, wrongFace = 4)

/// A face part, sliding across the face (`isMoveable`) or the fixed slot it belongs on. A sliding
/// part knows, through its trigger, when it is over a slot of its own kind.
class MatchSkin : public engine::Behaviour, public engine::IPhysicsCallbacks {
public:
    SkinType faceType = SkinType::eye1;
    bool isMoveable = false;
    /// Over a slot of its own kind now.
    bool PlaceThis = false;
    engine::TweenHandle moveTween;
    /// The slot last found under the part.
    engine::Ref<engine::Transform> parentTr;

    /// Judges a press on this part: starts its placement or its miss; false for a slot.
    bool checkForPlacement();
    /// Stuck on its slot; a press on it again is ignored.
    bool placed() const { return placed_; }

    void OnTriggerStay2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;

    static void Describe(engine::Schema<MatchSkin>& s);

protected:
    void OnEnable() override;

private:
    bool IsOwnSlot(engine::Collider2D* other) const;
    void StartSlide();
    engine::Routine PlaceThisCorrectly(bool status);

    engine::Vector3 slideStart_;
    bool hasSlideStart_ = false;
    bool placed_ = false;
};

}  // namespace Velmora::Trickset::ArrangingFace
