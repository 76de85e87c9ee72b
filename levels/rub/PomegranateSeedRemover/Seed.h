#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class CircleCollider2D;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::PomegranateSeedRemover {

class PomegranateSeedManager;

/// One seed: swiped, it pops up, spins and drops out of view with a spurt of juice (0.82 s).
class Seed : public engine::Behaviour {
public:
    /// Set when the seed is made.
    engine::Ref<PomegranateSeedManager> manager;
    engine::Ref<engine::CircleCollider2D> seedCollider;
    bool isFalling = false;

    void FallDown();

    static void Describe(engine::Schema<Seed>& s);
};

}  // namespace Velmora::Trickset::PomegranateSeedRemover
