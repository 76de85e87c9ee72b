#pragma once
#include "engine/data/NamedEnum.h"
#include "levels/rub/StarPaperCutting/ScissorEventsHandler.h"
#include "levels/rub/StarPaperCutting/ScissorInfo.h"
#include "levels/rub/scissors/ScissorDrag.h"

namespace Velmora::Trickset::StarPaperCutting {

TRICKSET_ENUM(SFX, None = 0, scissorDrop = 1, scissorPick = 2, paperCut = 3)

/// The scissors dragged onto the marked corner of the star: near it the blade opens; dropped
/// there they take the spot's pose and the cutting clip runs, whose events cut the outline away
/// and bring the finished star out. `counter` plays no part here.
class ScissorDragManager : public Scissors::ScissorDrag<ScissorDragManager, ScissorInfo, ScissorEventsHandler> {
public:
    /// The folded paper's half star, hidden when the star comes out.
    engine::Ref<engine::GameObject> halfStar;
    /// The finished star, shown then.
    engine::Ref<engine::GameObject> fullStar;

    static constexpr const char* kPickSfx = "scissorPick";

    /// The cutting lines and the half star are never picked.
    static bool IsOther(const engine::GameObject* go);
    void PressOther(engine::GameObject* /*go*/) {}
    const char* MissingExtra() const;
    void PlaceItemOnRequiredPlace();
    /// The cut is done: the loop stops, the scissors leave and the star slides out of the paper.
    void StarCreated();

    static void Describe(engine::Schema<ScissorDragManager>& s);
};

}  // namespace Velmora::Trickset::StarPaperCutting
