#pragma once
#include "engine/core/Behaviour.h"

namespace engine { template <typename T> class Schema; }

/// Hides its object when its hit animation reports completion.
class Hammer : public engine::Behaviour {
public:
    /// Called by the end event of the hammer's animation: deactivates its own object.
    void OnHitComplete();

    static void Describe(engine::Schema<Hammer>& s);
};
