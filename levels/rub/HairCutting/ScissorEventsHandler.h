#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::HairCutting {

/// On the animated scissors' object: the cutting clip's events drop the locks one by one and
/// complete the level.
class ScissorEventsHandler : public engine::Behaviour {
public:
    /// The locks of hair, in cutting order.
    std::vector<engine::Ref<engine::GameObject>> hairs;
    /// The animated scissors.
    engine::Ref<engine::GameObject> scissor;
    /// Locks already cut.
    int hairCounter = 0;

    /// Clip event: the next lock shows its loose tip and falls away (a 7 kg body in free fall).
    /// A call past the last lock is logged and does nothing.
    void AddHair();
    /// Clip event: the cut is done; once per run.
    void LevelCompleted();
    bool IsLevelCompleted() const { return isLevelCompleted_; }

    static void Describe(engine::Schema<ScissorEventsHandler>& s);

protected:
    void Start() override;

private:
    bool isLevelCompleted_ = false;
};

}  // namespace Velmora::Trickset::HairCutting
