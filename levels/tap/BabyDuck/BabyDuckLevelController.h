#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/data/SceneEvent.h"

namespace engine {
class Collider2D;
class ParticleSystem;
class SpriteRenderer;
class Transform;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::BabyDuck {

/// The baby duck behind a wig and a mustache: a tap knocks each piece off; with both gone the
/// duck pops into view with particles and the level completes `completeDelay` later.
class BabyDuckLevelController : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> wigTransform;
    engine::Ref<engine::SpriteRenderer> wigRenderer;
    engine::Ref<engine::Collider2D> wigCollider;
    engine::Ref<engine::Transform> mustacheTransform;
    engine::Ref<engine::SpriteRenderer> mustacheRenderer;
    engine::Ref<engine::Collider2D> mustacheCollider;
    /// The revealed duck; transparent from the start.
    engine::Ref<engine::SpriteRenderer> babyDuckRevealRenderer;
    /// Seconds of a piece's fly-off.
    float removeDuration = 0.35f;
    /// Seconds between the last removal and the reveal.
    float revealDelay = 0.2f;
    /// Seconds from the reveal to the completion.
    float completeDelay = 1.0f;
    /// Clip names.
    std::string wigRemoveSfxName;
    std::string mustacheRemoveSfxName;
    std::string revealSfxName;
    /// Raised when both pieces are gone.
    engine::SceneEvent onLevelCompleteStarted;
    engine::Ref<engine::ParticleSystem> revealParticles;
    bool wigRemoved = false;
    bool mustacheRemoved = false;
    bool isComplete = false;

    static void Describe(engine::Schema<BabyDuckLevelController>& s);

protected:
    void Start() override;
    void Update() override;

private:
    void RemovePiece(bool& removed, engine::Transform* piece, engine::SpriteRenderer* look, engine::Collider2D* hit,
                     const std::string& clip);
    void TryReveal();
    void Reveal();
};

}  // namespace Velmora::Trickset::BabyDuck
