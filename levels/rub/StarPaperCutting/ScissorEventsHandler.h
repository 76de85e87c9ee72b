#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::StarPaperCutting {

class ScissorDragManager;

/// On the animated scissors: the cutting clip's events take the outline pieces away one by one
/// and finish the star.
class ScissorEventsHandler : public engine::Behaviour {
public:
    engine::Ref<ScissorDragManager> scissorDragManager;
    /// The outline pieces, in cutting order.
    std::vector<engine::Ref<engine::GameObject>> Outlines;
    /// Pieces already cut.
    int outlineCounter = 0;

    /// Clip event: hides the next outline piece; once every piece is gone, nothing.
    void OutlineDestroyed();
    /// Clip event: the star is out; completes 0.05 s later (unscaled), once per run.
    void LevelCompleted();
    bool IsLevelCompleted() const { return isLevelCompleted_; }

    static void Describe(engine::Schema<ScissorEventsHandler>& s);

protected:
    void Start() override;

private:
    bool isLevelCompleted_ = false;
};

}  // namespace Velmora::Trickset::StarPaperCutting
