#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/data/SceneEvent.h"

namespace engine {
class Transform;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::PunchMonkey {

/// The record on each glove: the place it belongs to and what happens when it has landed there.
class PuzzleInfo : public engine::Behaviour {
public:
    /// Index of this record in the manager's list (written by the authoring operation GetInfo).
    int itemID = 0;
    /// The glove's place: where it must be dropped and where it lands.
    engine::Ref<engine::Transform> nailObj;
    /// When the landing ends, show the place object and hide the glove.
    bool enableNailObj = false;
    /// When the landing ends, move the glove to sorting layer "Default".
    bool changeLayer = false;
    /// Raised when the glove's landing ends, before the layer change.
    engine::SceneEvent onComplete;

    /// Raises onComplete, then (with changeLayer) puts the glove on sorting layer "Default".
    void ChangeLayer();

    static void Describe(engine::Schema<PuzzleInfo>& s);
};

}  // namespace Velmora::Trickset::PunchMonkey
