#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/data/NamedEnum.h"

namespace engine {
class GameObject;
template <typename T> class Schema;
}  // namespace engine

class Brush;

namespace Velmora::Trickset::ShoesPolish {

class Cloth;

/// Clip names of the level.
TRICKSET_ENUM(SFX, None = 0, ClothClean = 1, BrushClean = 2)
/// The stage of the shoe: wiped with the cloth, the brush to load with polish, brushed.
TRICKSET_ENUM(ShoesPolishState, Cloth = 0, BrushInPolish = 1, BrushOnShoes = 2)

/// A dirty shoe: wiped clean with the cloth, then brushed with polish until it shines.
class ShoesPolishManager : public engine::Behaviour {
public:
    ShoesPolishState polishState = ShoesPolishState::Cloth;
    engine::Ref<Cloth> cloth;
    engine::Ref<::Brush> brush;
    /// Shown at the end of each stage.
    engine::Ref<engine::GameObject> shineParticle;

    /// Cloth → BrushInPolish → BrushOnShoes (which shows and fills the shine card); stays there.
    void ChangeCurrentStatus();
    /// Input off, the interface hidden and the completion 1 s later (once a run).
    void CompleteLevel();

    static void Describe(engine::Schema<ShoesPolishManager>& s);

protected:
    void Start() override;

private:
    bool completing_ = false;
};

}  // namespace Velmora::Trickset::ShoesPolish
