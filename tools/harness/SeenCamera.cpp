#include "tools/harness/SeenCamera.h"

#include "engine/render/Camera.h"

namespace harness {

namespace {

bool PaintsWholeScreen(const engine::Camera& c) {
    const engine::Rect r = c.rect;
    return !c.targetTexture && c.clearFlags == engine::CameraClearFlags::SolidColor && r.x <= 0.0f && r.y <= 0.0f &&
           r.x + r.width >= 1.0f && r.y + r.height >= 1.0f;
}

}  // namespace

engine::Camera* SeenCamera() {
    engine::Camera* main = engine::Camera::main();
    // allCameras() is in draw order: a whole-screen painter hides everything drawn before it, and
    // the main camera drawn after it stays the one aimed through.
    engine::Camera* seen = main;
    for (engine::Camera* c : engine::Camera::allCameras()) {
        if (c == main) seen = main;
        else if (c->isActiveAndEnabled() && PaintsWholeScreen(*c)) seen = c;
    }
    return seen;
}

}  // namespace harness
