#include "tools/harness/SeenCamera.h"

#include <vector>

#include "engine/render/Camera.h"

namespace harness {

engine::Camera* SeenCamera() {
    const std::vector<engine::Camera*> cameras = engine::Camera::allCameras();
    for (auto it = cameras.rbegin(); it != cameras.rend(); ++it) {
        const engine::Camera* c = *it;
        const bool full = c->rect == engine::Rect{0.0f, 0.0f, 1.0f, 1.0f};
        if (!c->targetTexture && full && c->clearFlags == engine::CameraClearFlags::SolidColor && c->cullingMask != 0)
            return *it;
    }
    return engine::Camera::main();
}

}  // namespace harness
