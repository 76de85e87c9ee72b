#pragma once
#include "engine/core/Behaviour.h"

namespace engine { template <typename T> class Schema; }

namespace Velmora::Trickset::HidingSheep {

/// A piece of wool on the sheep; falls once.
class WoolPiece : public engine::Behaviour {
public:
    bool HasFallen() const { return hasFallen_; }
    void MarkFallen() { hasFallen_ = true; }

    static void Describe(engine::Schema<WoolPiece>& s);

private:
    bool hasFallen_ = false;
};

}  // namespace Velmora::Trickset::HidingSheep
