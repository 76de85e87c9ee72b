#pragma once
#include "engine/core/Behaviour.h"

namespace engine {
template <typename T> class Schema;
}

namespace Velmora::Trickset::BreadBake {

/// The toaster level's manager: input starts open.
class BreadBakeManager : public engine::Behaviour {
public:
    static void Describe(engine::Schema<BreadBakeManager>& s);

protected:
    void Start() override;
};

}  // namespace Velmora::Trickset::BreadBake
