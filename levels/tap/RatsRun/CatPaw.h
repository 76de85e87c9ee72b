#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class SpriteRenderer;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::RatsRun {

/// The cat paw that pops up under the finger at every tap.
class CatPaw : public engine::Behaviour {
public:
    engine::Ref<engine::SpriteRenderer> pawRenderer;

    static void Describe(engine::Schema<CatPaw>& s);

    /// Pops the paw up at `worldPosition` and shrinks it away again.
    void PlayHitAnimation(engine::Vector3 worldPosition);

protected:
    void Start() override;
};

}  // namespace Velmora::Trickset::RatsRun
