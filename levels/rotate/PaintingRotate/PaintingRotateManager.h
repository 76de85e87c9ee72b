#pragma once
#include "engine/core/Behaviour.h"

namespace engine {
template <typename T> class Schema;
}

namespace Velmora::Trickset::PaintingRotate {

/// Counts the paintings hung level; the third completes the level 1.5 s later.
class PaintingRotateManager : public engine::Behaviour {
public:
    int paintingCounter = 0;

    /// A painting is level: a heavy pulse, and with the third one the completion.
    void CheckPaintings();

    static void Describe(engine::Schema<PaintingRotateManager>& s);

protected:
    void Start() override;
};

}  // namespace Velmora::Trickset::PaintingRotate
