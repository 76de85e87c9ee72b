#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "levels/tap/ArrangingFace/MatchSkin.h"

namespace engine {
class Animator;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::ArrangingFace {

class FaceManager;

/// One face: its parts come one at a time; a press judges the current one; when the last is
/// placed the face plays its finish and hands over to the next face.
class ArrangingSkinHandler : public engine::Behaviour {
public:
    /// The sliding parts in the order they come.
    std::vector<engine::Ref<MatchSkin>> matchSkins;
    /// Index of the current part.
    int skinCounter = 0;
    /// The finishing animation (trigger "move"); may be missing.
    engine::Ref<engine::Animator> animator;
    /// Slides in from where it stands to x 0 when enabled.
    bool isAutoMove = false;
    engine::Ref<FaceManager> faceManager;

    static void Describe(engine::Schema<ArrangingSkinHandler>& s);

protected:
    void OnEnable() override;
    void Update() override;

private:
    engine::Routine EnableNext(bool status);
};

}  // namespace Velmora::Trickset::ArrangingFace
