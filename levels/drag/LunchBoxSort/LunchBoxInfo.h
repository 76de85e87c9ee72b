#pragma once
#include "engine/data/NamedEnum.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class Transform;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::LunchBoxSort {

/// Clip names under "Sounds/Gameplay/".
TRICKSET_ENUM(SFX, None = 0, donutDrop = 1, drop1 = 2, drop2 = 3, spoonDrop = 4, pick = 5)

/// Clip file name of a member ("" for None).
const char* ClipName(SFX clip);

/// The record on each piece of food: its landing clip and its outline in the box.
class LunchBoxInfo : public engine::Behaviour {
public:
    /// The clip of this piece's landing.
    SFX soundfx = SFX::None;
    /// Index of this record in the manager's list (written when the level was authored).
    int nailID = 0;
    /// The piece's outline: where it must be dropped and where it lands.
    engine::Ref<engine::Transform> nailObj;

    static void Describe(engine::Schema<LunchBoxInfo>& s);
};

}  // namespace Velmora::Trickset::LunchBoxSort
