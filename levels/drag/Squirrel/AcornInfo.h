#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/data/SceneEvent.h"

namespace engine {
class Transform;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::Squirrel {

/// The record on each acorn: the place it belongs to and what happens when it has landed there.
class AcornInfo : public engine::Behaviour {
public:
    /// Index of this record in the manager's list (written by the authoring operation GetInfo).
    int itemID = 0;
    /// The acorn's place: where it must be dropped and where it lands.
    engine::Ref<engine::Transform> nailObj;
    /// When the landing ends, show the place object and hide the acorn.
    bool enableNailObj = false;
    /// When the landing ends, move the acorn to sorting layer "Default".
    bool changeLayer = false;
    /// Raised when the acorn's landing ends, before the layer change.
    engine::SceneEvent onComplete;

    /// Raises onComplete, then (with changeLayer) puts the acorn on sorting layer "Default".
    void ChangeLayer();

    static void Describe(engine::Schema<AcornInfo>& s);
};

}  // namespace Velmora::Trickset::Squirrel
