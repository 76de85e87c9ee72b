#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/data/NamedEnum.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::GraduatedKid {

class ShakeBehaviour;

/// The zone a stop of the arrow is judged in.
TRICKSET_ENUM(arrowPos, Left = 0, Right = 1, Middle = 2)
/// Clip names under "Sounds/Gameplay/".
TRICKSET_ENUM(SFX, clapping = 0, correctClick = 1, hatwear = 2, missClick = 3)

/// The arrow slides over the three zones without pause; a tap stops it and the zone under it
/// judges the stop: a side zone shakes the view and lets the arrow slide on 1 s later, the middle
/// puts the cap on the kid's head, tosses it, and completes the level about 4.55 s after the tap.
class HatApplyHandler : public engine::Behaviour {
public:
    /// The arrow's endless slide, made at the start.
    engine::TweenHandle arrowTween;
    engine::Ref<engine::GameObject> arrowObj;
    /// Carries the kid's head; it nods when the cap lands.
    engine::Ref<engine::GameObject> kidHeadBone;
    /// The cap (with its sprite renderer).
    engine::Ref<engine::GameObject> kidHat;
    /// True from the tap that stops the arrow until a zone has judged the stop.
    bool issetYValue = false;
    engine::Ref<ShakeBehaviour> shakeBehaviour;

    /// Judges a stop in zone `ArrowType` (an `arrowPos`) without a tap; an entry the scene may bind.
    void SetUpCap(int ArrowType);
    /// Judges a stop: a side zone is a miss, the middle the win.
    engine::Routine RestartTheTween(int ArrowType);
    /// The cap onto the head, the nod, the toss and the completion.
    engine::Routine DisplaceHead();

    static void Describe(engine::Schema<HatApplyHandler>& s);

protected:
    void Start() override;
    void Update() override;
};

}  // namespace Velmora::Trickset::GraduatedKid
