#pragma once
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"

namespace engine {

class Camera;

/// Per-engine list of enabled cameras, in the order they were enabled. Cameras add themselves in
/// OnEnable and leave in OnDisable; entries are weak, so a camera deleted without OnDisable is
/// simply skipped.
class CameraRegistry : public EngineSystem {
public:
    void Add(Camera* camera);
    void Remove(Camera* camera);
    /// Live enabled cameras, in enabling order.
    std::vector<Camera*> cameras();

private:
    std::vector<Ref<Camera>> cameras_;
};

}  // namespace engine
