#pragma once
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "levels/tap/templates/sweeppop/SweepPopCounter.h"

namespace Velmora::Trickset::Poppit {

/// A pop-it toy of ten domes pressed flat by sweeping a held finger over them; the toy shakes at
/// every hit and the tenth dome asks for completion 1 s later.
class PoppitManager : public SweepPopCounter {
public:
    PoppitManager()
        : SweepPopCounter({.target = 10,
                           .clip = "PoppitPop2",
                           .shake = {.duration = 0.1f, .strength = 0.5f, .vibrato = 2, .randomness = 50.0f}}) {}

    /// The toy.
    engine::Ref<engine::Transform> popItObject;

    engine::Transform* Frame() const override { return popItObject.get(); }

    static void Describe(engine::Schema<PoppitManager>& s) {
        Fields<PoppitManager>()
            .Field("popItObject", &PoppitManager::popItObject)
            .Declare(s, "componentsLayer counter popItObject");
    }
};

}  // namespace Velmora::Trickset::Poppit
