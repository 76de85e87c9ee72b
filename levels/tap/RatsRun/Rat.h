#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/data/AssetRef.h"
#include "engine/render/Sprite.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class Collider2D;
class SpriteRenderer;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::RatsRun {

class RatsRunManager;

/// A rat that keeps running through the middle of the view from random edges until a tap catches
/// it; caught, it is stunned, shows its dead picture and fades out.
class Rat : public engine::Behaviour {
public:
    engine::Ref<RatsRunManager> ratsRunManager;
    engine::Ref<engine::SpriteRenderer> ratRenderer;
    engine::Ref<engine::SpriteRenderer> dizzyRenderer;
    engine::AssetRef<engine::Sprite> aliveSprite;
    engine::AssetRef<engine::Sprite> deadSprite;
    std::vector<engine::AssetRef<engine::Sprite>> dizzyFrames;
    /// World units per second.
    float moveSpeed = 4.0f;
    /// World units outside the view a rat enters and leaves.
    float screenMargin = 1.5f;
    /// Of the smaller half-extent of the view.
    float centerRadiusFraction = 0.3f;
    /// Seconds before the first run.
    float startDelay = 0.0f;
    engine::Ref<engine::Collider2D> ratCollider;
    bool isDead = false;
    engine::SequenceHandle moveSequence;

    static void Describe(engine::Schema<Rat>& s);

    /// Catches the rat (once).
    void Kill();
    /// The crossing point of a run: near the view's middle (world).
    engine::Vector3 DrawCrossingPoint() const;

protected:
    void Start() override;
    void Update() override;

private:
    void TeleportToRandomEdge();
    void MoveToNextPosition();
    void ApplyDirectionRotation(engine::Vector3 target);
    void PlayDizzyThenFade();
    /// The whole picture lies inside the main camera's view.
    bool WhollyInView() const;
};

}  // namespace Velmora::Trickset::RatsRun
