#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Transform;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::SpiderShoes {

/// The record on each shoe: its index and its own foot.
class ShoeInfo : public engine::Component {
public:
    /// Index in the manager's list, written by the authoring operation getInfo.
    int nailID = 0;
    /// The shoe's own foot: where it must be dropped and where it lands.
    engine::Ref<engine::Transform> nailObj;

    static void Describe(engine::Schema<ShoeInfo>& s);
};

}  // namespace Velmora::Trickset::SpiderShoes
