#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Transform;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::NailPaint {

/// The record on each nail: its index (which also names its clip) and its own place.
class NailInfo : public engine::Component {
public:
    /// Index in the manager's list, written by the authoring operation getInfo; the placement
    /// clip is "nailDrop" followed by it.
    int nailID = 0;
    /// The nail's own place on a fingertip.
    engine::Ref<engine::Transform> nailObj;

    static void Describe(engine::Schema<NailInfo>& s);
};

}  // namespace Velmora::Trickset::NailPaint
