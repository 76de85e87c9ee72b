#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Math.h"
#include "engine/data/NamedEnum.h"
#include "engine/physics/PhysicsCallbacks.h"
#include "engine/render/SortingGroup.h"
#include "engine/tween/TweenHandle.h"

namespace Velmora::Trickset::AntsTunnel {

/// Clip names of the level.
TRICKSET_ENUM(SFX, AntsTunnel_wrong)

class AntsInfo;

/// Drags one ant at a time through the tunnel, 0.75 above the finger; three ants out of the
/// exit complete the level.
class AntManager : public engine::Behaviour {
public:
    /// Kept active.
    engine::Ref<engine::GameObject> tunnelCollider;
    /// Ants that reached the exit.
    int levelCounter = 0;
    /// The ants' layer.
    engine::LayerMask componentsLayer;
    engine::Ref<engine::GameObject> selectedAnt;
    bool isDragging = false;
    /// World units the ant floats above the finger.
    float yOffset = 0.75f;

    /// Activates the tunnel collider (whatever the argument).
    void checkForCollider(bool enable);
    /// One more ant delivered; the third closes input at once. True when this one was the third.
    bool Delivered();

    static void Describe(engine::Schema<AntManager>& s);

protected:
    void Start() override;
    void Update() override;
};

/// An ant with its strawberry: wiggles its legs while held; a wall sends it back to its start;
/// its own exit delivers it.
class AntsInfo : public engine::Behaviour, public engine::IPhysicsCallbacks {
public:
    engine::Ref<AntManager> antManager;
    /// Its tunnel entry and exit triggers.
    engine::Ref<engine::GameObject> init;
    engine::Ref<engine::GameObject> exit;
    std::vector<engine::Ref<engine::GameObject>> legs;
    /// Seconds of one leg's swing there and back.
    float stepDuration = 0.5f;
    /// Degrees.
    float rotationAngle = 30.0f;
    engine::Ref<engine::GameObject> shadow;
    engine::Ref<engine::GameObject> strawberry;
    engine::Ref<engine::GameObject> strawberryPos;
    engine::Ref<engine::GameObject> finalPos;
    engine::SequenceHandle walkingSequence;
    engine::Ref<engine::SortingGroup> sortingGroup;
    /// Local position at level start.
    engine::Vector3 startPosition{0.0f};

    /// Shadow hidden, legs walking, drawn on "Picked".
    void StartAnimation();
    /// Drawn on "Default", legs still, shadow shown.
    void stopAnimation();
    void AnimateLegs();
    /// A wall: the "wrong" clip, then back to the start after 0.5 s.
    void moveAtStart();
    /// The exit: the strawberry to the store, the ant walks away and fades.
    void moveAtEnd();
    bool IsDelivered() const { return delivered_; }

    void OnTriggerEnter2D(engine::Collider2D* other) override;
    static void Describe(engine::Schema<AntsInfo>& s);

protected:
    void Awake() override;

private:
    bool delivered_ = false;
};

}  // namespace Velmora::Trickset::AntsTunnel
