#pragma once
#include "engine/core/Behaviour.h"

namespace engine { template <typename T> class Schema; }

namespace Velmora::Core {

/// Animation-event hooks of the start screen.
class LoadingEvents : public engine::Behaviour {
public:
    /// Does nothing.
    void PlaySnakeSound() {}

    static void Describe(engine::Schema<LoadingEvents>& s);
};

}  // namespace Velmora::Core
