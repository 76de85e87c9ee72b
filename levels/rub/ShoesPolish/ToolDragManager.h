#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine { template <typename T> class Schema; }

namespace Velmora::Trickset::ShoesPolish {

class Tool;

/// Picks the tool under a press, carries it with the finger (keeping where it was taken) and lets
/// it go at the release; a tool gliding home is neither carried nor let go.
class ToolDragManager : public engine::Behaviour {
public:
    /// Layers of the tools.
    engine::LayerMask layerMask;
    engine::Ref<Tool> _currentTool;
    engine::Vector3 _dragOffset{0.0f};

    static void Describe(engine::Schema<ToolDragManager>& s);

protected:
    void Update() override;
    void OnDisable() override;
};

}  // namespace Velmora::Trickset::ShoesPolish
