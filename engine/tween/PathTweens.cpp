#include "engine/tween/PathTweens.h"

#include "engine/tween/PathTween.h"
#include "engine/tween/Tweens.h"

namespace engine::tweens {

TweenHandle Path(Transform* t, std::vector<Vector3> waypoints, float duration, const PathSettings& settings) {
    TweenHandle h = Path(t, std::move(waypoints), duration, settings.type, settings.resolution);
    // Set before the first frame, when the path is sampled from the start position.
    if (auto* path = dynamic_cast<PathTween*>(h.get().get())) path->mode = settings.mode;
    return h;
}

}  // namespace engine::tweens
