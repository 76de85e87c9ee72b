#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace engine {
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::ArrangingFace {

/// The three faces in turn; the third one finished completes the level.
class FaceManager : public engine::Behaviour {
public:
    /// The faces; the first active from the start, the others inactive.
    std::vector<engine::Ref<engine::GameObject>> faces;
    /// Index of the next face to activate.
    int counter = 1;

    /// Called by a face when it is finished.
    void EnableNextMan();

    static void Describe(engine::Schema<FaceManager>& s);

protected:
    void Awake() override;

private:
    bool completed_ = false;
};

}  // namespace Velmora::Trickset::ArrangingFace
