#pragma once
#include "engine/data/NamedEnum.h"
#include <vector>

#include "engine/core/Object.h"
#include "levels/drag/NeedlesArrange/PuzzleInfo.h"
#include "levels/drag/templates/SlotDragManager.h"

namespace engine {
class GameObject;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::NeedlesArrange {

/// Clip names under "Sounds/Gameplay/".
TRICKSET_ENUM(SFX, shoeDrop = 0, needleCushion = 1)

/// Clip file name of a member.
const char* ClipName(SFX clip);

/// Drags needles onto their places on the cushion: a needle released near its place rises two
/// units above it, drops in and plays the cushion sound; when every needle of the list is in, the
/// level raises onComplete and asks for completion. A miss leaves the needle where it was dropped.
class PuzzleDragManager : public SlotDragManager {
public:
    /// The needles; its count is the goal.
    std::vector<engine::Ref<PuzzleInfo>> nailInfos;

    PuzzleDragManager();

    /// Authoring: refills nailInfos with every record under the level object (inactive ones
    /// included) in hierarchy order and numbers them from 0.
    void GetInfo();

    static void Describe(engine::Schema<PuzzleDragManager>& s);

protected:
    bool IsItem(engine::GameObject* item) const override;
    engine::GameObject* SlotOf(engine::GameObject* item) const override;
    int ListCount() const override { return static_cast<int>(nailInfos.size()); }
    /// The hop: up to two units above the place in 0.25 s (turning and shrinking back), then in.
    void StartPlacementTweens(engine::GameObject* item, engine::GameObject* slot) override;
    float LandingSeconds() const override;
    /// Optional swap to the place picture, the cushion clip and the record's ChangeLayer().
    void Landed(engine::GameObject* item, engine::GameObject* slot) override;
};

}  // namespace Velmora::Trickset::NeedlesArrange
