#pragma once
#include "engine/core/Transform.h"
#include "levels/selfdrag/templates/selfdrag/SelfDragItem.h"

namespace Velmora::Trickset::MoffinEating {

class MoffinEatingManager;

/// A broccoli piece: dragged onto its own place by the hungry animal; a drop strictly within
/// 2 units slides onto it (0.3 s), any other bounces back (0.3 s). The manager checks completion
/// once each slide has ended.
class Broccoli : public SelfDragItem {
public:
    Broccoli()
        : SelfDragItem({.pressOrder = 15, .pickClip = "Click", .radius = 2.0f, .snapSeconds = 0.3f,
                        .snapClip = "BroccoliMove", .returnSeconds = 0.3f}) {}

    engine::Ref<MoffinEatingManager> moffinEatingManager;
    /// The place this piece belongs on.
    engine::Ref<engine::Transform> targetPlace;

    static void Describe(engine::Schema<Broccoli>& s);

protected:
    bool TargetPosition(engine::Vector3& out) const override {
        if (!targetPlace) return false;
        out = targetPlace->position();
        return true;
    }
    void Snapped() override;
};

}  // namespace Velmora::Trickset::MoffinEating
