#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/data/NamedEnum.h"
#include "engine/physics/PhysicsCallbacks.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class BoxCollider2D;
class Collider2D;
class SpriteRenderer;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::HideAndSeek {

class HideAndSeekHandler;

TRICKSET_ENUM(headStatus, vacent = 0, occupied = 1)

/// One hiding head: activated by the handler it shows one of three faces, rises for a second with
/// its trigger on, drops and hides again; the beam on it while it is up finds it.
class HeadInfo : public engine::Behaviour, public engine::IPhysicsCallbacks {
public:
    /// Local y of a head that is up, world units.
    static constexpr float kUpY = 1.5f;
    /// Local y of a hidden head.
    static constexpr float kHiddenY = -0.14f;

    /// Index in the handler's list.
    int headID = 0;
    /// Folder of the faces, named 1 to 3.
    std::string headPath = "Sprites/Heads/";
    headStatus headState = headStatus::vacent;
    engine::Ref<engine::SpriteRenderer> headRenderer;
    /// A trigger, on only while the head can be found.
    engine::Ref<engine::BoxCollider2D> boxCollider2D;
    engine::Ref<HideAndSeekHandler> hiderHandler;
    engine::TweenHandle riseTween;
    engine::Coroutine popRoutine;

    /// One pop: collider on, rise over 0.5 s, down again 1 s after the rise began.
    engine::Routine SetUpheadToDetect();

    static void Describe(engine::Schema<HeadInfo>& s);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;
};

}  // namespace Velmora::Trickset::HideAndSeek
