#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/data/NamedEnum.h"

namespace engine {
class Animator;
class Canvas;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::Headache {

/// Clip names of the level.
TRICKSET_ENUM(SFX, None = 0, buddihappy = 1, buddisad = 2)

/// Gives the counter's canvas the gameplay camera and holds the face's animator.
class HeadacheManager : public engine::Behaviour {
public:
    /// The interface canvas of the counter; it takes the gameplay camera at start.
    engine::Ref<engine::Canvas> canvas;
    /// The mouth: trigger "Happy", boolean "Sad".
    engine::Ref<engine::Animator> mouthAnimator;

    static void Describe(engine::Schema<HeadacheManager>& s);

protected:
    void Start() override;
};

}  // namespace Velmora::Trickset::Headache
