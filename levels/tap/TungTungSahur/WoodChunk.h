#pragma once
#include "engine/core/Behaviour.h"

namespace engine {
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::TungTungSahur {

/// One chunk of the wood block: a tap on it (while its layer is the outermost left) chips it off,
/// and it shrinks away and hides.
class WoodChunk : public engine::Behaviour {
public:
    /// True once Remove() ran.
    bool IsRemoved = false;
    /// Seconds of the shrink to nothing.
    float removeDuration = 0.22f;

    /// Turns its own collider off and shrinks it away, hiding it at the end; once only.
    void Remove();

    static void Describe(engine::Schema<WoodChunk>& s);
};

}  // namespace Velmora::Trickset::TungTungSahur
