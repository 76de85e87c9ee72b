#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {
template <typename T> class Schema;
}

namespace Velmora::Trickset::BottleOpener {

/// The screw cap: each step turns it up or down the thread (its texture scrolls with it); at the
/// top of the thread it pops off in a spinning arc, the bubbles burst out and the level completes.
class Cap : public engine::Behaviour {
public:
    /// The cap's material: its main texture offset shows the thread turning (repeating art).
    engine::Ref<engine::SpriteRenderer> targetMaterial;
    /// The bubble burst, shown on the pop.
    engine::Ref<engine::GameObject> bubbleParticle;
    /// Local y at which the cap pops.
    float maxY = 4.9f;
    /// Lowest local y.
    float minY = 0.0f;
    /// Local y per step.
    float moveStep = 0.3f;
    /// Time of one step, seconds.
    float moveDuration = 0.2f;
    bool hasPopped = false;

    /// One step up the thread (nothing once popped); the step that reaches `maxY` pops the cap.
    void MoveUp();
    /// One step down (nothing once popped, and nothing at all, not even the sound, at `minY`).
    void MoveDown();
    /// Holds input and completes the level 2.5 s later (the pop's own completion).
    void GameComplete();
    /// A small rotation punch while nothing else moves the cap.
    void WiggleWhileDragging();

    static void Describe(engine::Schema<Cap>& s);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void StepTo(float targetY);
    void ScrollTexture(float targetY);
    void Pop();
};

}  // namespace Velmora::Trickset::BottleOpener
