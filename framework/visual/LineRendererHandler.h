#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/fx/LineRenderer.h"

namespace engine { template <typename T> class Schema; }

namespace Velmora::Core {

/// Draws a line renderer through a list of transforms: every frame line position i is the world
/// position of linePoints[i]. The line's point count is scene data and must match the list; a
/// mismatch is logged once and only the positions both have are set.
class LineRendererHandler : public engine::Behaviour {
public:
    engine::Ref<engine::LineRenderer> lineRenderer;
    /// The transforms the line runs through, in order.
    std::vector<engine::Ref<engine::Transform>> linePoints;

    static void Describe(engine::Schema<LineRendererHandler>& s);

protected:
    void Update() override;

private:
    bool mismatchLogged_ = false;
};

}  // namespace Velmora::Core
