#pragma once
// What a level promises for its end. The scene-wired event its components raise while the
// completion is on its way (from the frame the level asks for it to the completion) switches
// objects on or off: at the goal each must be so. And the level's own picture at the goal must
// not be the one it showed first: a completion that changed nothing a player can see (an event
// left unwired, a fold that never happened) is no finished level.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "tools/harness/Recorder.h"

namespace engine { class GameObject; }

namespace levelcheck {

/// A fingerprint of what the objects of `root` draw now: which are shown, and each shown
/// renderer's and interface graphic's drawn fields and pose.
std::uint64_t DrawnState(const engine::GameObject& root);

class EndState {
public:
    /// Takes the level's first picture now (the level ready).
    explicit EndState(engine::GameObject& root);

    /// Called after each frame: notes the first frame in which the level asked for its completion.
    void AfterFrame(int frame);

    /// The faults of the goal, now, the level having completed in `completedFrame`: each object a
    /// completion event raised from the request to the completion (`raises`, the harness's record)
    /// switches and that is not in that state, then a picture equal to the first. Empty when none.
    std::vector<std::string> Faults(const std::vector<harness::EventRaise>& raises, int completedFrame) const;

private:
    engine::Ref<engine::GameObject> root_;
    std::uint64_t first_;
    int requestedFrame_ = -1;
};

}  // namespace levelcheck
