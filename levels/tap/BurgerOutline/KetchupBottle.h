#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/input/ColliderPointer.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class GameObject;
class LineRenderer;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::BurgerOutline {

class StarPath;

/// The ketchup bottle: while it is held it travels the star outline at a fixed pace and leaves a
/// ketchup line; a release pauses it where it is. Three seconds of holding in all finish the star,
/// the bottle slides off, the top bun slides in and the level completes 0.5 s later.
class KetchupBottle : public engine::Behaviour, public engine::IPointerCallbacks {
public:
    /// The smallest step between two line points, world units.
    static constexpr float minDistanceToAdd = 0.05f;
    engine::Ref<StarPath> starPath;
    /// The ketchup line.
    engine::Ref<engine::LineRenderer> lineRenderer;
    engine::Ref<engine::GameObject> topBun;
    /// Seconds of holding for the whole outline.
    float duration = 3.0f;
    /// The bottle is held.
    bool isDragging = false;
    /// The last point put on the line (world).
    engine::Vector3 lastAddedPoint{0.0f};
    /// The paused path tween, played only while held.
    engine::TweenHandle pathTween;

    /// Puts the bottle's position on the line when it has moved far enough.
    void AddCurrentPathPoint();

    void OnMouseDown() override;
    void OnMouseUp() override;

    static void Describe(engine::Schema<KetchupBottle>& s);

protected:
    void Start() override;

private:
    void CompleteMovement();
    void OnGameComplete();

    bool completed_ = false;
};

}  // namespace Velmora::Trickset::BurgerOutline
