#pragma once
#include "engine/data/NamedEnum.h"
#include "levels/rub/HairCutting/ScissorEventsHandler.h"
#include "levels/rub/HairCutting/ScissorInfo.h"
#include "levels/rub/scissors/ScissorDrag.h"

namespace Velmora::Trickset::HairCutting {

TRICKSET_ENUM(SFX, None = 0, pick = 1, cutting = 2, drop1 = 3)

/// The scissors dragged onto the marked spot of the hair: near it the blade opens; dropped there
/// they snap in place and the cutting clip runs, whose events cut the locks and complete. `counter`
/// from 1 on makes a press on a cutting line play the cutting loop.
class ScissorDragManager : public Scissors::ScissorDrag<ScissorDragManager, ScissorInfo, ScissorEventsHandler> {
public:
    static constexpr const char* kPickSfx = "pick";

    /// Cutting lines ("Line" in the name) share the press layer with the scissors.
    static bool IsOther(const engine::GameObject* go);
    void PressOther(engine::GameObject* go);
    const char* MissingExtra() const { return nullptr; }
    void PlaceItemOnRequiredPlace();

    static void Describe(engine::Schema<ScissorDragManager>& s);
};

}  // namespace Velmora::Trickset::HairCutting
