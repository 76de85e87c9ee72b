#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine { template <typename T> class Schema; }

namespace Velmora::Trickset::CarpetCleaning {

class Tool;

/// Picks a tool under the pointer, carries it (kept inside x -5..5, y -5.5..5.2) and sends it home
/// when let go.
class ToolDragHandler : public engine::Behaviour {
public:
    /// The layers tools are picked on.
    engine::LayerMask layerMask;
    engine::Vector3 _dragOffset{0.0f, 0.0f, 0.0f};
    engine::Ref<Tool> _currentTool;

    static void Describe(engine::Schema<ToolDragHandler>& s);

protected:
    void Update() override;

private:
    void TryPickTool();
    void DragTool();
    void DropTool();
};

}  // namespace Velmora::Trickset::CarpetCleaning
