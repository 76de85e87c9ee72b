#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/data/SceneEvent.h"

namespace engine {
class Transform;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::FindCriminal {

/// The record on each item: the place it belongs to and what happens when it has landed there.
class ItemInfo : public engine::Behaviour {
public:
    /// Index of this record in the manager's list (written by the authoring operation GetInfo).
    int itemID = 0;
    /// The item's place: where it must be dropped and where it lands.
    engine::Ref<engine::Transform> nailObj;
    /// When the landing ends, show the place object and hide the item.
    bool enableNailObj = false;
    /// When the landing ends, move the item to sorting layer "Default".
    bool changeLayer = false;
    /// Raised when the item's landing ends, before the layer change.
    engine::SceneEvent onComplete;

    /// Raises onComplete, then (with changeLayer) puts the item on sorting layer "Default".
    void ChangeLayer();

    static void Describe(engine::Schema<ItemInfo>& s);
};

}  // namespace Velmora::Trickset::FindCriminal
