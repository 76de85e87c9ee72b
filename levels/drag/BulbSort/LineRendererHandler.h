#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/render/fx/LineRenderer.h"

namespace Velmora::Trickset::BulbSort {

/// A wire: its line renderer's points follow the listed transforms every frame.
class LineRendererHandler : public engine::Behaviour {
public:
    engine::Ref<engine::LineRenderer> lineRenderer;
    std::vector<engine::Ref<engine::Transform>> linePoints;

    /// Point count = the list's size, every point filled.
    void SetLinePoints();

    static void Describe(engine::Schema<LineRendererHandler>& s);

protected:
    void Start() override;
    void Update() override;
};

}  // namespace Velmora::Trickset::BulbSort
